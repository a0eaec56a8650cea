#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hb {

/// The lines of a text file; none when it does not exist.
inline std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace hb
