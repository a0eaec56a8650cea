/*
 * Drives the scene, routines, tweens, layout and drawing from one clock and one set of platform
 * events per frame. HandleEvents and AdvanceClock refresh the shared input and time first, and the
 * later steps of RunFrame read them. A quit request only raises a flag, so the current frame still
 * runs to its end before RunFrame returns false. SendQuit is reached from both RunFrame and the
 * destructor, and its own flag keeps the messages to one round.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "core/math/Vec2.h"
#include "engine/core/DrawContext.h"
#include "engine/core/SafeCall.h"

namespace hb::engine {

Engine::Engine(EngineBackends backends) : backends_(backends) {
    startSeconds_ = backends_.platform.TimeSeconds();
    lastSeconds_ = startSeconds_;
    canvas_.SetWindowSize(backends_.renderer.WindowSize());
    camera_.SetViewport(canvas_.Viewport());
    if (backends_.audio != nullptr) {
        masterVolume_ = backends_.audio->MasterVolume();
    }
}

// The body runs before the members are destroyed, so the scene can still deliver the messages.
Engine::~Engine() { SendQuit(); }

void Engine::SendQuit() {
    if (quitSent_) {
        return;
    }
    // Set before any message goes out, so a nested call returns at once.
    quitSent_ = true;
    // An ending game goes to the background first, as an app does before its end: what is kept
    // on a pause (the moment play stopped) is kept on the way out too.
    if (!paused_) {
        paused_ = true;
        scene_.SendPause(true);
    }
    scene_.SendQuit();
}

bool Engine::RunFrame() {
    ++time_.frameCount;
    HandleEvents();
    AdvanceClock();
    // Taken before the new window size is applied, so the two viewports can be compared.
    const Rect viewport = canvas_.Viewport();
    canvas_.SetWindowSize(backends_.renderer.WindowSize());
    camera_.SetViewport(canvas_.Viewport());
    const bool windowChanged = canvas_.Viewport() != viewport;
    if (windowChanged) {
        scene_.MarkAllTransformsChanged();  // window transforms hang on the viewport
    }
    restPacer_.Frame(input_, windowChanged, time_.unscaledDeltaTime);

    scene_.RunStarts();
    RunFixedSteps();
    if (eventProcessor_) {
        SafeCall("Event processing", "Engine", eventProcessor_);
    }
    scene_.RunUpdate(time_.deltaTime);
    routines_.RunFrame();
    tweens_.Update(time_.deltaTime, time_.unscaledDeltaTime);
    scene_.RunLateUpdate();

    DrawFrame();
    routines_.RunEndOfFrame();
    RunAfterFrameWork();
    // Checked after the after-frame work, so a Quit() called there still takes effect in this
    // frame.
    if (quitRequested_) {
        SendQuit();
    }
    scene_.CollectGarbage();
    backends_.platform.WaitForNextFrame(1.0 / FrameRate());
    return !quitRequested_;
}

void Engine::Run(std::int64_t maxFrames) {
    for (std::int64_t frame = 0; maxFrames <= 0 || frame < maxFrames; ++frame) {
        if (!RunFrame()) {
            return;
        }
    }
}

void Engine::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.f, 1.f);
    if (backends_.audio != nullptr) {
        backends_.audio->SetMasterVolume(masterVolume_);
    }
}

Rect Engine::SafeAreaOnCanvas() const {
    const Rect window = SafeArea();
    const Vec2 canvas = canvas_.CanvasSize();
    // Window y goes down and canvas y goes up, so the window's top left corner gives the canvas
    // top and its bottom right corner gives the canvas bottom.
    const Vec2 topLeft = canvas_.WindowToCanvas({window.x, window.y});
    const Vec2 bottomRight = canvas_.WindowToCanvas({window.x + window.width, window.y + window.height});
    // Only the part on the canvas: the bars hold nothing.
    const float left = std::clamp(topLeft.x, 0.f, canvas.x);
    const float right = std::clamp(bottomRight.x, 0.f, canvas.x);
    const float bottom = std::clamp(bottomRight.y, 0.f, canvas.y);
    const float top = std::clamp(topLeft.y, 0.f, canvas.y);
    return {left, bottom, right - left, top - bottom};
}

void Engine::HandleEvents() {
    events_ = {};
    backends_.platform.Poll(input_, events_);
    if (events_.quit) {
        quitRequested_ = true;
    }
    // Only a real change is passed on; an event repeating the current state sends nothing.
    if (events_.focusChanged && events_.hasFocus != hasFocus_) {
        hasFocus_ = events_.hasFocus;
        scene_.SendFocus(hasFocus_);
    }
    if (events_.pauseChanged && events_.paused != paused_) {
        paused_ = events_.paused;
        scene_.SendPause(paused_);
    }
}

void Engine::AdvanceClock() {
    const double now = backends_.platform.TimeSeconds();
    // A clock that steps backwards counts as no time passed, so the deltas stay at 0 or above.
    time_.unscaledDeltaTime = static_cast<float>(std::max(0.0, now - lastSeconds_));
    lastSeconds_ = now;
    time_.unscaledTime = now - startSeconds_;
    // The cap applies before the scale: a 2 s stall at scale 0.5 and the default cap of 1/3 s
    // gives about 0.167 s.
    time_.deltaTime = std::min(time_.unscaledDeltaTime, time_.maxDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
}

void Engine::RunFixedSteps() {
    // Time short of a full step carries over: from an empty accumulator, a 0.05 s frame runs two
    // 0.02 s steps and leaves 0.01 s for the next frame.
    fixedAccumulator_ += time_.deltaTime;
    // A small allowance keeps 0.02 s frames at one step despite float rounding.
    while (fixedAccumulator_ + 1e-6 >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        scene_.RunFixedUpdate(time_.fixedDeltaTime);
    }
}

void Engine::RunAfterFrameWork() {
    // Swapping also means that work calling RunAfterFrame appends to the other vector, so the
    // loop's iterators stay valid.
    afterFrameRunning_.swap(afterFrame_);  // work added now waits for the next frame
    for (auto& work : afterFrameRunning_) {
        SafeCall("After-frame work", "Engine", work);
    }
    afterFrameRunning_.clear();
}

void Engine::DrawFrame() {
    // Layout comes first because drawing reads the rectangles and transforms it may change.
    layouts_.Run();
    drawList_.Clear();
    DrawContext context(drawList_, textures_, backends_.textMeasurer);
    drawPass_.Draw(scene_, canvas_, camera_, context);
    backends_.renderer.Render(drawList_, textures_);
}

}  // namespace hb::engine
