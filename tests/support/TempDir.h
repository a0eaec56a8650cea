#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace hb::testing {

/// A fresh directory under the system temp directory, removed with everything in it when the
/// object dies.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter = 0;
        _path = std::filesystem::temp_directory_path() /
                ("heartbloom-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Writes `text` to `name` inside the directory; returns the file's path.
    std::filesystem::path Write(std::string_view name, std::string_view text) const {
        const std::filesystem::path file = _path / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path _path;
};

}  // namespace hb::testing
