#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/math/Rect.h"
#include "engine/core/FrameLimiter.h"
#include "engine/core/IPlatform.h"
#include "engine/core/InputState.h"
#include "engine/core/PlatformEvents.h"

struct SDL_Window;
union SDL_Event;

namespace hb::engine {

/// The SDL window and the input and app events it receives. Touch and mouse arrive apart (SDL's
/// mouse-from-touch and touch-from-mouse copies are switched off), fingers get the lowest free
/// id, like fingers on a phone. Minimising or going to the background pauses; focus follows
/// the window's keyboard focus. Positions are in the window's pixels (its drawable size, which
/// on a high-DPI screen is larger than its size in points).
class SdlPlatform : public IPlatform {
public:
    struct Settings {
        std::string title = "Heartbloom";
        int width = 540;  // half the 1080x1920 reference canvas
        int height = 960;
        bool hidden = false;
        bool resizable = true;
        /// When above 0, time advances exactly this much per Poll and frames never wait: the
        /// same frames on every run (screenshots).
        double fixedStepSec = 0;
    };

    /// Throws std::runtime_error when SDL has no video or no window.
    explicit SdlPlatform(const Settings& settings);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void Poll(InputState& input, PlatformEvents& events) override;
    double TimeSeconds() const override;
    /// Sleeps until the next frame is due (FrameLimiter), never spinning.
    void WaitForNextFrame(double targetFrameSeconds) override;
    Rect SafeArea() const override;
    /// Whether the renderer's present waits for the display's refresh (SdlRenderer::Vsync()).
    void SetVsync(bool vsync) { limiter_.SetVsync(vsync); }

    SDL_Window* Window() const { return window_; }

private:
    struct Finger {
        std::int64_t sdlId = 0;
        int fingerId = 0;
    };

    void Handle(const SDL_Event& event, InputState& input, PlatformEvents& events);
    void HandleWindowEvent(const SDL_Event& event, PlatformEvents& events);
    void HandleKey(const SDL_Event& event, InputState& input);
    void HandleFinger(const SDL_Event& event, InputState& input);
    void SetPaused(bool paused, PlatformEvents& events);
    void SetFocus(bool focus, PlatformEvents& events);
    int AssignFingerId(std::int64_t sdlId);
    Vec2 PixelsPerPoint() const;
    Vec2 ToPixels(int x, int y) const {
        return {static_cast<float>(x) * pixelsPerPoint_.x, static_cast<float>(y) * pixelsPerPoint_.y};
    }

    SDL_Window* window_ = nullptr;
    std::uint32_t windowId_ = 0;
    bool mousePresent_ = true;
    bool hasFocus_ = true;
    bool paused_ = false;
    bool left_ = false;  // arrow keys held
    bool right_ = false;
    bool up_ = false;
    bool down_ = false;
    std::vector<Finger> fingers_;  // fingers down now
    Vec2 pixelsPerPoint_{1, 1};
    double fixedStepSec_ = 0;
    long long polls_ = 0;
    std::uint64_t counterStart_ = 0;
    FrameLimiter limiter_;
};

}  // namespace hb::engine
