/*
 * Fills a debug panel from the wallet when it opens and writes the edited numbers back when it
 * closes. Opening reads the balances' observables into the text fields; closing parses the fields,
 * stores the valid numbers in both the player state and the observables, then saves once. Without
 * a logic service the panel still shows and hides, but nothing is read or written.
 */
#include "views/elements/CheatPanel.h"

#include <charconv>
#include <cmath>

#include "core/data/CurrencyType.h"
#include "core/log/Logger.h"
#include "core/text/DoubleText.h"
#include "services/logic/LogicService.h"

namespace hb {

void CheatPanel::Inject(engine::DiContainer& container) { _logic = container.TryResolve<LogicService>(); }

void CheatPanel::SetVisualState(bool state) {
    engine::CanvasGroup& layer = *_layer.Get();
    layer.SetAlpha(state ? 1.f : 0.f);
    layer.SetBlocksRaycasts(state);  // hidden, no pointer reaches its fields
}

void CheatPanel::Show() {
    SetVisualState(true);
    FillOnOpen();
}

void CheatPanel::Hide() {
    SetVisualState(false);
    SetOnClose();
}

void CheatPanel::FillOnOpen() {
    // The logic may be null after Inject, and then the fields keep their old text.
    if (_logic == nullptr) {
        return;
    }
    CurrencyObservables& balances = _logic->CurrencyModule().Currencies();
    m_heartsCount->SetText(DoubleText(balances.at(CurrencyType::Soft).Value()));
    m_dimondsCount->SetText(DoubleText(balances.at(CurrencyType::Hard).Value()));
    m_flowersCount->SetText(DoubleText(balances.at(CurrencyType::Prestige).Value()));
}

void CheatPanel::SetOnClose() {
    SetHearts();
    SetDimonds();
    SetFlowers();
    // One save after the three writes covers them together; a rejected field does not stop it.
    if (_logic != nullptr) {
        _logic->Save();
    }
}

void CheatPanel::SetHearts() { SetBalance(CurrencyType::Soft, *m_heartsCount.Get()); }

void CheatPanel::SetDimonds() { SetBalance(CurrencyType::Hard, *m_dimondsCount.Get()); }

void CheatPanel::SetFlowers() { SetBalance(CurrencyType::Prestige, *m_flowersCount.Get()); }

void CheatPanel::SetBalance(const char* type, const engine::InputField& field) {
    const std::optional<double> value = Parsed(field.GetText());
    if (_logic == nullptr) {
        return;
    }
    if (!value) {
        Logger::Warning("[Debug] \"" + field.GetText() + "\" is not a balance: " + type + " stays as it was");
        return;
    }
    (*_logic->State()->Currency.Currencies)[type] = *value;
    // Set comes after the state is written, so whoever reacts to the observable finds both places
    // agreeing.
    _logic->CurrencyModule().Currencies().at(type).Set(*value);
}

std::optional<double> CheatPanel::Parsed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    // Empty or all-space text must leave here, since substr throws on a start of npos.
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // For "  42 " first is 2 and last is 3, so two characters remain.
    text = text.substr(first, last - first + 1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12abc" parses as 12 but stops at the "a". from_chars
    // accepts "inf" and "nan", hence isfinite.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace hb
