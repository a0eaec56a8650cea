/*
 * Copies the save between the data directory and a file, in the direction the options ask for. Run
 * installs the platform and loads the balance, then calls Export or Import. Both pass the text
 * through the same check before they write, and report a refusal by throwing; Run turns that into
 * a message and an exit status.
 */
#include "app/SaveTransfer.h"

#include <ostream>
#include <stdexcept>
#include <utility>

#include "app/GamePlatform.h"
#include "core/data/DataReader.h"
#include "core/data/SaveImport.h"
#include "core/data/StateStorage.h"
#include "initialization/LoadBalanceTask.h"
#include "initialization/ServiceHolder.h"
#include "platform/DataDirectory.h"
#include "platform/TextFile.h"

namespace hb {

SaveTransfer::SaveTransfer(const CommandLine& options, std::filesystem::path defaultAssets, std::ostream& out,
                           std::ostream& err)
    : _options(options), _defaultAssets(std::move(defaultAssets)), _out(out), _err(err) {}

// The services stay in ServiceHolder after Run returns, so they are released here.
SaveTransfer::~SaveTransfer() { ServiceHolder::Reset(); }

int SaveTransfer::Run() {
    try {
        GamePlatform::Install(_options, DataDirectory::Resolve(_options.DataDir), _defaultAssets);
        // Must come before either direction, as the check of a save reads the balance.
        LoadBalanceTask().Start();
        if (_options.Export) {
            Export(*_options.Export);
        } else {
            // With neither option set, value() throws, and the handler below reports it like any
            // other failure.
            Import(_options.Import.value());
        }
    } catch (const std::exception& error) {
        _err << "heartbloom: " << error.what() << "\n";
        return CommandLine::UsageExitCode;
    }
    return 0;
}

void SaveTransfer::Export(const std::filesystem::path& file) {
    const std::string dataDir = ServiceHolder::DataDir().string();
    const std::optional<std::string> text = ServiceHolder::Preferences()->Get(DataReader::STATE_KEY);
    if (!text) {
        throw std::runtime_error("there is no save to export in " + dataDir);
    }
    // Checked before the file is touched, so that a refused save leaves an existing export as it
    // was.
    if (const auto problem = SaveImport::Problem(*text, DataReader::STATE_KEY, *ServiceHolder::Balance(),
                                                 StateStorage::SystemNowMs())) {
        throw std::runtime_error("the save in " + dataDir + " cannot be exported: " + *problem);
    }
    // The stored text goes out unchanged, not parsed and written anew.
    TextFile::Replace(file, *text);
    _out << "heartbloom: the save of " << dataDir << " is exported to " << file.string() << "\n";
}

void SaveTransfer::Import(const std::filesystem::path& file) {
    const std::string text = TextFile::Read(file);
    if (const auto problem = SaveImport::Problem(text, file.string(), *ServiceHolder::Balance(),
                                                 StateStorage::SystemNowMs())) {
        throw std::runtime_error("cannot import " + *problem + "; the save is unchanged");
    }
    // The storage takes the clock function itself, while the check above takes its present value.
    // The result tells whether there was an earlier save to back up.
    const bool replaced =
        StateStorage(*ServiceHolder::Preferences(), StateStorage::SystemNowMs).Replace(text);
    _out << "heartbloom: " << file.string() << " is imported into " << ServiceHolder::DataDir().string()
         << (replaced ? "; the replaced save is kept as a backup" : "") << "\n";
}

}  // namespace hb
