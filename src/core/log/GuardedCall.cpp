/*
 * Turns the exception being handled into one error line for Logger.
 */
#include "core/log/GuardedCall.h"

#include <exception>
#include <string>

#include "core/log/Logger.h"

namespace hb {

void LogCaughtException(std::string_view context) {
    std::string line(context);
    line += " failed: ";
    try {
        // A bare rethrow with no exception in flight would call std::terminate.
        throw;
    } catch (const std::exception& error) {
        line += error.what();
    } catch (...) {
        line += "unknown exception";
    }
    Logger::Error(line);
}

}  // namespace hb
