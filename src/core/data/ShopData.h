#pragma once

#include "core/data/CategoryData.h"
#include "core/data/OrderedMap.h"
#include "core/data/Reward.h"

namespace hb {

/// Root of the shop document. Categories are walked in file order.
struct ShopData {
    static constexpr const char* TypeName = "Core.Data.ShopData, Core";

    OrderedMap<CategoryData> Categories;
    OrderedMap<hb::Reward> Rewards;

    template <class V>
    void VisitFields(V& v) {
        v("Categories", Categories);
        v("Rewards", Rewards);
    }
};

}  // namespace hb
