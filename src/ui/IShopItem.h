#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/reactive/Observable.h"

namespace hb {

/// One listed item of the shop screen, as its card shows it.
class IShopItem {
public:
    virtual ~IShopItem() = default;

    /// Whether the buy button is enabled now.
    virtual Observable<bool>& CanPurchase() = 0;
    /// The price text: the amount, or the localized "Free" of an ad-priced item.
    virtual const std::string& Price() const = 0;
    virtual const std::string& Name() const = 0;
    /// The price's currency type ("Soft", "Hard", "Prestige", "Ads").
    virtual const std::string& Currency() const = 0;
    /// Texture id of the item's icon; 0 when it has none.
    virtual int Image() const = 0;
    /// The name of the item's icon (its art and the icon key of its notification).
    virtual const std::string& Icon() const = 0;
    virtual const std::string& Description() const = 0;
    /// Buys one; `callbacks` and then the action of OnPurchaseDone run once it is granted.
    virtual void Purchase(std::function<void()> callbacks) = 0;
    /// The one action run after every completed purchase of this item.
    virtual void OnPurchaseDone(std::function<void()> action) = 0;
    /// When a day-limited item bought before can be bought again (ms stamp); none otherwise.
    virtual std::optional<double> AvailableAt() const = 0;
    /// The day limit; 0 without one.
    virtual int CountTotal() const = 0;
    /// Purchases left today; 0 without a day limit.
    virtual int CountLeft() const = 0;
    /// When an item that its cooldown or its used-up day limit holds back can be bought again
    /// (ms stamp; once the clock has passed it); none otherwise.
    virtual std::optional<double> NextPurchaseAt() const = 0;
    /// How much of its price the wallet lacks now; 0 when it holds enough or the price is a video.
    virtual Observable<double>& Shortfall() = 0;
    virtual const std::string& Id() const = 0;
};

}  // namespace hb
