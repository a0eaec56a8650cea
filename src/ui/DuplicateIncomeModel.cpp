/*
 * Offers to pay the income of an absence a second time for a rewarded video. The amount follows
 * the module's Simulated value, while the time away is computed each time this dialog is shown.
 * Recieve and a refusal both end in Close, which clears the record.
 */
#include "ui/DuplicateIncomeModel.h"

#include <algorithm>

#include "localization/Localization.h"
#include "ui/SimpleGuiManager.h"

namespace hb {

DuplicateIncomeModel::DuplicateIncomeModel(IGeneratorsModule& generatorsModule, IAdsService& ads,
                                           SimpleGuiManager& gui, PlayerStateSource playerState,
                                           ITimeUtils& timeUtils)
    : _generatorsModule(generatorsModule),
      _ads(ads),
      _gui(gui),
      _playerState(std::move(playerState)),
      _timeUtils(timeUtils) {
    _simulated =
        _generatorsModule.Simulated().Subscribe([this](const double& amount) { _incomeAmount.Set(amount); });
    // Shown before the main screen moves the check time on: the stamp still marks the leaving.
    _shown = _gui.ScreenShown.Subscribe([this](std::type_index shown) {
        // ScreenShown reports other screens too; only this dialog's own showing sets the time
        // away.
        if (shown == typeid(DuplicateIncomeModel)) {
            _awayMs.Set(_timeUtils.Now() - _playerState().LastIngameTime);
        }
    });
}

std::vector<std::pair<PlaceId, double>> DuplicateIncomeModel::PlaceIncomes() const {
    std::vector<std::pair<PlaceId, double>> incomes = _generatorsModule.SimulatedByPlace();
    // The negated comparison drops zero and negative incomes, and NaN too, which would break the
    // sort. Incomes of 5, 0, 9 and 5 come out as 9, 5, 5, the equal ones in the module's order.
    std::erase_if(incomes, [](const std::pair<PlaceId, double>& income) { return !(income.second > 0); });
    std::stable_sort(incomes.begin(), incomes.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return incomes;
}

std::string DuplicateIncomeModel::PlaceName(const PlaceId& placeId) const {
    return Localization::GetValue(_generatorsModule.GetGenerator(placeId).Name());
}

bool DuplicateIncomeModel::CanApply() { return _ads.RewardedReady(); }

void DuplicateIncomeModel::Recieve() {
    _ads.Show(AdType::RewardedVideo, RewardedPlacement, [this](bool success) {
        if (!success) {
            VideoFailed.Invoke();
            return;
        }
        // Must come before Close, which clears the simulated income that is paid here.
        _generatorsModule.ApplySimulated();
        Close();
    });
}

void DuplicateIncomeModel::Close() {
    _generatorsModule.ClearSimulated();
    _gui.Close<DuplicateIncomeModel>();
}

}  // namespace hb
