#pragma once

#include <filesystem>

namespace hb {

/// A new folder for a simulated game's save and local files, removed with everything in it. It
/// lies in memory (/dev/shm) where the system has such a folder, so that the game's many saves
/// cost no disk writes, otherwise under the system's temporary folder.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace hb
