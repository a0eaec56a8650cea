#pragma once

#include <string_view>
#include <vector>

namespace hb::testing {

/// One layer of src/: the folders that make it, the other layers its files may include, and
/// the outside headers (angle includes starting with one of these names) that it may use. An
/// outside header that any layer names here is kept to the layers that name it.
struct LayerRule {
    std::string_view name;
    std::vector<std::string_view> folders;
    std::vector<std::string_view> mayInclude;
    std::vector<std::string_view> outsideHeaders;
};

// clang-format off
inline const std::vector<LayerRule> kLayerRules = {
    // layer, its folders, the layers it may include, its outside headers
    {"core", {"core"}, {}, {}},
    {"platform", {"platform"}, {"core"}, {"sqlite3"}},
    {"logic", {"utils", "services", "statistic", "localization", "settings", "initialization"}, {"core", "platform"}, {}},
    {"engine", {"engine/core", "engine/anim", "engine/events", "engine/layout", "engine/ui", "engine/utils", "engine/world", "engine/headless"}, {"core"}, {}},
    {"engine_sdl", {"engine/sdl"}, {"core", "engine"}, {"SDL", "fontconfig"}},
    {"game", {"input", "views", "effects", "scene", "ui"}, {"core", "logic", "engine"}, {}},
    {"app", {"app"}, {"core", "platform", "logic", "engine", "engine_sdl", "game", "tools"}, {"SDL"}},
    {"tools", {"tools"}, {"core", "platform", "logic", "engine", "game", "app"}, {}},
};
// clang-format on

}  // namespace hb::testing
