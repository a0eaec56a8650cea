/*
 * Keeps a buy button's look and click result in step with a balance and a price. Balance changes,
 * through the subscription made in Init, and price changes both end in SetAllowedToBuy, which
 * stores the verdict that ButtonClicked later reads to pick the event.
 */
#include "views/elements/CurrencyButton.h"

#include <stdexcept>
#include <utility>

#include "views/UiKit.h"

namespace hb {

void CurrencyButton::SetFace(engine::Image& face, unsigned allowedRgba, unsigned notAllowedRgba) {
    _face = face;
    _allowedFace = allowedRgba;
    _notAllowedFace = notAllowedRgba;
}

Subscription CurrencyButton::Init(Observable<double>& currency, bool canUnlock) {
    _currency = &currency;
    _canUnlock = canUnlock;
    // The lambda holds a raw this, so the token turns a late notification into a no-op once the
    // object is gone. The comparison is inclusive: at price 100, a balance of 100 allows buying
    // and 99 does not.
    return currency.Subscribe([this, alive = Object().AliveToken()](const double& value) {
        if (!alive.expired()) {
            SetAllowedToBuy(value >= _price && _canUnlock);
        }
    });
}

void CurrencyButton::SetPrice(std::optional<double> price) {
    if (CurrencyView* view = _currencyView.Get()) {
        view->SetData(price);
    }
    if (!price) {
        return;
    }
    _price = *price;
    // Covered() is false until Init has set a currency, so a price set earlier disallows buying.
    SetAllowedToBuy(Covered() && _canUnlock);
}

void CurrencyButton::SetAllowedToBuy(bool state) {
    // Taken before the flag is overwritten. The look is reapplied even when the state is the same,
    // because new colours or a first call may need it; only the event waits for a real change.
    const bool changed = state != _allowedToClick;
    _allowedToClick = state;
    if (engine::CanvasGroup* group = _priceGroup.Get()) {
        group->SetAlpha(state ? allowedToBuyAlpha : notAllowedToBuyAlpha);
    }
    engine::Image* face = _face.Get();
    if (face != nullptr && face->Shape()) {
        const unsigned rgba = state ? _allowedFace : _notAllowedFace;
        // Works on a copy so that the geometry and the rest of the style carry over, with only the
        // fill and outline colours replaced.
        engine::VectorShape shape = *face->Shape();
        shape.style.fill = Color::FromRgba(rgba);
        shape.style.outlineColor = UiKit::Darker(rgba);
        face->SetShape(std::move(shape));
    }
    if (changed) {
        allowedChanged.Invoke(state);
    }
}

engine::Button& CurrencyButton::button() {
    if (!m_button) {
        m_button = Object().GetComponent<engine::Button>();
        if (!m_button) {
            throw std::logic_error("CurrencyButton on '" + Object().Name() +
                                   "' needs a Button on its object");
        }
    }
    return *m_button.Get();
}

void CurrencyButton::Start() {
    button().OnClick().Add([this] { ButtonClicked(); });
}

void CurrencyButton::ButtonClicked() {
    if (_allowedToClick) {
        onClick.Invoke();
    } else {
        notAllowedOnClick.Invoke();
    }
}

}  // namespace hb
