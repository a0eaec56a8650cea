#pragma once

#include <functional>

#include "engine/anim/Animator.h"

namespace hb {

/// The state machine layout of an animated screen, driven by its "IsShown" parameter:
///   Hidden (default) -> Showing while IsShown; Showing -> Shown at the end of the show motion,
///   or -> Hiding once IsShown is cleared; Shown -> Hiding once cleared; Hiding -> Hidden at the
///   end of the hide motion.
/// Shown reports the screen shown when entered, Hiding reports it hidden when left (ScreenCall).
/// A motion is called with the normalized time 0..1 of its state; none leaves the look alone.
class ScreenStates {
public:
    static constexpr const char* Hidden = "Hidden";
    static constexpr const char* Showing = "Showing";
    static constexpr const char* Shown = "Shown";
    static constexpr const char* Hiding = "Hiding";

    /// Adds the parameter, the states and the transitions to an empty state machine.
    static void AddTo(engine::Animator& animator, float showSec, float hideSec,
                      std::function<void(float)> showMotion = nullptr,
                      std::function<void(float)> hideMotion = nullptr);
};

}  // namespace hb
