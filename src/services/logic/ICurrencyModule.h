#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/reactive/Observable.h"

namespace hb {

/// Currency type ("Soft", "Hard", "Prestige") -> its balance as an observable.
using CurrencyObservables = std::map<std::string, Observable<double>, std::less<>>;

/// The wallet.
class ICurrencyModule {
public:
    virtual ~ICurrencyModule() = default;

    /// The three balances; the map and its observables are never replaced.
    virtual CurrencyObservables& Currencies() = 0;
    /// Throws std::invalid_argument when more than the balance is spent, std::out_of_range for
    /// a type other than the three stored ones.
    virtual void Spend(const std::string& type, double amount) = 0;
    /// Adds to the balance and to the total earned; std::out_of_range for an unknown type.
    virtual void Receive(const std::string& type, double amount) = 0;
    /// Whether `Spend` would succeed; true for any type other than the three stored ones.
    virtual bool CanSpend(const std::string& type, double amount) const = 0;
};

}  // namespace hb
