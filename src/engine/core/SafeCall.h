#pragma once

#include <exception>
#include <string_view>

namespace hb::engine {

/// Logs "[Engine] <what> of '<objectName>' failed: <message>" as an error.
void LogCallbackFailure(std::string_view what, std::string_view objectName, std::string_view message);

/// Calls `callback`; an error escaping it is logged (see LogCallbackFailure) and ends only that
/// call. Returns false when it failed.
template <class Callback>
bool SafeCall(std::string_view what, std::string_view objectName, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& e) {
        LogCallbackFailure(what, objectName, e.what());
    } catch (...) {
        LogCallbackFailure(what, objectName, "unknown error");
    }
    return false;
}

}  // namespace hb::engine
