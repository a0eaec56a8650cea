/*
 * Pins the order in which the data directory is chosen: the flag, then XDG_DATA_HOME, then HOME. A
 * fake environment lookup replaces the real one, so results do not depend on the machine.
 */
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/DataDirectory.h"

namespace hb {
namespace {

DataDirectory::Environment With(std::map<std::string, std::string> variables) {
    // Captures the map by value, because the lookup outlives this call.
    return [variables](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

TEST(DataDirectory, FlagThenXdgThenHome) {
    const auto env = With({{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}});
    EXPECT_EQ(DataDirectory::Resolve("/flag", env), "/flag");
    EXPECT_EQ(DataDirectory::Resolve(std::nullopt, env), "/xdg/heartbloom");
    // A relative XDG_DATA_HOME is passed over, and below an empty flag counts as none.
    EXPECT_EQ(DataDirectory::Resolve(std::nullopt, With({{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}})),
              "/home/p/.local/share/heartbloom");
    EXPECT_EQ(DataDirectory::Resolve(std::string(), With({{"HOME", "/home/p"}})),
              "/home/p/.local/share/heartbloom");
    EXPECT_THROW(DataDirectory::Resolve(std::nullopt, With({})), std::runtime_error);
}

}  // namespace
}  // namespace hb
