/*
 * Installs a social SDK when none is present and a data directory is set, initialises whichever
 * one is there with an empty callback, and completes the task even when there is none.
 */
#include "statistic/InitSocialSdk.h"

#include <memory>

#include "core/log/Logger.h"
#include "initialization/ServiceHolder.h"
#include "platform/SocialSdk.h"
#include "statistic/AllStats.h"

namespace hb {

void InitSocialSdk::Start() {
    if (AllStats::SocialSdk() == nullptr && !ServiceHolder::DataDir().empty()) {
        AllStats::SetSocialSdk(std::make_unique<SocialSdk>(ServiceHolder::DataDir()));
    }
    if (ISocialSdk* sdk = AllStats::SocialSdk()) {
        sdk->Init([] {});
    } else {
        Logger::Warning("[Social] no data directory: app events are not kept");
    }
    Complete();
}

}  // namespace hb
