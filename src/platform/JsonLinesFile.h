#pragma once

#include <filesystem>
#include <string_view>

namespace hb {

/// A local log file of JSON documents, one a line, only ever appended to.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path file) : _file(std::move(file)) {}

    /// Appends `json` and a line break, creating the file and its directory when needed.
    /// Throws std::runtime_error naming the file when it cannot be written.
    void Append(std::string_view json) const;

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
};

}  // namespace hb
