/*
 * Computes the prestige bonus figures afresh on each call, so boosts and balance are current, and
 * switches dialogs through the manager.
 */
#include "ui/PrestigeInfoModel.h"

#include "core/data/CurrencyType.h"
#include "services/logic/Calculator.h"
#include "ui/RebornScreenModel.h"
#include "ui/SimpleGuiManager.h"

namespace hb {

// A factor of 0.02 with boosts of 0.01 gives 0.03, or +3% for each unit.
double PrestigeInfoModel::BonusPerOne() const { return _balance.PresigeFactor + _boosts.PrestigeMul(); }

double PrestigeInfoModel::CurrentIncomeMul() const {
    const double held = _currency.Currencies().at(CurrencyType::Prestige).Value();
    return Calculator::GetPrestigeMul(held, _balance.PresigeFactor, _boosts.PrestigeMul());
}

void PrestigeInfoModel::Close() { _guiManager.Close<PrestigeInfoModel>(); }

void PrestigeInfoModel::GetMore() {
    _guiManager.Close<PrestigeInfoModel>();
    _guiManager.Show<RebornScreenModel>(true);
}

}  // namespace hb
