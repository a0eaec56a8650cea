/*
 * Turns script actions into SDL finger events and engine frames. Play takes the actions in order;
 * each gesture is reduced to Press, which queues events through Finger and lets Frame run the
 * engine so that they are handled. Points are canvas points until Finger converts them. Once the
 * window closes, _closed stays set: no more frames run, and Play stops after the current action.
 */
#include "app/ScriptPlayer.h"

#include <cmath>

#include <SDL.h>

#include "core/text/DoubleText.h"
#include "engine/core/SceneObject.h"
#include "services/tutorial/InterfaceMarkersHolder.h"

namespace hb {
namespace {

// Every event carries the same finger and touch ids, so that down, motion and up are taken as one
// finger's gesture.
constexpr SDL_FingerID ScriptFinger = 1;
constexpr SDL_TouchID ScriptTouch = 1;

}  // namespace

std::string ScriptPlayer::Play(const std::vector<ScriptAction>& actions) {
    using Kind = ScriptAction::Kind;
    for (const ScriptAction& action : actions) {
        switch (action.kind) {
            case Kind::Tap:
                Press(action.from, action.from, 0);
                break;
            case Kind::TapMarker: {
                // The centre is worked out once, before the finger goes down; a marker that moves
                // later is not followed.
                const Vec2 at = MarkerCentre(action);
                Press(at, at, 0);
                break;
            }
            case Kind::TapObject: {
                const Vec2 at = ObjectCentre(action);
                Press(at, at, 0);
                break;
            }
            case Kind::Hold:
                Press(action.from, action.from, action.seconds);
                break;
            case Kind::HoldMarker: {
                const Vec2 at = MarkerCentre(action);
                Press(at, at, action.seconds);
                break;
            }
            case Kind::Swipe:
                Press(action.from, action.to, action.seconds);
                break;
            case Kind::Wait:
                Frames(action.seconds, 0);
                break;
            case Kind::WaitFor:
                WaitFor(action);
                break;
            case Kind::Screenshot:
                // The request must come before the frame, as it saves the next one drawn. The
                // result is read straight after, while the action's line is still known for the
                // message.
                _window.RequestScreenshot(action.file);
                Frame();
                if (std::string failure = _window.ScreenshotFailure(); !failure.empty()) {
                    return "line " + std::to_string(action.line) + ": " + failure;
                }
                break;
        }
        if (_closed) {
            break;
        }
    }
    return {};
}

bool ScriptPlayer::Frame() {
    if (_closed) {
        return false;
    }
    if (_beforeFrame) {
        _beforeFrame();
    }
    _closed = !_window.GetEngine().RunFrame();
    return !_closed;
}

// Rounds to the nearest whole frame: 0.5 s is 30 frames, with shares from 1/30 up to 1. With 0 s
// and a least of 0 it runs none and returns true.
bool ScriptPlayer::Frames(double seconds, int least, const std::function<void(float)>& each) {
    const long long frames = std::max<long long>(least, std::llround(seconds * FramesPerSecond));
    for (long long frame = 1; frame <= frames; ++frame) {
        if (each) {
            each(static_cast<float>(frame) / static_cast<float>(frames));
        }
        if (!Frame()) {
            return false;
        }
    }
    return true;
}

// Down and up each get a frame of their own, so a tap of 0 s takes two frames and the engine sees
// the press before the release. When the window closes midway, no up event is sent.
bool ScriptPlayer::Press(Vec2 from, Vec2 to, double seconds) {
    Finger(SDL_FINGERDOWN, from);
    if (!Frame()) {
        return false;
    }
    const auto move = [this, from, to](float share) {
        // A hold sends no motion. A swipe from x 100 to x 400 over 0.05 s has 3 frames, with the
        // finger at 200, 300 and 400.
        if (from != to) {
            Finger(SDL_FINGERMOTION, from + (to - from) * share);
        }
    };
    if (!Frames(seconds, 0, move)) {
        return false;
    }
    Finger(SDL_FINGERUP, to);
    return Frame();
}

void ScriptPlayer::Finger(std::uint32_t type, Vec2 canvas) {
    const Vec2 window = _window.GetEngine().Spaces().CanvasToWindow(canvas);
    const Vec2 size = _window.Renderer().WindowSize();
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = ScriptTouch;
    event.tfinger.fingerId = ScriptFinger;
    // SDL gives finger positions as shares of the window: x 100 in a window 400 wide is 0.25. A
    // window without a size gives 0 instead of a division by zero.
    event.tfinger.x = size.x > 0 ? window.x / size.x : 0;
    event.tfinger.y = size.y > 0 ? window.y / size.y : 0;
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.f : 1.f;
    SDL_PushEvent(&event);
}

// A marker at x 0.25 with width 0.5 has its centre at half the canvas width.
Vec2 ScriptPlayer::MarkerCentre(const ScriptAction& action) const {
    const IInterfaceMarker* marker = InterfaceMarkersHolder::Instance().Find(action.marker);
    // A missing marker becomes an empty rectangle, so it meets the same error as a marker without
    // an area.
    const Rect rect = marker != nullptr ? marker->GetRect() : Rect{};
    if (rect.width <= 0 || rect.height <= 0) {
        throw GameScriptError("line " + std::to_string(action.line) + ": no marker \"" + action.marker +
                              "\" is on show");
    }
    // The marker's rectangle is a share of the canvas, from its bottom left.
    return {(rect.x + rect.width / 2) * GameScript::CanvasSize.x,
            (rect.y + rect.height / 2) * GameScript::CanvasSize.y};
}

// An object that is found but not active counts as absent, for waiting and for aiming alike.
const engine::SceneObject* ScriptPlayer::OnShow(const std::string& path) const {
    const engine::SceneObject* object = _window.GetEngine().GetScene().Find(path);
    return object != nullptr && object->ActiveInHierarchy() ? object : nullptr;
}

// Looks before the first frame, so an object already on show costs none. With 0.5 s it looks up to
// 31 times, after 0 to 30 frames, and then throws. A closed window ends the wait without an error.
void ScriptPlayer::WaitFor(const ScriptAction& action) {
    const long long frames = std::llround(action.seconds * FramesPerSecond);
    for (long long frame = 0; !OnShow(action.object); ++frame) {
        if (frame == frames) {
            throw GameScriptError("line " + std::to_string(action.line) + ": \"" + action.object +
                                  "\" did not show within " + DoubleText(action.seconds) + " s");
        }
        if (!Frame()) {
            return;
        }
    }
}

Vec2 ScriptPlayer::ObjectCentre(const ScriptAction& action) const {
    const engine::SceneObject* object = OnShow(action.object);
    if (object == nullptr) {
        throw GameScriptError("line " + std::to_string(action.line) + ": no object \"" + action.object +
                              "\" is on show");
    }
    // The layout gives window units, unlike a marker's shares, so the centre is converted to the
    // canvas point that Press expects.
    const Rect rect = object->Layout().WindowRect();
    return _window.GetEngine().Spaces().WindowToCanvas({rect.x + rect.width / 2, rect.y + rect.height / 2});
}

}  // namespace hb
