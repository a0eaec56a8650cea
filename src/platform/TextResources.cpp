#include "platform/TextResources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace hb {

TextResources::TextResources(std::filesystem::path dir) : _dir(std::move(dir)) {}

std::filesystem::path TextResources::FileOf(std::string_view name) const {
    return _dir / (std::string(name) + std::string(Extension));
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
