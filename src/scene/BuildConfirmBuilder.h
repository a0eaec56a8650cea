#pragma once

#include "scene/GameSceneContext.h"
#include "views/screens/BuildConfirmScreen.h"

namespace hb {

/// Builds the build confirmation on the dialogs layer and adds it to the manager: the place's
/// animated icon on the badge (a sprout when it has none), its name, a "New place" line and its
/// description, "Build" and "No, thanks".
class BuildConfirmBuilder {
public:
    static constexpr Vec2 PanelSize{920, 820};

    static BuildConfirmScreen& Build(GameSceneContext& context);
};

}  // namespace hb
