/*
 * Owns the window, turns SDL's event queue into one frame's input and app events, and keeps the
 * clock that paces frames. Poll is called once per frame: it resets the per-frame output, drains
 * the queue through Handle and its helpers, and then derives the axes from the arrow keys still
 * held. What must outlast a frame, such as held keys, fingers, focus and pause, lives in members,
 * and the caller's structures are filled from them. With a fixed step the clock counts Polls
 * instead of real time, so time stands still between two Polls.
 */
#include "engine/sdl/SdlPlatform.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "core/math/Vec2.h"
#include "engine/core/TouchState.h"

namespace hb::engine {

namespace {

// SDL numbers the buttons left, middle, right, while the input arrays here use left, right,
// middle. Other buttons give -1, which Handle must reject before indexing.
int MouseButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

bool IsPhone() {
    const char* platform = SDL_GetPlatform();
    return std::strcmp(platform, "Android") == 0 || std::strcmp(platform, "iOS") == 0;
}

// Opposite keys held together cancel out to 0.
float Axis(bool negative, bool positive) { return (positive ? 1.f : 0.f) - (negative ? 1.f : 0.f); }

}  // namespace

SdlPlatform::SdlPlatform(const Settings& settings) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("[Window] SDL video cannot start: ") + SDL_GetError());
    }
    // High-DPI aware: the renderer draws at the drawable size, input is mapped to it.
    Uint32 flags = (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN) | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.width, settings.height, flags);
    if (window_ == nullptr) {
        // The text is copied before the shutdown, which has to happen here because the destructor
        // does not run after a throw.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("[Window] cannot open a " + std::to_string(settings.width) + "x" +
                                 std::to_string(settings.height) + " window: " + reason);
    }
    windowId_ = SDL_GetWindowID(window_);
    mousePresent_ = !IsPhone();
    fixedStepSec_ = settings.fixedStepSec;
    counterStart_ = SDL_GetPerformanceCounter();
}

SdlPlatform::~SdlPlatform() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlPlatform::PixelsPerPoint() const {
    int points = 0;
    int pointsHigh = 0;
    int pixels = 0;
    int pixelsHigh = 0;
    SDL_GetWindowSize(window_, &points, &pointsHigh);
    SDL_GetWindowSizeInPixels(window_, &pixels, &pixelsHigh);
    // A window 540 points wide with 1080 pixels gives 2. A side reported as 0 gives 1, which
    // avoids a division by zero.
    return {points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.f,
            pointsHigh > 0 ? static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh) : 1.f};
}

void SdlPlatform::Poll(InputState& input, PlatformEvents& events) {
    ++polls_;
    // Refreshed before any event is handled, because ToPixels scales mouse positions with it and
    // the ratio can change when the window moves to another screen.
    pixelsPerPoint_ = PixelsPerPoint();
    input.ClearFrameEvents();
    input.mousePresent = mousePresent_;
    input.touchSupported = !mousePresent_ || SDL_GetNumTouchDevices() > 0;
    events = PlatformEvents{};
    // The fresh events start from the remembered state, so focus and pause are right even in a
    // frame where neither changes.
    events.hasFocus = hasFocus_;
    events.paused = paused_;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event, input, events);
    }
    // Taken after the queue is empty, so the axes show the keys as they stand at the end of the
    // frame. Up is positive.
    input.horizontalAxis = Axis(left_, right_);
    input.verticalAxis = Axis(down_, up_);
}

void SdlPlatform::Handle(const SDL_Event& event, InputState& input, PlatformEvents& events) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            events.quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true, events);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false, events);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event, events);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.mousePosition = ToPixels(event.motion.x, event.motion.y);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = MouseButtonIndex(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) {
                break;
            }
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            input.mousePosition = ToPixels(event.button.x, event.button.y);
            // A press and release within one Poll leave mouseDown false but set both frame flags,
            // so a quick click is not lost.
            input.mouseDown[button] = down;
            (down ? input.mousePressedThisFrame : input.mouseReleasedThisFrame)[button] = true;
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // SDL reports a flipped wheel with its sign reversed; this turns it back. Several
                // wheel events in one frame add up.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                input.scrollDelta =
                    input.scrollDelta + Vec2{event.wheel.preciseX, event.wheel.preciseY} * flip;
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event, input);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event, input);
            break;
        case SDL_TEXTINPUT:
            // Appended, since several text events can arrive in one Poll.
            input.typedText += event.text.text;
            break;
        default:
            break;
    }
}

void SdlPlatform::HandleWindowEvent(const SDL_Event& event, PlatformEvents& events) {
    if (event.window.windowID != windowId_) {
        return;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocus(true, events);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocus(false, events);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true, events);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            SetPaused(false, events);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            events.quit = true;
            break;
        default:
            break;
    }
}

