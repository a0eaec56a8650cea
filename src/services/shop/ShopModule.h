#pragma once

#include <functional>
#include <memory>

#include "core/data/ShopData.h"
#include "services/ads/IAdsService.h"
#include "services/logic/ICurrencyModule.h"
#include "services/logic/ILogicService.h"
#include "services/logic/IRequirementModule.h"
#include "services/shop/IRewardsModule.h"
#include "services/shop/IShopModule.h"
#include "utils/ITimeUtils.h"

namespace hb {

/// Sells the shop catalogue: takes the price (currency, or a watched rewarded video), grants
/// the item's reward and records the purchase in the player state. Created once by the logic
/// service; `Init` binds it to the live player state.
class ShopModule : public IShopModule, public ILogicService {
public:
    /// The most items one category lists.
    static constexpr std::size_t TakeCount = 12;
    /// The summary category of the main screen, unless the data has a category of that id.
    static constexpr const char* HotCategoryId = "hot";

    ShopModule(const ShopData& shopData, ICurrencyModule& currencyModule, IRewardsModule& rewardsModule,
               const IRequirementModule& requirenmnts, IAdsService& ads, const ITimeUtils& time);

    /// Throws std::runtime_error "Shop item can not be purchased!" when the item cannot be
    /// bought now, std::out_of_range when its reward cannot be granted, and the wallet's error
    /// when the price cannot be paid; in each case nothing is spent, granted or recorded.
    void Purchase(const ShopCategoryItem& item, std::function<void()> onFinalize) override;
    bool CanPurchase(const ShopItemId& itemId) const override;
    std::vector<std::vector<ShopCategoryItem>> GetCategories() const override;
    std::vector<ShopCategoryItem> GetCategory(const CategoryId& categoryId) const override;
    int GetRemainCounts(const ShopCategoryItem& item) const override;
    std::optional<double> GetTimeToReset(const ShopCategoryItem& item) const override;
    std::optional<double> GetNextPurchaseTime(const ShopCategoryItem& item) const override;

    void Init(std::shared_ptr<PlayerState> state) override { _state = std::move(state); }
    void Reset() override {}

private:
    bool CanPurchase(const ShopCategoryItem& item) const;
    void FinalizePruchase(const ShopCategoryItem& item);
    bool NeverBought(const ShopCategoryItem& item) const;

    const ShopData& _shopData;
    ICurrencyModule& _currencyModule;
    IRewardsModule& _rewardsModule;
    const IRequirementModule& _requirenmnts;
    IAdsService& _ads;
    const ITimeUtils& _time;
    std::shared_ptr<PlayerState> _state;
    /// The completion of the latest `Purchase` call: a late ad reward runs whichever came last.
    std::function<void()> _onFinalize;
};

}  // namespace hb
