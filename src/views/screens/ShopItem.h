#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/reactive/Event.h"
#include "core/reactive/Subscription.h"
#include "engine/anim/Tween.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/IShopItem.h"
#include "utils/ITimeUtils.h"
#include "views/elements/IShopCard.h"
#include "views/elements/ShopIcon.h"

namespace hb {

class SoundManager;

/// One card of the shop list: the item's icon, name and description, and its buy button with
/// the price in the currency's colour, enabled while the item can be bought. A price the
/// wallet cannot pay is dimmed and says what is missing. A day-limited item bought before says
/// what is left today; while its cooldown or used-up day limit holds it back, a countdown
/// stands in the button, and when it runs out the card raises Expired so that the list is made
/// anew. Cards are copies of a template, shown with Init.
class ShopItem : public engine::Cloneable<ShopItem>, public IShopCard {
public:
    /// The card's parts, made by its builder below the card's object.
    struct Parts {
        engine::SceneObject* body = nullptr;  // everything the card shows; slides in
        engine::CanvasGroup* fade = nullptr;  // on the card's object
        engine::Button* purchseButton = nullptr;
        engine::Image* buttonFace = nullptr;
        engine::SceneObject* normalButtonContent = nullptr;  // currency icon and price
        engine::Image* currencyIcon = nullptr;
        engine::Text* priceText = nullptr;
        engine::SceneObject* timer = nullptr;  // clock and time left
        engine::Text* timerText = nullptr;
        engine::Text* name = nullptr;
        engine::Text* description = nullptr;
        engine::Text* leftToPurchase = nullptr;  // its object is the chip around it
        engine::Text* hint = nullptr;            // under the button: what is missing
        ShopIcon* icon = nullptr;
    };

    explicit ShopItem(Parts parts);
    ShopItem(const ShopItem& other);

    /// Shows `itemData` and activates the card; the clock runs the countdown, the sounds (may
    /// be none) play when it is bought.
    void Init(std::shared_ptr<IShopItem> itemData, const ITimeUtils& time, SoundManager* sounds);
    /// The buy button: buys the item through its model.
    void Purchase();
    /// Refreshes the countdown; raises Expired once the clock has passed it.
    void UpdateTimer();
    /// The card slides up and fades in, after `delaySec`.
    void PlayShow(float delaySec);

    std::string Id() const override { return _itemData ? _itemData->Id() : std::string(); }
    const std::shared_ptr<IShopItem>& ItemData() const { return _itemData; }
    engine::Button* PurchaseButton() const { return _purchseButton.Get(); }

    /// Raised after the purchase of this card's item has been granted.
    Event<> Purchased;
    /// Raised once when the countdown has run out: the item may be bought again.
    Event<> Expired;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update(float dtSec) override;
    void OnDisable() override;

private:
    void ShowCanPurchase(bool canPurchase);
    void ShowHint();

    engine::ObjectRef _body;
    engine::ComponentRef<engine::CanvasGroup> _fade;
    engine::ComponentRef<engine::Button> _purchseButton;
    engine::ComponentRef<engine::Image> _buttonFace;
    engine::ObjectRef _normalButtonContent;
    engine::ComponentRef<engine::Image> _currencyIcon;
    engine::ComponentRef<engine::Text> _priceText;
    engine::ObjectRef _timer;
    engine::ComponentRef<engine::Text> _timerText;
    engine::ComponentRef<engine::Text> _name;
    engine::ComponentRef<engine::Text> _description;
    engine::ComponentRef<engine::Text> _leftToPurchase;
    engine::ComponentRef<engine::Text> _hint;
    engine::ComponentRef<ShopIcon> _icon;

    std::shared_ptr<IShopItem> _itemData;
    const ITimeUtils* _time = nullptr;
    SoundManager* m_soundManager = nullptr;
    std::optional<double> _resetTime;
    long long _shownSeconds = -1;  // the countdown's whole seconds on show
    bool _expired = false;
    engine::Tween _slide;
    engine::Tween _fadeIn;
    Subscription _canPurchaseSubscription;
    Subscription _shortfallSubscription;
};

}  // namespace hb
