#pragma once

#include <functional>

#include "core/reactive/Subscription.h"
#include "services/logic/ICurrencyModule.h"
#include "services/tutorial/ITutorialStepExecutor.h"

namespace hb {

/// Completes a step once the wallet holds at least an amount of a currency: at once when it
/// already does, else on the first change that reaches it.
class WaitCurrencyExecutor : public ITutorialStepExecutor {
public:
    explicit WaitCurrencyExecutor(ICurrencyModule& currencyModule) : _currencyModule(currencyModule) {}

    /// Throws std::out_of_range naming a currency type the wallet does not hold.
    bool Execute(const Trigger& trigger, std::function<void()> completed) override;

private:
    ICurrencyModule& _currencyModule;
    Subscription _disposable;  // the watch of the current amount, if any
};

}  // namespace hb
