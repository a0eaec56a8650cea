#pragma once

namespace hb::engine {

/// Stores `value` in `field`; true when that changed it (so the caller marks what depends on it).
template <class T>
bool SetIfChanged(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

}  // namespace hb::engine
