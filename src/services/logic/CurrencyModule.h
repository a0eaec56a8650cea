#pragma once

#include <memory>
#include <string>

#include "services/logic/ICurrencyModule.h"
#include "services/logic/ILogicService.h"

namespace hb {

/// The wallet: the only code that changes the three stored balances ("Soft", "Hard",
/// "Prestige"); mirrors each into an observable that lives as long as the module. A balance or
/// total that a receipt would make infinite takes `overflowAmount` (the balance's
/// DefaultMaxIncome) instead.
class CurrencyModule : public ICurrencyModule, public ILogicService {
public:
    explicit CurrencyModule(double overflowAmount);

    CurrencyObservables& Currencies() override { return _currencies; }
    void Spend(const std::string& type, double amount) override;
    void Receive(const std::string& type, double amount) override;
    bool CanSpend(const std::string& type, double amount) const override;

    /// Rebinds to `state`; the observables take its balances.
    void Init(std::shared_ptr<PlayerState> state) override;
    void Reset() override {}

private:
    /// The observable of a stored currency; std::out_of_range naming the parameter otherwise.
    Observable<double>& Stored(const std::string& type);
    double Balance(const std::string& type) const;

    /// `value`, or the overflow amount when it is not finite.
    double Capped(double value) const;

    double _overflowAmount;
    std::shared_ptr<PlayerState> _state;
    CurrencyObservables _currencies;
};

}  // namespace hb
