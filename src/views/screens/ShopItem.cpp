/*
 * Shows one shop item on a reusable card and keeps it up to date while the card is active. Init
 * hands over the item and subscribes to its state; those callbacks repaint the button and the
 * hint, while Update drives the countdown. Disabling the card ends the tweens and subscriptions,
 * so a card shown again has to go through Init first. Purchase runs through the item, and its
 * callback may arrive when the card has already moved on.
 */
#include "views/screens/ShopItem.h"

#include <algorithm>
#include <string_view>

#include "core/data/CurrencyType.h"
#include "core/text/FillPlaceholders.h"
#include "core/text/Formatter.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "localization/Localization.h"
#include "localization/LocalizationKeys.h"
#include "settings/SoundManager.h"
#include "views/UiKit.h"

namespace hb {
namespace {

/// How a price of one currency looks: its icon and the colour of its button.
struct CurrencyLook {
    std::string_view type;
    const char* icon;
    unsigned button;
};

constexpr CurrencyLook CurrencyLooks[] = {
    {CurrencyType::Soft, "heart", UiKit::kRose},
    {CurrencyType::Hard, "diamond", UiKit::kTealDeep},
    {CurrencyType::Prestige, "flower", UiKit::kVioletDeep},
    {CurrencyType::Ads, "icon-play", UiKit::kLeafDeep},
};

// Falls back to the first row of the table for an unknown type, so the order of the rows matters
// there.
const CurrencyLook& LookOf(std::string_view type) {
    for (const CurrencyLook& look : CurrencyLooks) {
        if (look.type == type) {
            return look;
        }
    }
    return CurrencyLooks[0];
}

}  // namespace

ShopItem::ShopItem(Parts parts)
    : _body(parts.body),
      _fade(parts.fade),
      _purchseButton(parts.purchseButton),
      _buttonFace(parts.buttonFace),
      _normalButtonContent(parts.normalButtonContent),
      _currencyIcon(parts.currencyIcon),
      _priceText(parts.priceText),
      _timer(parts.timer),
      _timerText(parts.timerText),
      _name(parts.name),
      _description(parts.description),
      _leftToPurchase(parts.leftToPurchase),
      _hint(parts.hint),
      _icon(parts.icon) {}

// A copy shows nothing yet: no item, no subscriptions, no handlers.
ShopItem::ShopItem(const ShopItem& other)
    : Cloneable(other),
      _body(other._body),
      _fade(other._fade),
      _purchseButton(other._purchseButton),
      _buttonFace(other._buttonFace),
      _normalButtonContent(other._normalButtonContent),
      _currencyIcon(other._currencyIcon),
      _priceText(other._priceText),
      _timer(other._timer),
      _timerText(other._timerText),
      _name(other._name),
      _description(other._description),
      _leftToPurchase(other._leftToPurchase),
      _hint(other._hint),
      _icon(other._icon) {}

// Connected once here and not in Init, which runs again for each new item and would stack up
// handlers.
void ShopItem::Awake() {
    if (engine::Button* button = _purchseButton.Get()) {
        button->OnClick().Add([this] { Purchase(); });
    }
}

void ShopItem::Init(std::shared_ptr<IShopItem> itemData, const ITimeUtils& time, SoundManager* sounds) {
    Object().SetActive(false);  // a new item: the marker registers anew when the card shows
    _itemData = std::move(itemData);
    _time = &time;
    m_soundManager = sounds;
    _resetTime = _itemData->NextPurchaseAt();
    // No real countdown reaches -1, because UpdateTimer returns on negative time, so the first
    // refresh always writes the text.
    _shownSeconds = -1;
    _expired = false;
    Object().SetActive(true);

    IShopItem& item = *_itemData;
    const CurrencyLook& look = LookOf(item.Currency());
    _currencyIcon->SetShape(engine::VectorShape::Svg(look.icon));
    _name->SetText(item.Name());
    _description->SetText(item.Description());
    _icon->Show(item.Icon());
    _priceText->SetText(item.Price());
    const bool boughtToday = item.AvailableAt().has_value();
    _leftToPurchase->Object().Parent()->SetActive(boughtToday);
    if (boughtToday) {
        _leftToPurchase->SetText(
            FillPlaceholders(Localization::GetValue(LocalizationKeys::ShopLeftToday),
                             {std::to_string(item.CountLeft()), std::to_string(item.CountTotal())}));
    }
    // Subscribed after the card was switched off and on, since OnDisable drops these
    // subscriptions. The handlers read _itemData and _resetTime, which therefore have to be set by
    // now.
    _canPurchaseSubscription =
        item.CanPurchase().Subscribe([this](const bool& can) { ShowCanPurchase(can); });
    _shortfallSubscription = item.Shortfall().Changed().Subscribe([this](const double&) { ShowHint(); });
    // Fills the countdown at once instead of leaving the previous item's time up until the next
    // Update.
    UpdateTimer();
}

void ShopItem::Purchase() {
    if (!_itemData) {
        return;
    }
    // The callback keeps neither the card nor the item alive: it holds a card reference and a weak
    // pointer, and checks both when it runs.
    engine::ComponentRef<ShopItem> self(this);
    const std::weak_ptr<IShopItem> bought = _itemData;
    _itemData->Purchase([self, bought] {
        ShopItem* card = self.Get();
        const std::shared_ptr<IShopItem> item = bought.lock();
        if (card == nullptr || item == nullptr || card->_itemData != item) {
            return;  // the card shows another item by now
        }
        // A card whose item can be bought again stays in view; otherwise it hides, and this
        // happens before the listeners of Purchased run.
        card->Object().SetActive(item->CanPurchase().Value());
        card->Purchased.Invoke();
        if (card->m_soundManager != nullptr) {
            card->m_soundManager->Play(SoundTypes::SoundType::Buyed, 1, false);
        }
    });
}

// Does nothing for an item that can be bought or has no reset time. Times are in milliseconds:
// with 61500 left the whole seconds are 61, and the text is written again once they drop to 60.
// Below zero Expired is raised a single time, as _expired stays set until the next Init.
void ShopItem::UpdateTimer() {
    if (!_resetTime || !_itemData || _itemData->CanPurchase().Value()) {
        return;
    }
    const double left = *_resetTime - _time->Now();
    if (left < 0) {
        if (!_expired) {
            _expired = true;
            Expired.Invoke();
        }
        return;
    }
    const auto seconds = static_cast<long long>(left / 1000);
    if (seconds != _shownSeconds) {  // the text changes once a second, not every frame
        _shownSeconds = seconds;
        _timerText->SetText(Formatter::FormatTimeMiliseconds(left));
    }
}

void ShopItem::Update(float /*dtSec*/) { UpdateTimer(); }

void ShopItem::OnDisable() {
    _slide.Kill(true);
    _fadeIn.Kill(true);
    _canPurchaseSubscription.Reset();
    _shortfallSubscription.Reset();
}

// Tells two refusals apart. With a reset time the countdown takes the place of the price; without
// one the price stays, dimmed, on a disabled button.
void ShopItem::ShowCanPurchase(bool canPurchase) {
    const bool waits = !canPurchase && _resetTime.has_value();
    _purchseButton->SetInteractable(canPurchase);
    UiKit::PaintButton(*_buttonFace.Get(),
                       canPurchase ? LookOf(_itemData->Currency()).button : UiKit::kDisabled);
    _normalButtonContent->SetActive(!waits);
    _timer->SetActive(waits);
    const Color content = canPurchase ? Color::FromRgba(UiKit::kWhite) : UiKit::DisabledInk();
    _priceText->SetColor(content);
    _currencyIcon->SetColor(Color{1, 1, 1, canPurchase ? 1.f : 0.5f});
    // Has to come last, because ShowHint looks at whether the timer is active.
    ShowHint();
}

// A missing amount comes first, but not while the countdown stands in the button. The no-video
// text needs an ads item that cannot be bought and has no reset time. In other cases the empty
// string clears the hint left by an earlier state.
void ShopItem::ShowHint() {
    IShopItem& item = *_itemData;
    std::string hint;
    Color color = Color::FromRgba(UiKit::kInkSoft);
    if (item.Shortfall().Value() > 0 && !_timer->ActiveSelf()) {
        hint = FillPlaceholders(Localization::GetValue(LocalizationKeys::ShopNeedMore),
                                {Formatter::FormatPrice(item.Shortfall().Value(), "0.#")});
        color = UiKit::Darker(LookOf(item.Currency()).button, 0.1f);
    } else if (item.Currency() == CurrencyType::Ads && !_itemData->CanPurchase().Value() && !_resetTime) {
        hint = Localization::GetValue(LocalizationKeys::ShopNoVideo);
    }
    _hint->SetText(hint);
    _hint->SetColor(color);
}

// Puts the body 60 units low and fully transparent right away, so the card stays unseen during its
// delay. Only the body moves; the card's own object keeps its place in the list. Earlier tweens
// are killed first so that they do not pull against the new ones.
void ShopItem::PlayShow(float delaySec) {
    constexpr float RiseUnits = 60;
    constexpr float ShowSec = 0.25f;
    engine::SceneObject& body = *_body.Get();
    engine::TweenManager& tweens = GetEngine().Tweens();
    _slide.Kill();
    _fadeIn.Kill();
    body.Layout().SetAnchoredPosition({0, -RiseUnits});
    _fade->SetAlpha(0);
    _slide = tweens.LocalMove(body, {0, 0, 0}, ShowSec).SetEase(Ease::OutCubic).SetDelay(delaySec);
    _fadeIn = tweens.Fade(*_fade.Get(), 1, ShowSec).SetEase(Ease::OutQuad).SetDelay(delaySec);
}

// The copy constructor takes over references to the template's parts, and this turns them to the
// copy's own. A new part reference needs a line here too, or the copies would go on changing the
// template's part.
void ShopItem::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_body);
    map.Remap(_fade);
    map.Remap(_purchseButton);
    map.Remap(_buttonFace);
    map.Remap(_normalButtonContent);
    map.Remap(_currencyIcon);
    map.Remap(_priceText);
    map.Remap(_timer);
    map.Remap(_timerText);
    map.Remap(_name);
    map.Remap(_description);
    map.Remap(_leftToPurchase);
    map.Remap(_hint);
    map.Remap(_icon);
}

}  // namespace hb
