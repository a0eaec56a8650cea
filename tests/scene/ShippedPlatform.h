#pragma once

#include <filesystem>
#include <memory>

#include "core/data/DataReader.h"
#include "initialization/ServiceHolder.h"
#include "platform/BuildSettings.h"
#include "platform/LocalAdNetwork.h"
#include "platform/TextResources.h"
#include "services/tutorial/InputReceiver.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "support/MemoryPreferencesStore.h"
#include "support/TempDir.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb::testing {

/// The platform pieces of ServiceHolder as a composition root sets them before the game's
/// start-up, over the shipped assets: a manual clock, a save in memory, a fresh data directory
/// and the local ad network, whose events the test delivers.
/// Declare it before the scene, so that the scene's models go before the services they hold;
/// everything static is forgotten when it dies.
struct ShippedPlatform {
    ShippedPlatform() {
        Forget();
        ServiceHolder::Time() = clock;
        ServiceHolder::Preferences() = store;
        ServiceHolder::Resources() = std::make_shared<TextResources>(HEARTBLOOM_ASSETS_DIR);
        ServiceHolder::DataDir() = dir.Path();
        ServiceHolder::BuildSettings() = std::make_shared<BuildSettings>(
            BuildSettings::Load(std::filesystem::path(HEARTBLOOM_ASSETS_DIR) / BuildSettings::FileName));
        ServiceHolder::AdNetwork() = adNetwork;
    }
    ~ShippedPlatform() {
        Forget();
        DataReader::Reset();
    }
    ShippedPlatform(const ShippedPlatform&) = delete;
    ShippedPlatform& operator=(const ShippedPlatform&) = delete;

    static void Forget() {
        ServiceHolder::Reset();
        Scheduler::Reset();
        InterfaceMarkersHolder::ResetInstance();
        InputReceiver::Reciever().clear();  // the tutorial's first step blocks input
    }

    TempDir dir;
    std::shared_ptr<ManualTimeUtils> clock = std::make_shared<ManualTimeUtils>(1'700'000'000'000);
    std::shared_ptr<MemoryPreferencesStore> store = std::make_shared<MemoryPreferencesStore>();
    std::shared_ptr<LocalAdNetwork> adNetwork = std::make_shared<LocalAdNetwork>();
};

}  // namespace hb::testing
