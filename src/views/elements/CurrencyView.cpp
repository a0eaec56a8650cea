/*
 * Writes a formatted amount into a label, or clears it; without a label it does nothing.
 */
#include "views/elements/CurrencyView.h"

#include <string>

#include "core/text/Formatter.h"

namespace hb {

void CurrencyView::SetData(std::optional<double> amount) {
    if (engine::Text* text = _text.Get()) {
        text->SetText(amount ? Formatter::FormatPrice(*amount, _formatLength) : std::string());
    }
}

}  // namespace hb
