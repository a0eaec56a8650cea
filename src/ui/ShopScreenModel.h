#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/data/ShopCategoryItem.h"
#include "core/ids/Id.h"
#include "core/reactive/Observable.h"
#include "core/reactive/ObservableCollection.h"
#include "core/reactive/Subscription.h"
#include "services/ads/IAdsService.h"
#include "services/logic/ICurrencyModule.h"
#include "services/shop/IShopModule.h"
#include "ui/IShopItem.h"
#include "ui/IViewModel.h"

namespace hb {

class SimpleGuiManager;

/// The model of the shop screen: the current category and one item model per listed item,
/// rebuilt on every category change and every completed purchase. Created once by the start-up;
/// its collaborators must outlive it.
class ShopScreenModel : public IViewModel {
public:
    /// The category the main screen opens the shop on: what can be bought now.
    static constexpr const char* SummaryCategory = "hot";
    /// The category of hard currency, shown when a hard-priced item costs more than is held.
    static constexpr const char* HardCategory = "real";

    /// The purchase action every item model is given: the item and what to run once granted.
    using PurchaseAction = std::function<void(const ShopCategoryItem&, std::function<void()>)>;

    /// A listed item. Its texts, day-limit figures and next purchase time are fixed when it is
    /// made; only CanPurchase and Shortfall move, with the balance of its currency or the
    /// rewarded video's availability. A hard-priced item is offered whenever the shop sells it:
    /// too little hard currency is dealt with on purchase.
    class ShopItem : public IShopItem, public std::enable_shared_from_this<ShopItem> {
    public:
        /// Held by shared_ptr: a purchase completes only while the item is still listed.
        ShopItem(ShopCategoryItem item, PurchaseAction purchase, ICurrencyModule& currency, IShopModule& shop,
                 IAdsService& ads);

        Observable<bool>& CanPurchase() override { return _canPurchase; }
        const std::string& Price() const override { return _price; }
        const std::string& Name() const override { return _name; }
        const std::string& Currency() const override { return _currency; }
        int Image() const override { return _image; }
        const std::string& Icon() const override { return _item.Icon; }
        const std::string& Description() const override { return _description; }
        void Purchase(std::function<void()> callbacks) override;
        void OnPurchaseDone(std::function<void()> action) override { _onPurchaseDone = std::move(action); }
        std::optional<double> AvailableAt() const override { return _availableAt; }
        int CountTotal() const override { return _countTotal; }
        int CountLeft() const override { return _countLeft; }
        std::optional<double> NextPurchaseAt() const override { return _nextPurchaseAt; }
        Observable<double>& Shortfall() override { return _shortfall; }
        const std::string& Id() const override { return _item.Id; }

        /// Stops following the balance or the video's availability.
        void Dispose() { _priceSubscription.Reset(); }

    private:
        ShopCategoryItem _item;
        PurchaseAction _purchase;
        IShopModule& _shop;
        std::string _name;
        std::string _currency;
        Observable<bool> _canPurchase{false};
        std::string _price;
        int _image = 0;
        std::string _description;
        std::optional<double> _availableAt;
        int _countTotal = 0;
        int _countLeft = 0;
        std::optional<double> _nextPurchaseAt;
        Observable<double> _shortfall{0};
        Subscription _priceSubscription;
        std::function<void()> _onPurchaseDone;
    };

    ShopScreenModel(IShopModule& shopModule, ICurrencyModule& currencyModule, IAdsService& adsService,
                    SimpleGuiManager& manager);
    ShopScreenModel(const ShopScreenModel&) = delete;
    ShopScreenModel& operator=(const ShopScreenModel&) = delete;

    /// The items of the current category, in display order.
    ObservableCollection<std::shared_ptr<ShopItem>>& CategoryItems() { return _categoryItems; }
    /// The current category; none until the first SetCategory. Notifies on every SetCategory.
    Observable<std::optional<CategoryId>>& Category() { return _category; }

    /// Lists `categoryId` anew (also to refresh the current one).
    void SetCategory(const CategoryId& categoryId);
    /// Buys `item`: a hard-priced item that costs more than is held switches to HardCategory and
    /// buys nothing; otherwise, once granted, `success` runs and the category is listed anew.
    void OnPurchase(const ShopCategoryItem& item, std::function<void()> success);
    /// Back to the main screen.
    void Close();
    void GoSettings();
    void ClearSpawnedItems();

private:
    IShopModule& _shopModule;
    SimpleGuiManager& _manager;
    ICurrencyModule& _currencyModule;
    IAdsService& _adsService;
    ObservableCollection<std::shared_ptr<ShopItem>> _categoryItems;
    Observable<std::optional<CategoryId>> _category;
};

}  // namespace hb
