#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/math/Rect.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Camera.h"
#include "engine/core/CanvasScaler.h"
#include "engine/core/DrawList.h"
#include "engine/core/DrawPass.h"
#include "engine/core/FrameTime.h"
#include "engine/core/IAudioDevice.h"
#include "engine/core/IHapticsDevice.h"
#include "engine/core/IPlatform.h"
#include "engine/core/IRenderer.h"
#include "engine/core/ITextMeasurer.h"
#include "engine/core/InputState.h"
#include "engine/core/PlatformEvents.h"
#include "engine/core/RestPacer.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/SpaceConverter.h"
#include "engine/core/TextureRegistry.h"
#include "engine/layout/LayoutPass.h"

namespace hb::engine {

/// The backends an Engine runs on. Audio and haptics are optional (nullptr: none).
struct EngineBackends {
    IPlatform& platform;
    IRenderer& renderer;
    const ITextMeasurer& textMeasurer;
    IAudioDevice* audio = nullptr;
    IHapticsDevice* haptics = nullptr;
};

/// The frame loop. One RunFrame:
///  1. polls input and window events (focus and pause go to every component);
///  2. advances the clock: deltaTime is the real time since the last frame, at most
///     maxDeltaTime, times the time scale;
///  3. Start of newly enabled components, then FixedUpdate in steps of 0.02 s of scaled time;
///  4. the event processor (the event system), then Update, routines, tweens, LateUpdate;
///  5. lays out what changed (LayoutPass), draws the scene into the draw list and renders it;
///  6. end-of-frame routines, then the after-frame work; once quitting was asked for (or when
///     the engine goes), OnApplicationQuit reaches every component, once; then frees destroyed
///     objects;
///  7. waits for the target frame rate.
class Engine {
public:
    explicit Engine(EngineBackends backends);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame; false once quitting was asked for (by the window or Quit()).
    bool RunFrame();
    /// Runs frames until quitting, or `maxFrames` frames when it is above 0.
    void Run(std::int64_t maxFrames = 0);
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    Scene& GetScene() { return scene_; }
    RoutineRunner& Routines() { return routines_; }
    TweenManager& Tweens() { return tweens_; }
    LayoutPass& Layouts() { return layouts_; }
    TextureRegistry& Textures() { return textures_; }
    Camera& MainCamera() { return camera_; }
    const CanvasScaler& Canvas() const { return canvas_; }
    /// Conversions between window, canvas and world points for this frame's window.
    SpaceConverter Spaces() const { return {canvas_, camera_}; }
    const FrameTime& Time() const { return time_; }
    const InputState& Input() const { return input_; }
    const DrawList& LastDrawList() const { return drawList_; }

    IPlatform& Platform() const { return backends_.platform; }
    IRenderer& Renderer() const { return backends_.renderer; }
    const ITextMeasurer& TextMeasurer() const { return backends_.textMeasurer; }
    IAudioDevice* Audio() const { return backends_.audio; }
    IHapticsDevice* Haptics() const { return backends_.haptics; }

    /// The colour of the bars around the letterboxed canvas (what no object covers).
    void SetClearColor(Color color) { drawList_.clearColor = color; }
    /// 0 pauses scaled time (deltaTime, WaitSeconds, tweens on scaled time).
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    /// Frames per second the loop waits for; 60 unless set. Values below 1 count as 1.
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps < 1 ? 1 : fps; }
    int TargetFrameRate() const { return targetFrameRate_; }
    /// After `afterSec` seconds without input the loop waits for `fps` frames a second instead
    /// (0: never); any input brings the target rate back.
    void SetRestFrameRate(int fps, double afterSec) { restPacer_.Set(fps, afterSec); }
    /// The rate the loop waits for now: the target rate, or the rest rate once at rest.
    int FrameRate() const { return restPacer_.FrameRate(targetFrameRate_); }
    /// 0..1 over every sound; kept when there is no audio device.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }
    /// The part of the window that nothing covers (notches, bars), in window pixels.
    Rect SafeArea() const { return backends_.platform.SafeArea(); }
    /// The same in canvas units (y up).
    Rect SafeAreaOnCanvas() const;
    bool HasFocus() const { return hasFocus_; }
    bool IsPaused() const { return paused_; }

    /// Runs once a frame after the Start pass and before Update: the event system's input
    /// processing. One processor; a new one replaces the old.
    void SetEventProcessor(std::function<void()> process) { eventProcessor_ = std::move(process); }
    /// Runs `work` once at the end of this frame (or of the next, when called after this
    /// frame's after-frame work began).
    void RunAfterFrame(std::function<void()> work) { afterFrame_.push_back(std::move(work)); }

private:
    void HandleEvents();
    void AdvanceClock();
    void RunFixedSteps();
    void RunAfterFrameWork();
    void DrawFrame();
    void SendQuit();

    EngineBackends backends_;
    FrameTime time_;
    // Routines, tweens and layouts outlive the scene: destroying it stops the routines of its
    // objects and takes its layout controllers out of the pass.
    RoutineRunner routines_{time_};
    TweenManager tweens_;
    LayoutPass layouts_;
    Scene scene_{*this};
    TextureRegistry textures_;
    Camera camera_;
    CanvasScaler canvas_;
    InputState input_;
    PlatformEvents events_;
    DrawList drawList_;
    DrawPass drawPass_;
    std::function<void()> eventProcessor_;
    std::vector<std::function<void()>> afterFrame_;
    std::vector<std::function<void()>> afterFrameRunning_;
    double startSeconds_ = 0;
    double lastSeconds_ = 0;
    double fixedAccumulator_ = 0;
    int targetFrameRate_ = 60;
    RestPacer restPacer_;
    float masterVolume_ = 1;
    bool hasFocus_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool quitSent_ = false;
};

}  // namespace hb::engine
