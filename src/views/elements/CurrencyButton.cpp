#include "views/elements/CurrencyButton.h"

#include <stdexcept>

namespace hb {

void CurrencyButton::SetFace(engine::Image& face, Color allowed, Color notAllowed) {
    _face = face;
    _allowedFace = allowed;
    _notAllowedFace = notAllowed;
}

Subscription CurrencyButton::Init(Observable<double>& currency, bool canUnlock) {
    _currency = &currency;
    _canUnlock = canUnlock;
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
    SetAllowedToBuy(Covered() && _canUnlock);
}

void CurrencyButton::SetAllowedToBuy(bool state) {
    const bool changed = state != _allowedToClick;
    _allowedToClick = state;
    if (engine::CanvasGroup* group = _priceGroup.Get()) {
        group->SetAlpha(state ? allowedToBuyAlpha : notAllowedToBuyAlpha);
    }
    if (engine::Image* face = _face.Get()) {
        face->SetColor(state ? _allowedFace : _notAllowedFace);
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
