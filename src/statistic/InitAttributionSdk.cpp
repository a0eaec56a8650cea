/*
 * Brings up the attribution SDK as a start-up task: it makes sure one is installed in AllStats,
 * then sets the key, debug flag and app id before starting it. A missing data directory or missing
 * build settings end StartSdk with an exception that Start catches, so the task still completes.
 */
#include "statistic/InitAttributionSdk.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/log/Logger.h"
#include "initialization/ServiceHolder.h"
#include "platform/AttributionSdk.h"
#include "statistic/AllStats.h"

namespace hb {

void InitAttributionSdk::Start() {
    Logger::Info(std::string("[Attribution] bundle ") + BUNDLE_ID);
    try {
        StartSdk();
    } catch (const std::exception&) {
        // the SDK's affair: analytics never stop the game from starting
    }
    Complete();
}

void InitAttributionSdk::StartSdk() {
    // An SDK installed beforehand is kept, and then no data directory is needed.
    if (AllStats::AttributionSdk() == nullptr) {
        if (ServiceHolder::DataDir().empty()) {
            throw std::logic_error("no data directory");
        }
        AllStats::SetAttributionSdk(std::make_unique<AttributionSdk>(ServiceHolder::DataDir()));
    }
    IAttributionSdk& sdk = *AllStats::AttributionSdk();
    const std::shared_ptr<const BuildSettings>& settings = ServiceHolder::BuildSettings();
    // The SDK is already installed at this point, so it stays in AllStats even when this throws.
    if (!settings) {
        throw std::logic_error("no build settings");
    }
    sdk.SetDeveloperKey(settings->AttributionDevKey);
#ifdef NDEBUG
    sdk.SetIsDebug(false);
#else
    sdk.SetIsDebug(true);
#endif
    sdk.SetAppId(BUNDLE_ID);
    sdk.Start(settings->AttributionDevKey, CallbackObject);
}

}  // namespace hb
