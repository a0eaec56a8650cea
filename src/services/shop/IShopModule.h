#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/data/ShopCategoryItem.h"
#include "core/ids/Id.h"
#include "core/reactive/Event.h"

namespace hb {

/// Sells the items of the shop catalogue. Times are ms stamps of the logic clock.
class IShopModule {
public:
    virtual ~IShopModule() = default;

    /// A purchase was granted and recorded in the player state (its completion runs next);
    /// the moment to save.
    Event<const ShopItemId&> PurchaseRecorded;

    /// Buys one unit of `item`; `onFinalize` (may be empty) runs once the purchase is granted,
    /// for an ad-priced item only after the watched video's reward.
    virtual void Purchase(const ShopCategoryItem& item, std::function<void()> onFinalize) = 0;
    /// False for an id that no category holds.
    virtual bool CanPurchase(const ShopItemId& itemId) const = 0;
    /// Every category's items, in file order, unfiltered.
    virtual std::vector<std::vector<ShopCategoryItem>> GetCategories() const = 0;
    /// The items a category lists, cheapest first; "hot" is the summary of what can be bought now.
    virtual std::vector<ShopCategoryItem> GetCategory(const CategoryId& categoryId) const = 0;
    /// Purchases left in the current day window; 1 for an item without a day limit.
    virtual int GetRemainCounts(const ShopCategoryItem& item) const = 0;
    /// The coming midnight UTC once the item was ever bought; none before.
    virtual std::optional<double> GetTimeToReset(const ShopCategoryItem& item) const = 0;
    /// The moment after which an item that its cooldown or its used-up day limit holds back can
    /// be bought again: the cooldown's end, or 24 h after the first purchase of the day window.
    /// None for an item that can be bought now or that neither holds back.
    virtual std::optional<double> GetNextPurchaseTime(const ShopCategoryItem& item) const = 0;
};

}  // namespace hb
