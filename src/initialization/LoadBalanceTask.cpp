/*
 * Reads the balance document and publishes it only after validation has passed, so a failed check
 * leaves the holder's earlier value in place.
 */
#include "initialization/LoadBalanceTask.h"

#include <memory>

#include "initialization/ResourceDocument.h"
#include "services/logic/BalanceValidator.h"

namespace hb {

void LoadBalanceTask::Start() {
    auto balance = std::make_shared<const BalanceData>(ReadResourceDocument<BalanceData>(ResourceName));
    BalanceValidator(*balance).Check().ThrowIfAny(ResourceFileName(ResourceName));
    ServiceHolder::Balance() = std::move(balance);
    Complete();
}

}  // namespace hb
