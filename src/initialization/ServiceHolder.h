#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/data/BalanceData.h"
#include "core/data/IPreferencesStore.h"
#include "core/data/PlayerState.h"
#include "core/data/ShopData.h"
#include "platform/BuildSettings.h"
#include "platform/IAdNetwork.h"
#include "platform/TextResources.h"
#include "services/ads/IAdsService.h"
#include "utils/ITimeUtils.h"

namespace hb {

class LogicService;
class NotificationService;
class TempSpeedupModule;
class TutorialExecutor;

/// The services built at start-up, for the init tasks and the few readers that take them
/// directly. A static facade over one instance that `Reset` replaces (tests). The composition
/// root sets the platform pieces (time, preferences, resources, data directory) before the
/// chain runs; the init tasks fill the rest. Every accessor gives the field itself, to read
/// or to set.
class ServiceHolder {
public:
    // Filled by the init tasks.
    static std::shared_ptr<const BalanceData>& Balance() { return Current().balance; }
    /// The state loaded at start-up; after a prestige reset the live one is the logic's.
    static std::shared_ptr<PlayerState>& State() { return Current().state; }
    /// Where the unreadable stored save was kept when start-up had to begin a new state;
    /// empty otherwise.
    static std::string& StateBackupKey() { return Current().stateBackupKey; }
    /// The backup the state was restored from when the stored save could not be read; empty
    /// otherwise.
    static std::string& StateRestoredFrom() { return Current().stateRestoredFrom; }
    static std::shared_ptr<const hb::ShopData>& ShopData() { return Current().shopData; }
    static std::shared_ptr<IAdsService>& Ads() { return Current().ads; }
    static std::shared_ptr<hb::LogicService>& Logic() { return Current().logic; }
    static std::shared_ptr<NotificationService>& Notifications() { return Current().notifications; }
    static std::shared_ptr<TutorialExecutor>& Tutorial() { return Current().tutorial; }

    // Set by the composition root.
    /// The one clock of the game logic; the system clock unless replaced.
    static std::shared_ptr<ITimeUtils>& Time() { return Current().time; }
    static std::shared_ptr<IPreferencesStore>& Preferences() { return Current().preferences; }
    /// The "Balance" and "Shop" documents and the other text resources.
    static std::shared_ptr<const TextResources>& Resources() { return Current().resources; }
    /// Where the save and the other local files live.
    static std::filesystem::path& DataDir() { return Current().dataDir; }
    /// The SDK keys and app ids of the build (`BuildSettings::Load`).
    static std::shared_ptr<const hb::BuildSettings>& BuildSettings() { return Current().buildSettings; }
    /// The ad network the ad service runs on.
    static std::shared_ptr<IAdNetwork>& AdNetwork() { return Current().adNetwork; }

    /// The click speed-up; the logic's generators register with it.
    static std::shared_ptr<hb::TempSpeedupModule>& TempSpeedupModule() { return Current().tempSpeedupModule; }

    /// Forgets everything: a fresh holder with the system clock (tests).
    static void Reset();

private:
    // The platform pieces come first: members die in reverse order, so the services built on
    // them (newest first) go before them.
    struct Services {
        std::shared_ptr<ITimeUtils> time;
        std::shared_ptr<IPreferencesStore> preferences;
        std::shared_ptr<const TextResources> resources;
        std::filesystem::path dataDir;
        std::shared_ptr<const hb::BuildSettings> buildSettings;
        std::shared_ptr<IAdNetwork> adNetwork;
        std::shared_ptr<hb::TempSpeedupModule> tempSpeedupModule;

        std::shared_ptr<const BalanceData> balance;
        std::shared_ptr<PlayerState> state;
        std::string stateBackupKey;
        std::string stateRestoredFrom;
        std::shared_ptr<const hb::ShopData> shopData;
        std::shared_ptr<IAdsService> ads;
        std::shared_ptr<hb::LogicService> logic;
        std::shared_ptr<NotificationService> notifications;
        std::shared_ptr<TutorialExecutor> tutorial;

        Services();
    };

    static Services& Current();
    static std::unique_ptr<Services>& Instance();
};

}  // namespace hb