void SdlPlatform::HandleKey(const SDL_Event& event, InputState& input) {
    const bool down = event.type == SDL_KEYDOWN;
    // Key repeat sends further key-downs while a key is held; only the first counts as a press.
    const bool firstPress = down && event.key.repeat == 0;
    switch (event.key.keysym.sym) {
        case SDLK_LEFT:
            left_ = down;
            // Or-ed in, so the release of the key later in the same Poll does not clear the press.
            input.horizontalPressedThisFrame |= firstPress;
            break;
        case SDLK_RIGHT:
            right_ = down;
            input.horizontalPressedThisFrame |= firstPress;
            break;
        case SDLK_UP:
            up_ = down;
            input.verticalPressedThisFrame |= firstPress;
            break;
        case SDLK_DOWN:
            down_ = down;
            input.verticalPressedThisFrame |= firstPress;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            input.submitPressedThisFrame |= firstPress;
            break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            input.cancelPressedThisFrame |= firstPress;
            break;
        case SDLK_BACKSPACE:
            input.backspacePressedThisFrame |= down;  // held backspace repeats
            break;
        default:
            break;
    }
}

void SdlPlatform::HandleFinger(const SDL_Event& event, InputState& input) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    // SDL gives finger positions as fractions of the window, so 0.5 across 1080 pixels is 540.
    // They need no points-to-pixels scaling.
    const Vec2 position{event.tfinger.x * static_cast<float>(width),
                        event.tfinger.y * static_cast<float>(height)};
    if (event.type == SDL_FINGERDOWN) {
        input.touches.push_back(TouchState{AssignFingerId(event.tfinger.fingerId), position, true, false});
        return;
    }
    auto finger = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.sdlId == event.tfinger.fingerId; });
    if (finger == fingers_.end()) {
        return;  // went down before this window saw it
    }
    // An id freed by a lifted finger can be given out again in the same Poll. The list may then
    // hold a released touch and a new one with the same id, and only the one still down may be
    // moved.
    auto touch = std::find_if(input.touches.begin(), input.touches.end(), [&](const TouchState& state) {
        return state.fingerId == finger->fingerId && !state.releasedThisFrame;
    });
    if (touch != input.touches.end()) {
        touch->position = position;
        touch->releasedThisFrame = event.type == SDL_FINGERUP;
    }
    if (event.type == SDL_FINGERUP) {
        // Frees the id for the next finger. This comes last because the touch lookup above still
        // reads through the iterator.
        fingers_.erase(finger);
    }
}

int SdlPlatform::AssignFingerId(std::int64_t sdlId) {
    // A finger that goes down again under a known SDL id replaces its old entry, so an id whose
    // release never arrived is not held forever.
    std::erase_if(fingers_, [&](const Finger& finger) { return finger.sdlId == sdlId; });
    // With ids 0 and 2 in use the search stops at 1; with no finger down it gives 0.
    int lowestFree = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const Finger& f) { return f.fingerId == lowestFree; })) {
        ++lowestFree;
    }
    fingers_.push_back({sdlId, lowestFree});
    return lowestFree;
}

void SdlPlatform::SetPaused(bool paused, PlatformEvents& events) {
    // Minimising and going to the background can both ask for a pause, but only a real change is
    // reported. A pause and a resume in one Poll leave pauseChanged true with paused false.
    if (paused != paused_) {
        paused_ = paused;
        events.pauseChanged = true;
        events.paused = paused;
    }
}

void SdlPlatform::SetFocus(bool focus, PlatformEvents& events) {
    if (focus != hasFocus_) {
        hasFocus_ = focus;
        events.focusChanged = true;
        events.hasFocus = focus;
    }
}

double SdlPlatform::TimeSeconds() const {
    if (fixedStepSec_ > 0) {
        // Multiplied rather than summed, so rounding errors do not pile up: three Polls at 0.02
        // give 0.06. Before the first Poll the time is 0.
        return static_cast<double>(polls_) * fixedStepSec_;
    }
    // Real time counts from the end of the constructor.
    return static_cast<double>(SDL_GetPerformanceCounter() - counterStart_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::WaitForNextFrame(double targetFrameSeconds) {
    if (fixedStepSec_ > 0) {
        return;
    }
    // The limiter gets the current time on the same clock as TimeSeconds; a result of 0 or less
    // means the frame is already due.
    const double sleep = limiter_.SleepSeconds(TimeSeconds(), targetFrameSeconds);
    if (sleep > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    }
}

// The whole drawable area in pixels, with no insets taken off.
Rect SdlPlatform::SafeArea() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace hb::engine
