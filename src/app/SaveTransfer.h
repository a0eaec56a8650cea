#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/CommandLine.h"

namespace hb {

/// `heartbloom --export FILE` and `--import FILE`: the save of the data directory as a JSON text
/// file and back. Both hold the directory's lock. An import checks the file whole (SaveImport)
/// before anything changes, and keeps the replaced save as a backup.
class SaveTransfer {
public:
    /// `defaultAssets`: the game data folder when --assets is not given (the balance the check
    /// reads skill caps from).
    SaveTransfer(const CommandLine& options, std::filesystem::path defaultAssets, std::ostream& out,
                 std::ostream& err);
    ~SaveTransfer();

    /// 0 with one line saying what was done; CommandLine::UsageExitCode with the reason when
    /// the file, the save or the data directory cannot be used (the store is then unchanged).
    int Run();

private:
    void Export(const std::filesystem::path& file);
    void Import(const std::filesystem::path& file);

    const CommandLine& _options;
    std::filesystem::path _defaultAssets;
    std::ostream& _out;
    std::ostream& _err;
};

}  // namespace hb
