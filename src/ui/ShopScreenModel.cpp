/*
 * Builds the shop's item list for a category and runs purchases. SetCategory replaces the list
 * with one ShopItem per product, and each item keeps its own purchasability current from ad
 * availability or a currency balance. A purchase passes from the item to OnPurchase and on to the
 * shop module; on success the item updates itself first, then the list is rebuilt for the current
 * category.
 */
#include "ui/ShopScreenModel.h"

#include <algorithm>
#include <utility>

#include "core/data/CurrencyType.h"
#include "core/text/Formatter.h"
#include "engine/utils/IconLoader.h"
#include "localization/Localization.h"
#include "ui/MainScreenModel.h"
#include "ui/SettingsScreenModel.h"
#include "ui/SimpleGuiManager.h"

namespace hb {
namespace {

constexpr const char* PriceFormat = "0.#";
constexpr const char* FreeKey = "Free";

}  // namespace

ShopScreenModel::ShopItem::ShopItem(ShopCategoryItem item, PurchaseAction purchase, ICurrencyModule& currency,
                                    IShopModule& shop, IAdsService& ads)
    : _item(std::move(item)), _purchase(std::move(purchase)), _shop(shop) {
    _name = Formatter::FormatLocalizedString(_item.Name);
    _description = Formatter::FormatLocalizedString(_item.Description);
    _image = engine::IconLoader::LoadIcon(_item.Icon);
    const hb::Currency price = _item.Price.value_or(hb::Currency{});
    _currency = price.Type;
    const ShopItemId id(_item.Id);
    // An item paid for by watching an ad shows the localized "Free" text, and can be bought only
    // while a rewarded video is available and the shop allows it.
    if (price.Type == CurrencyType::Ads) {
        _price = Localization::GetValue(FreeKey);
        _priceSubscription = ads.IsRewardedAvailable().Subscribe(
            [this, id](const bool& available) { _canPurchase.Set(available && _shop.CanPurchase(id)); });
    } else {
        _price = Formatter::FormatPrice(price.ValueNum, PriceFormat);
        const auto balance = currency.Currencies().find(price.Type);
        // With no balance to watch, the shop is asked once here and again after a purchase.
        if (balance == currency.Currencies().end()) {
            _canPurchase.Set(_shop.CanPurchase(id));
        } else {
            const double cost = price.ValueNum;
            // Too little hard currency is dealt with on purchase (the shop moves to its category).
            const bool needsBalance = price.Type != CurrencyType::Hard;
            _priceSubscription =
                balance->second.Subscribe([this, id, cost, needsBalance](const double& amount) {
                    // At cost 100 and balance 30 the shortfall is 70: a hard-currency item stays
                    // purchasable if the shop allows it, an item in another currency does not. At
                    // balance 100 the shortfall is 0 and both are affordable.
                    _shortfall.Set(std::max(0.0, cost - amount));
                    _canPurchase.Set(_shop.CanPurchase(id) && (!needsBalance || amount >= cost));
                });
        }
    }
    if (_item.DayLimit) {
        _availableAt = _shop.GetTimeToReset(_item);
        _countTotal = *_item.DayLimit;
        _countLeft = _shop.GetRemainCounts(_item);
    }
    _nextPurchaseAt = _shop.GetNextPurchaseTime(_item);
}

void ShopScreenModel::ShopItem::Purchase(std::function<void()> callbacks) {
    // A rewarded video may end after the list was rebuilt without this item.
    _purchase(_item, [weak = weak_from_this(), callbacks = std::move(callbacks)] {
        // `self` keeps the item alive to the end of the callback, even if one of the calls below
        // makes the list drop it. weak_from_this works only on items owned by a shared_ptr, as
        // SetCategory creates them.
        const std::shared_ptr<ShopItem> self = weak.lock();
        if (!self) {
            return;
        }
        self->_canPurchase.Set(self->_shop.CanPurchase(ShopItemId(self->_item.Id)));
        if (callbacks) {
            callbacks();
        }
        if (self->_onPurchaseDone) {
            self->_onPurchaseDone();
        }
    });
}

ShopScreenModel::ShopScreenModel(IShopModule& shopModule, ICurrencyModule& currencyModule,
                                 IAdsService& adsService, SimpleGuiManager& manager)
    : _shopModule(shopModule), _manager(manager), _currencyModule(currencyModule), _adsService(adsService) {}

void ShopScreenModel::SetCategory(const CategoryId& categoryId) {
    ClearSpawnedItems();
    const PurchaseAction purchase = [this](const ShopCategoryItem& item, std::function<void()> success) {
        OnPurchase(item, std::move(success));
    };
    for (const ShopCategoryItem& item : _shopModule.GetCategory(categoryId)) {
        _categoryItems.Add(
            std::make_shared<ShopItem>(item, purchase, _currencyModule, _shopModule, _adsService));
    }
    // Published after the list is filled, so observers of the category find its items in place. It
    // is forced because the rebuild after a purchase passes the category already held.
    _category.SetForced(categoryId);
}

void ShopScreenModel::OnPurchase(const ShopCategoryItem& item, std::function<void()> success) {
    const hb::Currency price = item.Price.value_or(hb::Currency{});
    // A balance equal to the price goes on to the shop: price 50 with 50 held is bought, with 49
    // held it leads to the hard-currency category and `success` is not called.
    if (price.Type == CurrencyType::Hard &&
        price.ValueNum > _currencyModule.Currencies().at(CurrencyType::Hard).Value()) {
        // This clears the list that may own `item`, so `item` must not be read afterwards.
        SetCategory(CategoryId(HardCategory));
        return;
    }
    _shopModule.Purchase(item, [this, success = std::move(success)] {
        if (success) {
            success();
        }
        // Works on a copy, because SetCategory takes its argument by reference and overwrites
        // _category.
        if (const std::optional<CategoryId> current = _category.Value()) {
            SetCategory(*current);
        }
    });
}

void ShopScreenModel::Close() { _manager.Show<MainScreenModel>(false); }

void ShopScreenModel::GoSettings() { _manager.Show<SettingsScreenModel>(false); }

void ShopScreenModel::ClearSpawnedItems() {
    for (const std::shared_ptr<ShopItem>& item : _categoryItems) {
        // Disposed explicitly, since clearing the list gives up only the list's share and another
        // holder could keep the item alive.
        item->Dispose();
    }
    _categoryItems.Clear();
}

}  // namespace hb
