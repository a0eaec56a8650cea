/*
 * Reads a file whole into a string, and replaces one by writing a temporary file, flushing and
 * closing it, and only then renaming it over the target.
 */
#include "platform/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace hb {
namespace {

[[noreturn]] void FailWrite(const std::filesystem::path& file, int error) {
    throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(error));
}

/// Writes all of `text` to `fd` and flushes it to the disk; false with errno set otherwise.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        // One write may take fewer bytes than asked, so the loop drops what was taken and goes on
        // with the rest; a call interrupted by a signal is simply repeated.
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(fd) == 0;
}

}  // namespace

std::string TextFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string() + ": " + std::strerror(errno));
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw std::runtime_error("cannot read " + file.string() + ": " + std::strerror(errno));
    }
    return text.str();
}

void TextFile::Replace(const std::filesystem::path& file, std::string_view text) {
    // mkostemp fills in the six X's in place, so `temporary` then holds the real name. Sharing the
    // target's directory lets the rename swap the name in one step.
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        FailWrite(file, errno);
    }
    // The first error is kept as a number, because close and remove may overwrite errno before it
    // is reported.
    int failure = WriteAll(fd, text) ? 0 : errno;
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure == 0 && std::rename(temporary.c_str(), file.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        std::remove(temporary.c_str());
        FailWrite(file, failure);
    }
}

}  // namespace hb
