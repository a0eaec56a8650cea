#pragma once

#include <filesystem>

namespace hb {

/// Keeps other copies of the game out of a data directory while it lives: an exclusive lock on
/// the file `FileName` in the directory, which the system drops when the process ends, however
/// it ends.
class InstanceLock {
public:
    static constexpr const char* FileName = "heartbloom.lock";

    /// Throws std::runtime_error "another Heartbloom is running with DIR" when another copy holds
    /// the directory. A lock file that cannot be opened (a read-only directory without one) is
    /// a warning: the directory is then used unlocked.
    explicit InstanceLock(const std::filesystem::path& dataDirectory);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    int _fd = -1;
};

}  // namespace hb
