/*
 * Joins what failed, the object's name and the message into one "[Engine]" line and logs it as an
 * error.
 */
#include "engine/core/SafeCall.h"

#include <string>

#include "core/log/Logger.h"

namespace hb::engine {

void LogCallbackFailure(std::string_view what, std::string_view objectName, std::string_view message) {
    std::string line = "[Engine] ";
    line.append(what).append(" of '").append(objectName).append("' failed: ").append(message);
    Logger::Error(line);
}

}  // namespace hb::engine
