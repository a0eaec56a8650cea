#pragma once

#include <concepts>
#include <string_view>
#include <utility>

namespace hb {

/// Logs the exception being handled as an error, "<context> failed: <what()>" for a standard
/// exception and "<context> failed: unknown exception" for anything else. Call it only from
/// inside a catch block.
void LogCaughtException(std::string_view context);

/// Calls `call`; whatever escapes it ends only that call and is logged (see LogCaughtException).
/// `context` is text ("[Scheduler] Scheduled action") or, where it costs something to build, a
/// function giving it, called only on a failure. Returns false when the call failed.
template <class Context, std::invocable Call>
bool GuardedCall(const Context& context, Call&& call) {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        if constexpr (std::invocable<const Context&>) {
            LogCaughtException(context());
        } else {
            LogCaughtException(context);
        }
    }
    return false;
}

}  // namespace hb
