#pragma once

#include <filesystem>
#include <memory>

#include "initialization/ServiceHolder.h"
#include "platform/BuildSettings.h"
#include "platform/LocalAdNetwork.h"
#include "platform/TextResources.h"
#include "support/MemoryPreferencesStore.h"
#include "support/TempDir.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb::testing {

/// The platform pieces of ServiceHolder as a composition root sets them, over the shipped
/// assets: a manual clock, a memory store, a data directory of its own and the local ad network,
/// whose events the test delivers. Starts from an empty holder and scheduler.
struct ShippedPlatform {
    ShippedPlatform() {
        ServiceHolder::Reset();
        Scheduler::Reset();
        ServiceHolder::Time() = clock;
        ServiceHolder::Preferences() = store;
        ServiceHolder::Resources() = std::make_shared<TextResources>(HEARTBLOOM_ASSETS_DIR);
        ServiceHolder::DataDir() = dir.Path();
        ServiceHolder::BuildSettings() = std::make_shared<BuildSettings>(
            BuildSettings::Load(std::filesystem::path(HEARTBLOOM_ASSETS_DIR) / BuildSettings::FileName));
        ServiceHolder::AdNetwork() = adNetwork;
    }

    TempDir dir;
    std::shared_ptr<ManualTimeUtils> clock = std::make_shared<ManualTimeUtils>(1'700'000'000'000);
    std::shared_ptr<MemoryPreferencesStore> store = std::make_shared<MemoryPreferencesStore>();
    std::shared_ptr<LocalAdNetwork> adNetwork = std::make_shared<LocalAdNetwork>();
};

}  // namespace hb::testing
