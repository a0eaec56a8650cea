#pragma once

namespace hb {

/// The skeleton animations every keeper has.
struct AnimationNames {
    static constexpr const char* clickedAction = "action0";
    static constexpr const char* welcomeAction = "action1";
    static constexpr const char* idle = "idle0";
};

}  // namespace hb
