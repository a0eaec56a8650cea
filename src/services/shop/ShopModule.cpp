/*
 * Decides which shop items may be bought or shown, takes the price and records the sale. Purchase
 * runs the checks, then wallet prices finish at once while ad prices finish in the ad callback;
 * both end in FinalizePruchase. Two maps of the player state carry the history: a time stamp per
 * item, and a count for items with a day limit. Cooldowns, remaining counts and listings are all
 * derived from these maps and the clock, so Init must bind a state first.
 */
#include "services/shop/ShopModule.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "core/data/CurrencyType.h"
#include "core/log/Logger.h"

namespace hb {
namespace {

constexpr double MsPerDay = 24.0 * 60 * 60 * 1000;

/// Only items with a price the shop can take are ever listed.
bool IsListable(const ShopCategoryItem& item) {
    // An item without a price is never listed, and the check comes first because the rest
    // dereferences the price.
    return item.Price && (CurrencyType::InWallet(item.Price->Type) || item.Price->Type == CurrencyType::Ads);
}

// Listed items always have a price; value() turns a slip into an error instead of a bad read.
bool Cheaper(const ShopCategoryItem& a, const ShopCategoryItem& b) {
    return a.Price.value().ValueNum < b.Price.value().ValueNum;
}

}  // namespace

ShopModule::ShopModule(const ShopData& shopData, ICurrencyModule& currencyModule,
                       IRewardsModule& rewardsModule, const IRequirementModule& requirenmnts,
                       IAdsService& ads, const ITimeUtils& time)
    : _shopData(shopData),
      _currencyModule(currencyModule),
      _rewardsModule(rewardsModule),
      _requirenmnts(requirenmnts),
      _ads(ads),
      _time(time) {}

void ShopModule::Purchase(const ShopCategoryItem& item, std::function<void()> onFinalize) {
    // Kept in a member because an ad-priced purchase finishes after this call may have returned.
    _onFinalize = std::move(onFinalize);
    if (!CanPurchase(ShopItemId(item.Id))) {
        throw std::runtime_error("Shop item can not be purchased!");
    }
    _rewardsModule.CheckGrantable(item.Reward);  // a data error must not take the price
    if (!item.Price) {
        return;
    }
    const Currency& price = *item.Price;
    if (CurrencyType::InWallet(price.Type)) {
        // Payment comes before the grant, so if Spend throws, nothing is granted or recorded.
        _currencyModule.Spend(price.Type, price.ValueNum);
        FinalizePruchase(item);
        return;
    }
    if (price.ValueStr.empty() || price.Type != CurrencyType::Ads) {
        return;
    }
    const std::string& placement = price.ValueStr;
    if (!_ads.CanShowAd(AdType::RewardedVideo, placement)) {
        Logger::Info("Ad was not ready");
        return;
    }
    Logger::Info("Show rewraded video $" + placement + " for item " + item.Id);
    // The callback holds a copy of the item, since the caller's reference may be gone by the time
    // it runs.
    _ads.Show(AdType::RewardedVideo, placement, [this, item](bool) { FinalizePruchase(item); });
}

bool ShopModule::CanPurchase(const ShopItemId& itemId) const {
    for (const auto& [categoryId, category] : _shopData.Categories) {
        const auto found = category.Items.find(itemId.Value());
        if (found != category.Items.end()) {
            return CanPurchase(found->second);
        }
    }
    return false;
}

bool ShopModule::CanPurchase(const ShopCategoryItem& item) const {
    const auto bought = _state->PruchasedItems.find(item.Id);
    // For an item with no purchase on record, only its requirement decides; cooldown and limits
    // start to matter after the first sale.
    if (bought == _state->PruchasedItems.end()) {
        return _requirenmnts.IsSatisfied(item.Requirement);
    }
    // A cooldown takes over completely: for an item that has one, neither MultiPurchase nor the
    // day limit is consulted.
    if (!item.Cooldown) {
        return item.MultiPurchase && GetRemainCounts(item) > 0;
    }
    // Strictly more than the cooldown must have passed: bought at 100,000 with a cooldown of
    // 60,000, the item is still blocked at 160,000 and free at 160,001.
    return *item.Cooldown < _time.Now() - bought->second;
}

std::vector<std::vector<ShopCategoryItem>> ShopModule::GetCategories() const {
    std::vector<std::vector<ShopCategoryItem>> categories;
    for (const auto& [categoryId, category] : _shopData.Categories) {
        std::vector<ShopCategoryItem>& items = categories.emplace_back();
        for (const auto& [itemId, item] : category.Items) {
            items.push_back(item);
        }
    }
    return categories;
}

std::vector<ShopCategoryItem> ShopModule::GetCategory(const CategoryId& categoryId) const {
    std::vector<ShopCategoryItem> listed;
    const auto found = _shopData.Categories.find(categoryId.Value());
    if (found != _shopData.Categories.end()) {
        for (const auto& [itemId, item] : found->second.Items) {
            // Availability is not tested here, so a repeatable item stays listed while its
            // cooldown or day limit holds it back.
            if (IsListable(item) && _requirenmnts.IsSatisfied(item.Requirement) &&
                (NeverBought(item) || item.MultiPurchase)) {
                listed.push_back(item);
            }
        }
        // A stable sort keeps catalogue order among equal prices, and cutting after it drops the
        // dearest items.
        std::stable_sort(listed.begin(), listed.end(), Cheaper);
        if (listed.size() > TakeCount) {
            listed.resize(TakeCount);
        }
        return listed;
    }
    // Reached only when the data has no category under this id; any id other than the hot one
    // gives an empty list.
    if (categoryId.Value() != HotCategoryId) {
        return listed;
    }
    // The summary takes at most one item from each visible category and follows category order,
    // with no sort by price across categories.
    for (const auto& [id, category] : _shopData.Categories) {
        if (!category.IsVisible) {
            continue;
        }
        const ShopCategoryItem* cheapest = nullptr;
        for (const auto& [itemId, item] : category.Items) {
            // CanPurchase tests the requirement only for items never bought, so repeatable ones
            // need it tested here as well.
            const bool kept =
                IsListable(item) && CanPurchase(item) &&
                (NeverBought(item) || (item.MultiPurchase && _requirenmnts.IsSatisfied(item.Requirement)));
            if (kept && (!cheapest || Cheaper(item, *cheapest))) {
                cheapest = &item;  // the first of equal prices stays
            }
        }
        if (cheapest) {
            listed.push_back(*cheapest);
        }
    }
    return listed;
}

// A day window runs 24 hours from its first purchase, not from midnight. With a limit of 3 and 2
// bought, 1 remains after 23 hours, and all 3 are back at 24 hours.
int ShopModule::GetRemainCounts(const ShopCategoryItem& item) const {
    if (!item.DayLimit) {
        return 1;
    }
    const auto bought = _state->PruchasedItems.find(item.Id);
    if (bought == _state->PruchasedItems.end()) {
        return *item.DayLimit;
    }
    // The old count stays in the state after the window ends, so the age of the stamp must be
    // checked before the count is read.
    if (std::trunc((_time.Now() - bought->second) / MsPerDay) > 0) {
        return *item.DayLimit;
    }
    const auto count = _state->PurchaseCounts.find(item.Id);
    return *item.DayLimit - (count == _state->PurchaseCounts.end() ? 0 : count->second);
}

std::optional<double> ShopModule::GetTimeToReset(const ShopCategoryItem& item) const {
    if (NeverBought(item)) {
        return std::nullopt;
    }
    using std::chrono::floor;
    // Steps one day ahead, then cuts back to the start of that day: day 5 at 15:30:20.250 becomes
    // day 6 at 00:00:00.250.
    const DateTime tomorrow = _time.GetTimeFromStamp(_time.Now()) + std::chrono::days(1);
    const auto fraction = tomorrow - floor<std::chrono::seconds>(tomorrow);  // kept, as the clock gives it
    return _time.GetStampFromTime(floor<std::chrono::days>(tomorrow) + fraction);
}

std::optional<double> ShopModule::GetNextPurchaseTime(const ShopCategoryItem& item) const {
    const auto bought = _state->PruchasedItems.find(item.Id);
    if (bought == _state->PruchasedItems.end() || CanPurchase(item)) {
        return std::nullopt;
    }
    // The cooldown is tested first, matching the precedence in CanPurchase.
    if (item.Cooldown) {
        return bought->second + *item.Cooldown;
    }
    if (item.MultiPurchase && item.DayLimit) {
        return bought->second + MsPerDay;  // the window's purchases are used up
    }
    return std::nullopt;  // sold once
}

void ShopModule::FinalizePruchase(const ShopCategoryItem& item) {
    // Granted before anything is recorded, so a throw here leaves the purchase history untouched.
    _rewardsModule.RecieveRewrad(item.Reward);
    if (item.DayLimit) {
        // A full remainder means that no purchase counts in the current window. With a limit of 3,
        // the first purchase sets the stamp and count 1; the second finds 2 left and only raises
        // the count, so the window does not slide.
        if (GetRemainCounts(item) == *item.DayLimit) {  // a new day window
            _state->PruchasedItems[item.Id] = _time.Now();
            _state->PurchaseCounts[item.Id] = 1;
        } else {
            _state->PurchaseCounts[item.Id] += 1;  // a missing count starts from 0
        }
    } else {
        _state->PruchasedItems[item.Id] = _time.Now();
    }
    // The reward's own event fired before the purchase was written down; this one marks the point
    // where both are in the state, ahead of the caller's completion.
    PurchaseRecorded.Invoke(ShopItemId(item.Id));
    if (_onFinalize) {
        _onFinalize();
    }
}

bool ShopModule::NeverBought(const ShopCategoryItem& item) const {
    // Any past purchase counts, however old, because the stamp is not removed when a day window or
    // cooldown ends.
    return !_state->PruchasedItems.contains(item.Id);
}

}  // namespace hb
