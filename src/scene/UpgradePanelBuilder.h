#pragma once

#include "scene/GameSceneContext.h"

namespace hb {

class UpgradePanel;

/// Builds the shared upgrade panel in the dialogs layer: a card with the place's name, a close
/// cross and one circle per skill with its icon, level, fill, crown and price button.
class UpgradePanelBuilder {
public:
    static UpgradePanel& Build(GameSceneContext& context);
};

}  // namespace hb
