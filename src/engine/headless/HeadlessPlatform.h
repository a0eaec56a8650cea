#pragma once

#include "core/math/Rect.h"
#include "core/math/Vec2.h"
#include "engine/core/IPlatform.h"
#include "engine/core/InputState.h"
#include "engine/core/PlatformEvents.h"
#include "engine/core/TouchState.h"

namespace hb::engine {

/// A platform with no window: a manual clock and input that tests script. Every scripted
/// change is seen by the next Poll (the next frame); press and release flags last that one
/// frame, so a press and a release scripted before the same frame arrive together.
class HeadlessPlatform : public IPlatform {
public:
    explicit HeadlessPlatform(Vec2 windowSize = {540, 960}) : safeArea_{0, 0, windowSize.x, windowSize.y} {}

    void Poll(InputState& input, PlatformEvents& events) override;
    double TimeSeconds() const override { return timeSec_; }
    void WaitForNextFrame(double targetFrameSeconds) override { lastFrameTargetSec_ = targetFrameSeconds; }
    Rect SafeArea() const override { return safeArea_; }

    // --- clock ---
    void AdvanceTime(double seconds) { timeSec_ += seconds; }
    /// Seconds added at every Poll (0: the clock moves only through AdvanceTime).
    void SetStepPerFrame(double seconds) { stepSec_ = seconds; }
    /// What the last frame asked to wait for (1 / target frame rate).
    double LastFrameTargetSeconds() const { return lastFrameTargetSec_; }

    // --- mouse; button 0 left, 1 right, 2 middle ---
    void MoveMouse(Vec2 windowPx) { next_.mousePosition = windowPx; }
    void PressMouse(Vec2 windowPx, int button = 0);
    void ReleaseMouse(Vec2 windowPx, int button = 0);
    /// A press and a release at the same place, in the same frame.
    void ClickMouse(Vec2 windowPx, int button = 0);
    void SetMousePresent(bool present) { next_.mousePresent = present; }
    void Scroll(Vec2 delta) { next_.scrollDelta = next_.scrollDelta + delta; }

    // --- touches ---
    void SetTouchSupported(bool supported) { next_.touchSupported = supported; }
    void TouchDown(int fingerId, Vec2 windowPx);
    void TouchMove(int fingerId, Vec2 windowPx);
    void TouchUp(int fingerId, Vec2 windowPx);

    // --- keys ---
    /// Axis values stay until changed; `pressed` marks a new press this frame.
    void SetAxes(float horizontal, float vertical, bool pressed = true);
    void PressSubmit() { next_.submitPressedThisFrame = true; }
    void PressCancel() { next_.cancelPressedThisFrame = true; }
    void TypeText(const std::string& utf8) { next_.typedText += utf8; }
    void PressBackspace() { next_.backspacePressedThisFrame = true; }

    // --- window and app ---
    void RequestQuit() { nextEvents_.quit = true; }
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    void SetSafeArea(Rect windowRect) { safeArea_ = windowRect; }

private:
    TouchState* FindTouch(int fingerId);
    /// Clears what lasts one frame, once it has been handed out.
    void EndFrame();

    InputState next_;
    PlatformEvents nextEvents_;
    double timeSec_ = 0;
    double stepSec_ = 0;
    double lastFrameTargetSec_ = 0;
    Rect safeArea_;
};

}  // namespace hb::engine
