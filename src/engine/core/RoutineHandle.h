#pragma once

#include <cstdint>

namespace hb::engine {

/// Names a started routine so that it can be stopped; 0 is none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace hb::engine
