/*
 * Holds the lock through an open file descriptor from construction to destruction; _fd stays -1
 * when the file could not be opened.
 */
#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/log/Logger.h"

namespace hb {

InstanceLock::InstanceLock(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path file = dataDirectory / FileName;
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and with it the
    // lock.
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0 && (errno == EROFS || errno == EACCES)) {
        _fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);  // a lock needs no write access
    }
    if (_fd < 0) {
        Logger::Warning("[Lock] cannot open " + file.string() + " (" + std::strerror(errno) +
                        "); another copy of the game is not kept out");
        return;
    }
    // LOCK_NB makes a held lock fail at once instead of waiting.
    if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    // Saved first, since close may overwrite errno.
    const int error = errno;
    ::close(_fd);
    _fd = -1;
    if (error == EWOULDBLOCK) {
        throw std::runtime_error("another Heartbloom is running with " + dataDirectory.string());
    }
    throw std::runtime_error("cannot lock " + file.string() + ": " + std::strerror(error));
}

InstanceLock::~InstanceLock() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}

}  // namespace hb
