#pragma once

#include "core/data/OrderedMap.h"
#include "core/data/ShopCategoryItem.h"

namespace hb {

struct CategoryData {
    static constexpr const char* TypeName = "Core.Data.CategoryData, Core";

    int ShopOrder = 0;       // carried, not read
    bool IsVisible = false;  // its items take part in the "hot" summary
    OrderedMap<ShopCategoryItem> Items;

    template <class V>
    void VisitFields(V& v) {
        v("ShopOrder", ShopOrder);
        v("IsVisible", IsVisible);
        v("Items", Items);
    }
};

}  // namespace hb
