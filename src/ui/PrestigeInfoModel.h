#pragma once

#include "core/data/CommonBalanceData.h"
#include "services/logic/IBoostsModule.h"
#include "services/logic/ICurrencyModule.h"
#include "ui/IViewModel.h"

namespace hb {

class SimpleGuiManager;

/// The model of the prestige information dialog: the bonus one prestige unit gives and the
/// bonus held now, as fractions of income (1.5 is +150%). Its collaborators must outlive it.
class PrestigeInfoModel : public IViewModel {
public:
    PrestigeInfoModel(const CommonBalanceData& balance, ICurrencyModule& currency, IBoostsModule& boosts,
                      SimpleGuiManager& guiManager)
        : _balance(balance), _boosts(boosts), _currency(currency), _guiManager(guiManager) {}

    /// The balance's factor plus the prestige boosts in force.
    double BonusPerOne() const;
    /// The bonus of the prestige currency held, boosts included.
    double CurrentIncomeMul() const;
    void Close();
    /// Closes this dialog and opens the reborn dialog.
    void GetMore();

private:
    const CommonBalanceData& _balance;
    IBoostsModule& _boosts;
    ICurrencyModule& _currency;
    SimpleGuiManager& _guiManager;
};

}  // namespace hb
