#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "core/log/Logger.h"
#include "platform/LogFile.h"

namespace hb {

/// Where a game run's log goes while the object lives: every line to the log file in the data
/// directory and, when `verbose`, to `err` as well. Restores the previous sink when it dies.
class GameLog {
public:
    /// Throws std::runtime_error when the log file cannot be opened.
    GameLog(const std::filesystem::path& dataDir, bool verbose, std::ostream& err);
    ~GameLog();
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;

private:
    void Write(LogLevel level, std::string_view line);

    LogFile _file;
    bool _verbose;
    std::ostream& _err;
    Logger::Sink _previous;
};

}  // namespace hb
