#pragma once

#include "scene/GameSceneContext.h"
#include "views/screens/RebornResultsScreen.h"

namespace hb {

/// The prestige screens, added to the manager: the prestige information and reborn dialogs in
/// the dialogs layer and the results screen, a full screen, in the screens layer.
class PrestigeScreensBuilder {
public:
    static RebornResultsScreen& Build(GameSceneContext& context);

private:
    static void BuildPrestigeInfo(GameSceneContext& context);
    static void BuildReborn(GameSceneContext& context);
    static RebornResultsScreen& BuildResults(GameSceneContext& context);
};

}  // namespace hb
