/*
 * Reads the includes of the sources under a folder and reports those that break the table of
 * layers. IncludeViolations finds a file's layer from its folder, then sends quoted includes to
 * ProjectIncludeProblem and angle includes to OutsideIncludeProblem; both answer with an empty
 * text when the include is allowed. One test expects no reports for the game's own sources, the
 * other builds a small tree with known breaches and expects exactly those.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "build/LayerRules.h"
#include "support/TempDir.h"

namespace hb {
namespace {

namespace fs = std::filesystem;
using testing::kLayerRules;
using testing::LayerRule;

// The character after the prefix must be a slash, so "engine/ui/list" lies in "engine/ui" but
// "engine/uikit" does not. The size is compared first to keep the index within the path.
bool InFolder(std::string_view path, std::string_view folder) {
    return path == folder ||
           (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/');
}

template <class List>
bool Contains(const List& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// The layer holding `folder` (relative to src/), or nullptr.
const LayerRule* LayerOf(std::string_view folder) {
    // The pointer returned is into the table itself, which lets callers compare layers by address.
    // The engine's folders are listed one by one, so "engine/sdl" is found under engine_sdl, while
    // a file directly in "engine" lies in no layer.
    for (const LayerRule& layer : kLayerRules) {
        for (std::string_view own : layer.folders) {
            if (InFolder(folder, own)) {
                return &layer;
            }
        }
    }
    return nullptr;
}

/// Why `file` in `layer` may not include the project header `include`; empty when it may.
std::string ProjectIncludeProblem(const fs::path& srcDir, const LayerRule& layer,
                                  const std::string& include) {
    // Project includes are looked up from src/ and not from the including file's folder, so a
    // header named without its folder is reported even when it lies beside that file.
    if (!fs::is_regular_file(srcDir / include)) {
        return "\"" + include + "\" is no file under src/";
    }
    // Permission does not pass from layer to layer: game may include logic and logic may include
    // platform, yet game may not include platform.
    const LayerRule* target = LayerOf(fs::path(include).parent_path().generic_string());
    if (target == nullptr || target == &layer || Contains(layer.mayInclude, target->name)) {
        return {};  // a header in no layer is reported as a file of its own
    }
    return "\"" + include + "\" is in " + std::string(target->name) + ", which " + std::string(layer.name) +
           " may not include";
}

/// Why a file in `layer` may not include the outside header `include`; empty when it may.
std::string OutsideIncludeProblem(const LayerRule& layer, const std::string& include) {
    // A header that matches no prefix in the table, such as <vector>, is allowed everywhere. For a
    // match, the file's own layer must name the same prefix; the layers it may include do not
    // count. The loop goes on after a match to collect the owners, so <SDL.h> in engine gives
    // "engine_sdl, app".
    std::string owners;
    bool allowed = true;
    for (const LayerRule& other : kLayerRules) {
        for (std::string_view prefix : other.outsideHeaders) {
            if (include.starts_with(prefix)) {
                allowed = Contains(layer.outsideHeaders, prefix);
                owners += owners.empty() ? "" : ", ";
                owners += other.name;
            }
        }
    }
    return allowed ? std::string() : "<" + include + "> is for " + owners + " only";
}

/// Every include under `srcDir` that breaks the layer rules, as "file: problem", in file order.
std::vector<std::string> IncludeViolations(const fs::path& srcDir) {
    // The first group holds the opening quote or bracket, the second the name. Only blanks may
    // stand before the #, which leaves out includes behind a // but still allows "  #  include".
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcDir)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp")) {
            files.push_back(fs::relative(path, srcDir));
        }
    }
    // A directory is walked in no specified order; sorting makes the reports come out the same on
    // every machine, as the exact list in the test below needs.
    std::sort(files.begin(), files.end());
    std::vector<std::string> violations;
    for (const fs::path& file : files) {
        const std::string name = file.generic_string();
        const LayerRule* layer = LayerOf(file.parent_path().generic_string());
        if (layer == nullptr) {
            // Without a layer there are no rules to hold the includes against, so such a file gets
            // this one report and is not read.
            violations.push_back(name + ": lies in no layer");
            continue;
        }
        std::ifstream in(srcDir / file);
        std::smatch match;
        for (std::string line; std::getline(in, line);) {
            // The plain search comes first to spare lines without the word the slower regular
            // expression.
            if (line.find("include") == std::string::npos || !std::regex_search(line, match, includeLine)) {
                continue;
            }
            const std::string include = match[2];
            const std::string problem = match[1] == "\"" ? ProjectIncludeProblem(srcDir, *layer, include)
                                                         : OutsideIncludeProblem(*layer, include);
            if (!problem.empty()) {
                violations.push_back(name + ": " + problem);
            }
        }
    }
    return violations;
}

TEST(LayerIncludes, EverySourceUnderSrcKeepsTheLayerRules) {
    const fs::path srcDir = HEARTBLOOM_SOURCE_DIR;
    // A wrong folder with no sources in it would also give an empty list, so the test first makes
    // sure that it looks at the real tree.
    ASSERT_TRUE(fs::is_directory(srcDir / "core")) << srcDir;
    EXPECT_THAT(IncludeViolations(srcDir), ::testing::IsEmpty());
}

TEST(LayerIncludes, ReportsEachIncludeAcrossTheRules) {
    const testing::TempDir dir;
    const auto write = [&dir](const std::string& name, std::string_view text) {
        fs::create_directories((dir.Path() / name).parent_path());
        dir.Write(name, text);
    };
    write("core/data/Record.h", "#include <vector>\n#include \"core/log/Logger.h\"\n");
    // The oddly spaced include must be found and the commented one ignored, although both would
    // break the rules.
    write("core/log/Logger.h", "  #  include \"engine/core/Scene.h\"\n// #include \"views/View.h\"\n");
    write("engine/core/Scene.h", "#include \"core/data/Record.h\"\n#include <SDL.h>\n");
    write("engine/sdl/Window.cpp",
          "#include <SDL_ttf.h>\n#include \"engine/core/Scene.h\"\n#include \"platform/Store.h\"\n");
    write("platform/Store.h", "#include <sqlite3.h>\n#include \"core/data/Record.h\"\n");
    write("views/View.h",
          "#include \"engine/core/Scene.h\"\n#include \"platform/Store.h\"\n#include <sqlite3.h>\n");
    write("app/Main.cpp", "#include <SDL.h>\n#include \"platform/Store.h\"\n#include \"core/Missing.h\"\n");
    write("extra/Tool.h", "#include \"core/data/Record.h\"\n");

    // Reports follow the sorted file names and, within a file, the order of its lines. <SDL.h> is
    // reported for engine but not for app/Main.cpp, because app names SDL among its outside
    // headers.
    EXPECT_THAT(
        IncludeViolations(dir.Path()),
        ::testing::ElementsAre("app/Main.cpp: \"core/Missing.h\" is no file under src/",
                               "core/log/Logger.h: \"engine/core/Scene.h\" is in engine, which core "
                               "may not include",
                               "engine/core/Scene.h: <SDL.h> is for engine_sdl, app only",
                               "engine/sdl/Window.cpp: \"platform/Store.h\" is in platform, which "
                               "engine_sdl may not include",
                               "extra/Tool.h: lies in no layer",
                               "views/View.h: \"platform/Store.h\" is in platform, which game may not "
                               "include",
                               "views/View.h: <sqlite3.h> is for platform only"));
}

}  // namespace
}  // namespace hb
