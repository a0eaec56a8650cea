/*
 * Fills the slots of the service holder one after another from the options and the two folders. An
 * exception on the way leaves the slots already set as they are, and the later ones untouched.
 */
#include "app/GamePlatform.h"

#include "initialization/ServiceHolder.h"
#include "localization/Localization.h"
#include "platform/BuildSettings.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalizationTables.h"
#include "platform/SqlitePreferencesStore.h"
#include "platform/TextResources.h"

namespace hb {

std::shared_ptr<LocalAdNetwork> GamePlatform::Install(const CommandLine& options,
                                                      const std::filesystem::path& dataDir,
                                                      const std::filesystem::path& defaultAssets) {
    // The holder's accessors are assigned through, so each such line replaces what the slot held
    // before.
    ServiceHolder::DataDir() = dataDir;
    ServiceHolder::Preferences() = SqlitePreferencesStore::OpenInDirectory(dataDir);
    const std::filesystem::path assets =
        options.AssetsDir ? std::filesystem::path(*options.AssetsDir) : defaultAssets;
    ServiceHolder::Resources() = std::make_shared<TextResources>(assets);
    ServiceHolder::BuildSettings() =
        std::make_shared<BuildSettings>(BuildSettings::Load(assets / BuildSettings::FileName));
    auto adNetwork = std::make_shared<LocalAdNetwork>();
    adNetwork->SetFillRate(options.AdFill.value_or(1));
    ServiceHolder::AdNetwork() = adNetwork;
    Localization::SetTables(
        LocalizationTables::Load(assets / "localization", LocalizationTables::ChooseLanguage(options.Lang)));
    // The holder keeps the same network, so the caller's pointer and the game's refer to one
    // object.
    return adNetwork;
}

}  // namespace hb
