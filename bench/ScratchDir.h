// A fresh data directory under the system's temporary folder, removed with its contents when the
// object goes.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace bench {

class ScratchDir {
public:
    ScratchDir() {
        static std::atomic<int> made{0};
        path_ = std::filesystem::temp_directory_path() /
                ("heartbloom-bench-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace bench
