#pragma once

#include <optional>
#include <string>

#include "core/data/Currency.h"
#include "core/data/Requirement.h"

namespace hb {

/// One item of a shop category.
struct ShopCategoryItem {
    static constexpr const char* TypeName = "Core.Data.ShopCategoryItem, Core";

    std::string Id;  // same string as its key in the category's Items
    std::string Name;
    std::optional<Currency> Price;
    std::string Description;
    std::string Reward;  // id in ShopData.Rewards
    std::string Icon;
    std::optional<hb::Requirement> Requirement;
    bool MultiPurchase = false;
    std::optional<double> Cooldown;  // milliseconds between purchases
    std::optional<int> DayLimit;     // purchases per day window

    /// "Type : [ValueNum | ValueStr]" of the price, for log lines.
    std::string ToString() const;

    template <class V>
    void VisitFields(V& v) {
        v("Id", Id);
        v("Name", Name);
        v("Price", Price);
        v("Description", Description);
        v("Reward", Reward);
        v("Icon", Icon);
        v("Requirement", Requirement);
        v("MultiPurchase", MultiPurchase);
        v("Cooldown", Cooldown);
        v("DayLimit", DayLimit);
    }
};

}  // namespace hb
