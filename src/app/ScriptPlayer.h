#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/GameScript.h"
#include "app/GameWindow.h"
#include "core/math/Vec2.h"

namespace hb {

/// Plays an input script in the game window, frame by frame on the window's fixed step (60 frames
/// a second of game time). Taps, holds and swipes go in as one finger through SDL's event queue,
/// as on a phone; a marker is aimed at through the middle of its rectangle as the action starts;
/// an object through the middle of its rectangle on the window; a screenshot saves the frame
/// after the actions before it.
class ScriptPlayer {
public:
    static constexpr int FramesPerSecond = 60;

    /// `beforeFrame` runs before every frame (the ad network's events). `window` must outlive it.
    ScriptPlayer(GameWindow& window, std::function<void()> beforeFrame)
        : _window(window), _beforeFrame(std::move(beforeFrame)) {}

    /// Plays `actions`. Returns why a screenshot was not saved, if one was not; throws
    /// GameScriptError naming the line of a marker that is not on show. Stops early, without
    /// error, when the window closes.
    std::string Play(const std::vector<ScriptAction>& actions);

private:
    /// One frame; false once the window closed.
    bool Frame();
    /// Frames for `seconds` of game time, at least `least`; `each` runs before each frame with the
    /// share of the time gone (0..1].
    bool Frames(double seconds, int least, const std::function<void(float)>& each = nullptr);
    /// Puts a finger event at a canvas point into SDL's queue.
    void Finger(std::uint32_t type, Vec2 canvas);
    Vec2 MarkerCentre(const ScriptAction& action) const;
    Vec2 ObjectCentre(const ScriptAction& action) const;
    /// The object at `path` when it is there and active; else none.
    const engine::SceneObject* OnShow(const std::string& path) const;
    /// Frames until the action's object is on show; throws GameScriptError when the time is up.
    void WaitFor(const ScriptAction& action);
    /// Down at `from`, held `seconds` while it moves to `to`, up at `to`.
    bool Press(Vec2 from, Vec2 to, double seconds);

    GameWindow& _window;
    std::function<void()> _beforeFrame;
    bool _closed = false;
};

}  // namespace hb
