/*
 * Books receipts and payments in the player state and then publishes the new balance through an
 * observable per currency. The state holds the saved numbers and the observables are copies for
 * listeners, so each change writes the state first. Init must bind a state before money moves.
 */
#include "services/logic/CurrencyModule.h"

#include <cmath>
#include <stdexcept>

#include "core/data/CurrencyType.h"
#include "core/text/DoubleText.h"

namespace hb {

CurrencyModule::CurrencyModule(double overflowAmount) : _overflowAmount(overflowAmount) {
    // The set of currencies is fixed here; Stored refuses other types.
    for (const char* type : {CurrencyType::Soft, CurrencyType::Hard, CurrencyType::Prestige}) {
        _currencies.try_emplace(type, 0.0);
    }
}

void CurrencyModule::Init(std::shared_ptr<PlayerState> state) {
    _state = std::move(state);
    // The observables are kept and given new values, so subscriptions outlive a change of state.
    for (auto& [type, observable] : _currencies) {
        observable.Set(Balance(type));
    }
}

Observable<double>& CurrencyModule::Stored(const std::string& type) {
    const auto found = _currencies.find(type);
    if (found == _currencies.end()) {
        throw std::out_of_range("unknown currency type '" + type + "' (parameter 'type')");
    }
    return found->second;
}

double CurrencyModule::Balance(const std::string& type) const {
    const OrderedMap<double>& balances = *_state->Currency.Currencies;
    const auto found = balances.find(type);
    // A currency missing from the state counts as 0, and reading it adds no entry.
    return found == balances.end() ? 0.0 : found->second;
}

void CurrencyModule::Receive(const std::string& type, double amount) {
    // Looked up first so that an unknown type throws before operator[] could add it to the saved
    // balances.
    Observable<double>& observable = Stored(type);
    double& balance = (*_state->Currency.Currencies)[type];
    // The cap applies to results that are not finite; a finite balance above the overflow amount
    // stands.
    balance = Capped(balance + amount);
    double& total = _state->Currency.TotalEarned[type];
    total = Capped(total + amount);
    // Set after balance and total are stored, so a listener that reads the state finds both up to
    // date.
    observable.Set(balance);
}

double CurrencyModule::Capped(double value) const { return std::isfinite(value) ? value : _overflowAmount; }

bool CurrencyModule::CanSpend(const std::string& type, double amount) const {
    if (!_currencies.contains(type)) {
        return true;
    }
    return amount <= Balance(type);
}

void CurrencyModule::Spend(const std::string& type, double amount) {
    Observable<double>& observable = Stored(type);
    // Checked before the state is touched, so a refused payment leaves the balance as it was.
    if (!CanSpend(type, amount)) {
        throw std::invalid_argument("Try to spend (" + DoubleText(amount) + ") of " + type +
                                    "! It's more then you have " + DoubleText(Balance(type)) + "'");
    }
    double& balance = (*_state->Currency.Currencies)[type];
    balance -= amount;
    observable.Set(balance);
}

}  // namespace hb
