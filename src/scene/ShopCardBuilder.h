#pragma once

#include "engine/core/Scene.h"
#include "views/screens/ShopItem.h"

namespace hb {

/// Makes the shop's card template: a white rounded card with the item's icon on the left, its
/// name, description and "left today" chip in the middle, and the buy button with the hint
/// below it on the right; the button carries the tutorial's "purchase-" marker. The template
/// is inactive; the shop copies it.
class ShopCardBuilder {
public:
    static constexpr float Width = 984;
    static constexpr float Height = 264;

    static ShopItem& Build(engine::Scene& scene);
};

}  // namespace hb
