#pragma once

namespace hb {

/// The engine's game clock as the logic sees it.
class IGameClock {
public:
    virtual ~IGameClock() = default;

    /// Seconds of game time since the app started.
    virtual float Time() const = 0;
};

}  // namespace hb
