/*
 * Maps resource names to files in one folder by adding a fixed extension, lists the names found
 * there and loads a file whole.
 */
#include "platform/TextResources.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace hb {

TextResources::TextResources(std::filesystem::path dir, std::string extension)
    : _dir(std::move(dir)), _extension(std::move(extension)) {}

std::vector<std::string> TextResources::Names() const {
    std::vector<std::string> names;
    // Passing an error code turns a missing folder into an empty loop instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_dir, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == _extension) {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified, so sorting makes the list the same on each platform.
    std::sort(names.begin(), names.end());
    return names;
}

std::filesystem::path TextResources::FileOf(std::string_view name) const {
    // The extension, dot included, is appended rather than substituted, so a name with a dot
    // survives: "a.b" gives "a.b.json", which Names() lists as "a.b".
    return _dir / (std::string(name) + _extension);
}

std::string TextResources::Load(std::string_view name) const {
    const std::filesystem::path file = FileOf(name);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot open the resource \"" + std::string(name) + "\"");
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw std::runtime_error(file.string() + ": cannot read the resource \"" + std::string(name) + "\"");
    }
    return text.str();
}

}  // namespace hb
