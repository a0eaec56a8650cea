#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hb {

/// Whole text files. A file is replaced through a temporary file of a unique name beside it,
/// renamed over the old one once written: a reader, a second copy of the game or a crash meets
/// the old text or the new one, never a part.
class TextFile {
public:
    /// Throws std::runtime_error "cannot read FILE: why".
    static std::string Read(const std::filesystem::path& file);
    /// Throws std::runtime_error "cannot write FILE: why"; the old file is then unchanged.
    static void Replace(const std::filesystem::path& file, std::string_view text);
};

}  // namespace hb
