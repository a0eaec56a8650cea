#include "views/elements/CurrencyView.h"

#include "core/text/Formatter.h"
#include "engine/anim/EaseValue.h"

namespace hb {

void CurrencyView::SetData(std::optional<double> amount) {
    const bool first = !_target.has_value();
    _target = amount;
    if (!amount) {
        _countedSec = CountSec;
        if (engine::Text* text = _text.Get()) {
            text->SetText("");
        }
        return;
    }
    if (first || !IsActiveAndEnabled()) {
        _countedSec = CountSec;
        ShowAmount(*amount);
        return;
    }
    _from = _shown;
    _countedSec = 0;
}

void CurrencyView::Update(float dtSec) {
    if (_countedSec >= CountSec || !_target) {
        return;
    }
    _countedSec += dtSec;
    const double progress = engine::EaseValue(Ease::OutCubic, _countedSec / CountSec);
    ShowAmount(_countedSec >= CountSec ? *_target : _from + (*_target - _from) * progress);
}

void CurrencyView::ShowAmount(double amount) {
    _shown = amount;
    if (engine::Text* text = _text.Get()) {
        text->SetText(Formatter::FormatPrice(amount, _formatLength));
    }
}

}  // namespace hb
