/*
 * Previews the payout of a prestige reset and carries the reset out behind the flowers.
 */
#include "ui/RebornScreenModel.h"

#include "core/data/CurrencyType.h"
#include "services/logic/Calculator.h"
#include "ui/RebornResultsModel.h"
#include "ui/SimpleGuiManager.h"

namespace hb {

double RebornScreenModel::EarnAmount() const {
    const OrderedMap<double>& earned = _logic.State()->Currency.TotalEarned;
    const auto soft = earned.find(CurrencyType::Soft);
    // A player with no soft currency entry counts as having earned 0.
    return Calculator::GetPrestigeAmount(soft == earned.end() ? 0.0 : soft->second);
}

double RebornScreenModel::EarnPercents() const {
    return Calculator::GetPrestigeMul(EarnAmount(), _logic.Balance().Common.PresigeFactor, 0);
}

void RebornScreenModel::Reborn() {
    if (!CanReborn()) {
        return;
    }
    // The reset runs before the results screen is shown, so that it opens on the new payout.
    _transition.Run([this] {
        _logic.Reborn();
        _guiManager.Close<RebornScreenModel>();
        _guiManager.Show<RebornResultsModel>(false);
    });
}

void RebornScreenModel::Close() { _guiManager.Close<RebornScreenModel>(); }

}  // namespace hb
