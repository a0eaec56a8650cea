/*
 * Creates the set of services on first access, and again on the first access after Reset, which
 * destroys the current set and so invalidates references the accessors gave out.
 */
#include "initialization/ServiceHolder.h"

#include "utils/TimeUtils.h"

namespace hb {

ServiceHolder::Services::Services() : time(std::make_shared<TimeUtils>()) {}

std::unique_ptr<ServiceHolder::Services>& ServiceHolder::Instance() {
    static std::unique_ptr<Services> instance;
    return instance;
}

ServiceHolder::Services& ServiceHolder::Current() {
    std::unique_ptr<Services>& instance = Instance();
    if (!instance) {
        instance = std::make_unique<Services>();
    }
    return *instance;
}

void ServiceHolder::Reset() { Instance().reset(); }

}  // namespace hb
