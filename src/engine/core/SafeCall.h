#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/log/GuardedCall.h"

namespace hb::engine {

/// A guarded call (see GuardedCall) of an object's callback: a failure is logged as
/// "[Engine] <what> of '<objectName>' failed: <message>" and ends only that call. Returns false
/// when it failed.
template <class Callback>
bool SafeCall(std::string_view what, std::string_view objectName, Callback&& callback) {
    const auto context = [what, objectName] {
        std::string text = "[Engine] ";
        text.append(what).append(" of '").append(objectName).append("'");
        return text;
    };
    return GuardedCall(context, std::forward<Callback>(callback));
}

}  // namespace hb::engine
