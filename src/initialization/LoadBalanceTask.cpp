#include "initialization/LoadBalanceTask.h"

#include <memory>

#include "initialization/ResourceDocument.h"

namespace hb {

void LoadBalanceTask::Start() {
    ServiceHolder::Balance() =
        std::make_shared<const BalanceData>(ReadResourceDocument<BalanceData>(ResourceName));
    Complete();
}

}  // namespace hb
