/*
 * Creates a separately named folder and deletes it with its contents on destruction.
 */
#include "tools/ScratchFolder.h"

#include <atomic>
#include <chrono>
#include <string>

namespace hb {

ScratchFolder::ScratchFolder() {
    static std::atomic<int> counter = 0;
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    const std::filesystem::path parent =
        std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // The counter keeps names apart when two folders of one process get the same clock stamp.
    _path = parent / ("heartbloom-simulate-" + std::to_string(stamp) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error-code overload keeps a failed removal from throwing in the destructor.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace hb
