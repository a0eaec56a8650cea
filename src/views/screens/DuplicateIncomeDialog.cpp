/*
 * Fills the welcome-back dialog from its model and keeps the accept button in step with whether a
 * video can play. Amounts and time away arrive through subscriptions made in OnInit, while
 * readiness is polled in FixedUpdate through SetAcceptState. The _videoFailed flag links the two:
 * the failure event sets it, and SetAcceptState keeps its message up until the dialog is enabled
 * again or accept is pressed.
 */
#include "views/screens/DuplicateIncomeDialog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/text/Formatter.h"
#include "engine/ui/Button.h"
#include "localization/Localization.h"
#include "localization/LocalizationKeys.h"

namespace hb {
namespace {

constexpr int AmountLength = 5;

void SetText(const engine::ComponentRef<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) {
        shown->SetText(text);
    }
}

}  // namespace

void DuplicateIncomeDialog::SetLabels(engine::Text& amount, engine::Text& justAmount, engine::Text& away,
                                      engine::Text& status) {
    _amount = amount;
    _justAmount = justAmount;
    _away = away;
    _status = status;
}

std::string DuplicateIncomeDialog::AwayText(double awayMs) {
    // Negative times count as zero. 100,000,000 ms is 1666 whole minutes, so days is 1 and hours
    // is 27 % 24 = 3; the leftover 46 minutes are dropped.
    const long long minutes = static_cast<long long>(std::floor(std::max(0.0, awayMs) / 60'000));
    const std::string days = std::to_string(minutes / (24 * 60));
    const std::string hours = std::to_string(minutes / 60 % 24);
    if (minutes >= 24 * 60) {
        return Localization::Format(LocalizationKeys::AwayDaysHours, {days, hours});
    }
    if (minutes >= 60) {
        return Localization::Format(LocalizationKeys::AwayHoursMinutes,
                                    {std::to_string(minutes / 60), std::to_string(minutes % 60)});
    }
    return Localization::Format(LocalizationKeys::AwayMinutes, {std::to_string(minutes)});
}

void DuplicateIncomeDialog::OnInit(DuplicateIncomeModel* model) {
    _model = model;
    _subscriptions.clear();
    if (_model == nullptr) {
        return;
    }
    if (engine::Text* title = NameLabel()) {
        title->SetText(Localization::GetValue(LocalizationKeys::DuplicateDialogHeader));
    }
    // The place list has no subscription of its own, so it is redrawn with the total.
    _subscriptions.push_back(_model->IncomeAmount().Subscribe([this](const double& amount) {
        ShowAmount(amount);
        ShowPlaces();
    }));
    _subscriptions.push_back(_model->AwayMs().Subscribe([this](const double& awayMs) {
        SetText(_away, Localization::Format(LocalizationKeys::DuplicateDialogAway, {AwayText(awayMs)}));
    }));
    _subscriptions.push_back(_model->VideoFailed.Subscribe([this] {
        _videoFailed = true;
        ShowStatus(LocalizationKeys::DuplicateDialogVideoFailed);
    }));
}

void DuplicateIncomeDialog::ShowAmount(double amount) {
    SetText(_amount, Localization::Format(locKey, {Formatter::FormatPrice(2 * amount, AmountLength)}));
    SetText(_justAmount, Formatter::FormatPrice(amount, AmountLength));
}

void DuplicateIncomeDialog::ShowPlaces() {
    // Without a model the list is empty, so no row is used and the loop never touches _model.
    const std::vector<std::pair<PlaceId, double>> incomes =
        _model != nullptr ? _model->PlaceIncomes() : std::vector<std::pair<PlaceId, double>>{};
    std::size_t shown = 0;
    for (const PlaceRow& row : _placeRows) {
        const bool used = shown < incomes.size();
        row.row->SetActive(used);
        if (used) {
            row.name->SetText(_model->PlaceName(incomes[shown].first));
            row.amount->SetText(Formatter::FormatPrice(incomes[shown].second, AmountLength));
            ++shown;
        }
    }
    if (_panel != nullptr) {
        // Rounds up to whole lines of two: 5 places need 3 lines, and none need 0, which leaves
        // the base height.
        const float lines = static_cast<float>((shown + 1) / 2);
        _panel->SetSizeDelta({_panel->SizeDelta().x, _heightWithoutPlaces + lines * _heightPerLine});
    }
}

void DuplicateIncomeDialog::ShowStatus(const char* key) {
    engine::Text* status = _status.Get();
    // Keys are compared by address, so pass the shared constants. The active check also hides a
    // label that starts out visible while _statusKey is still null.
    if (status == nullptr || (key == _statusKey && status->Object().ActiveSelf() == (key != nullptr))) {
        return;  // every fixed step asks: only a change touches the label
    }
    _statusKey = key;
    status->Object().SetActive(key != nullptr);
    if (key != nullptr) {
        status->SetText(Localization::GetValue(key));
    }
}

void DuplicateIncomeDialog::OnEnable() {
    _videoFailed = false;
    ShowPlaces();
    SetAcceptState();
}

void DuplicateIncomeDialog::FixedUpdate(float /*fixedDtSec*/) { SetAcceptState(); }

void DuplicateIncomeDialog::SetAcceptState() {
    const bool ready = _model != nullptr && _model->CanApply();
    if (engine::Button* accept = Accept()) {
        accept->SetInteractable(ready);
    }
    // A failure outranks readiness; otherwise the next fixed step would wipe its message as soon
    // as another video was ready.
    if (_videoFailed) {
        ShowStatus(LocalizationKeys::DuplicateDialogVideoFailed);
    } else {
        ShowStatus(ready ? nullptr : LocalizationKeys::DuplicateDialogNoVideo);
    }
}

void DuplicateIncomeDialog::OnResultOk() {
    if (_model != nullptr) {
        // Cleared before the call, so a failure reported while Recieve is still running is not
        // lost.
        _videoFailed = false;
        _model->Recieve();
    }
}

void DuplicateIncomeDialog::OnResultCancel() {
    if (_model != nullptr) {
        _model->Close();
    }
}

}  // namespace hb
