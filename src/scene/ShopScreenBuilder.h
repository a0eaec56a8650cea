#pragma once

#include "scene/GameSceneContext.h"
#include "views/screens/ShopScreen.h"

namespace hb {

/// Makes the shop screen in the screens layer and adds it to the screen manager: the header
/// (settings, title, close), the hearts and diamonds held, the strip of category tabs and the
/// list of cards, all inside the safe area over the garden's cream-to-blush background.
class ShopScreenBuilder {
public:
    /// The tabs in order: a category id of the shop data (or "hot") and its label's key.
    struct Tab {
        const char* id;
        const char* labelKey;
    };
    static const Tab Tabs[6];

    static ShopScreen& Build(GameSceneContext& context);
};

}  // namespace hb
