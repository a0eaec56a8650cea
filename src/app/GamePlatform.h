#pragma once

#include <filesystem>
#include <memory>

#include "app/CommandLine.h"

namespace hb {

class LocalAdNetwork;

/// The platform pieces of `ServiceHolder` that every way of running the game shares: the data
/// directory and its preferences store, the game data folder with its text resources, build
/// settings and translation tables, and the local ad network (filling --ad-fill of its
/// requests). The clock and the click speed-up module depend on how the game runs and are set
/// by the caller.
class GamePlatform {
public:
    /// `dataDir`: the resolved data directory (`DataDirectory::Resolve`); `defaultAssets`: the
    /// game data folder when --assets is not given. Returns the ad network, whose events the main
    /// loop delivers once a frame. Throws with a message naming the directory, file or setting at
    /// fault.
    static std::shared_ptr<LocalAdNetwork> Install(const CommandLine& options,
                                                   const std::filesystem::path& dataDir,
                                                   const std::filesystem::path& defaultAssets);
};

}  // namespace hb
