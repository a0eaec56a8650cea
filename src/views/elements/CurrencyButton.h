#pragma once

#include <limits>
#include <optional>

#include "core/reactive/Event.h"
#include "core/reactive/Observable.h"
#include "core/reactive/Subscription.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "views/elements/CurrencyView.h"

namespace hb {

/// A button with a price compared with a balance. A click raises onClick while the balance
/// covers the price and buying is allowed, notAllowedOnClick otherwise; the button stays
/// interactable either way, so that a refused click can answer. Sits on the Button's object.
class CurrencyButton : public engine::Component {
public:
    static constexpr float allowedToBuyAlpha = 1;
    static constexpr float notAllowedToBuyAlpha = 0.5f;

    Event<> onClick;
    Event<> notAllowedOnClick;
    /// Whether a click buys changed: the balance crossed the price, or the price changed.
    Event<bool> allowedChanged;

    /// Scene set-up: the price label, and optionally the price's transparency group and the
    /// face (a vector shape) whose fill tells whether the price can be paid.
    void SetCurrencyView(CurrencyView& currencyView) { _currencyView = currencyView; }
    void SetPriceGroup(engine::CanvasGroup& priceGroup) { _priceGroup = priceGroup; }
    void SetFace(engine::Image& face, unsigned allowedRgba, unsigned notAllowedRgba);

    /// Follows `currency` from now on; buying is allowed only with `canUnlock`. The link ends
    /// with the returned subscription or with this button's object; `currency` must outlive it.
    [[nodiscard]] Subscription Init(Observable<double>& currency, bool canUnlock);
    /// None: the label goes empty and nothing else changes.
    void SetPrice(std::optional<double> price);
    void SetAllowedToBuy(bool state);
    bool AllowedToClick() const { return _allowedToClick; }
    /// The Button on the same object.
    engine::Button& button();

protected:
    void Start() override;

private:
    void ButtonClicked();
    bool Covered() const { return _currency != nullptr && _currency->Value() >= _price; }

    engine::ComponentRef<CurrencyView> _currencyView;
    engine::ComponentRef<engine::CanvasGroup> _priceGroup;
    engine::ComponentRef<engine::Image> _face;
    unsigned _allowedFace = 0;
    unsigned _notAllowedFace = 0;
    engine::ComponentRef<engine::Button> m_button;
    double _price = std::numeric_limits<double>::infinity();
    Observable<double>* _currency = nullptr;
    bool _canUnlock = false;
    bool _allowedToClick = true;
};

}  // namespace hb
