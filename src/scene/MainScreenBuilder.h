#pragma once

#include "scene/GameSceneContext.h"
#include "views/screens/MainScreen.h"

namespace hb {

/// Builds the main screen on the screens layer and adds it to the manager: the top bar with the
/// three balances and the flower bonus with its gauge, the notification toast below it, the entry
/// points as round buttons at the bottom (shop, genie, upgrade mode, reborn; "+" beside the
/// diamonds opens their shop, the bonus opens its information), and the can-reborn hand. The row
/// of places lies in the world between the two bars (GameSceneContext::placesArea).
class MainScreenBuilder {
public:
    /// Canvas units the bars take from the top and the bottom of the 1080x1920 canvas.
    static constexpr float TopBarHeight = 340;
    static constexpr float BottomBarHeight = 330;
    /// Interface marker ids of the entry points the tutorial points at.
    static constexpr const char* ShopMarker = "openShop";
    static constexpr const char* UpgradeMarker = "openUpgrade";
    static constexpr const char* UpgradeDoneMarker = "upgradeDone";

    static MainScreen& Build(GameSceneContext& context);
};

}  // namespace hb
