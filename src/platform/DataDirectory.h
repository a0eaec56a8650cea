#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace hb {

/// Where the save and the other local files live.
class DataDirectory {
public:
    /// Looks up an environment variable; none when unset.
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    /// The --data-dir value when given, else $XDG_DATA_HOME/heartbloom (an absolute path only),
    /// else $HOME/.local/share/heartbloom. Throws std::runtime_error when none is known.
    static std::filesystem::path Resolve(const std::optional<std::string>& dataDirFlag,
                                         const Environment& environment = SystemEnvironment);

    static std::optional<std::string> SystemEnvironment(const char* name);
};

}  // namespace hb
