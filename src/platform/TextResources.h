#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

/// The build's text resources: resource "Balance" is the file `<dir>/Balance.json` (or, with
/// another extension, "heart" is `<dir>/heart.svg`).
class TextResources {
public:
    static constexpr std::string_view Extension = ".json";

    explicit TextResources(std::filesystem::path dir, std::string extension = std::string(Extension));

    /// The names of every resource in the folder, sorted; none when the folder is missing.
    std::vector<std::string> Names() const;
    /// The whole text of resource `name`. Throws std::runtime_error naming the file when it
    /// is missing or cannot be read.
    std::string Load(std::string_view name) const;
    /// The file that holds resource `name`, e.g. for messages.
    std::filesystem::path FileOf(std::string_view name) const;
    const std::filesystem::path& Dir() const { return _dir; }

private:
    std::filesystem::path _dir;
    std::string _extension;
};

}  // namespace hb
