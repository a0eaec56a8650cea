/*
 * Picks the data directory from the first usable source and only builds the path, creating nothing
 * on disk.
 */
#include "platform/DataDirectory.h"

#include <cstdlib>
#include <stdexcept>

namespace hb {

std::filesystem::path DataDirectory::Resolve(const std::optional<std::string>& dataDirFlag,
                                             const Environment& environment) {
    // An empty flag counts as not given.
    if (dataDirFlag && !dataDirFlag->empty()) {
        return *dataDirFlag;
    }
    // Relative XDG paths are invalid and to be ignored.
    const std::optional<std::string> xdg = environment("XDG_DATA_HOME");
    // An empty value is not an absolute path either, so it falls through to HOME like an unset
    // one.
    if (xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / "heartbloom";
    }
    const std::optional<std::string> home = environment("HOME");
    if (home && !home->empty()) {
        return std::filesystem::path(*home) / ".local" / "share" / "heartbloom";
    }
    throw std::runtime_error("No data directory: pass --data-dir DIR or set HOME");
}

std::optional<std::string> DataDirectory::SystemEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // Null has to be caught here, as a std::string cannot be built from it.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace hb
