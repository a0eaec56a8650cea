/*
 * Ends a tutorial wait once a wallet amount is high enough: the current amount is tested first,
 * and only a shortfall leads to a subscription, whose handler tests later amounts and drops itself
 * before reporting completion.
 */
#include "services/tutorial/WaitCurrencyExecutor.h"

#include <stdexcept>
#include <string>

namespace hb {

bool WaitCurrencyExecutor::Execute(const Trigger& trigger, std::function<void()> completed) {
    // Comes before every return, so a watch left from an earlier step cannot complete this one.
    _disposable.Reset();
    if (!trigger.CurrencyReached) {
        return false;
    }
    const Currency& target = *trigger.CurrencyReached;
    CurrencyObservables& currencies = _currencyModule.Currencies();
    const auto found = currencies.find(target.Type);
    if (found == currencies.end()) {
        throw std::out_of_range("[Tutorial] currency '" + target.Type + "' is not in the wallet");
    }
    if (found->second.Value() >= target.ValueNum) {
        completed();
        return true;
    }
    _disposable = found->second.Changed().Subscribe(
        [this, goal = target.ValueNum, completed = std::move(completed)](const double& amount) {
            if (amount < goal) {
                return;
            }
            // Ending the watch destroys this handler: keep what is needed on the stack.
            std::function<void()> done = completed;
            // Reset before the call, so that a callback that starts a new wait on this executor
            // keeps its new subscription.
            _disposable.Reset();
            done();
        });
    return true;
}

}  // namespace hb
