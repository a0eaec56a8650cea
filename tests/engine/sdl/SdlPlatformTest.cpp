/*
 * Checks how SDL events turn into per-frame input and window state. The fixture's helpers build
 * events and push them on SDL's queue, and one Poll then drains them into the same InputState and
 * PlatformEvents objects, standing for one frame. Because those objects are reused, the tests can
 * tell flags that last a single Poll, such as a press, from state that persists, such as a held
 * button. The last test uses a platform of its own to check time that advances by a fixed step.
 */
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/InputState.h"
#include "engine/core/PlatformEvents.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlTestSetup.h"

namespace hb::engine {
namespace {

class SdlPlatformTest : public testing::Test {
protected:
    void SetUp() override {
        test::UseHeadlessSdl();
        platform_ = std::make_unique<SdlPlatform>(SdlPlatform::Settings{"test", 200, 100, true, false});
        Poll();  // whatever SDL queued while opening the window
    }

    // Passes the same two objects each time, so what an earlier frame left in them is cleared or
    // kept by the platform and not by the test.
    void Poll() { platform_->Poll(input_, events_); }

    // SDL copies the event into its queue, so a local is enough. It returns 1 on success and 0
    // when a filter dropped the event, so both failures are caught. The assertion leaves this
    // helper, not the calling test.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // SDL sets the device id to SDL_TOUCH_MOUSEID on mouse events it makes from touches; the
    // default 0 stands for a real mouse.
    void MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = WindowId();
        event.button.which = which;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }

    // Touch coordinates are fractions of the window, not pixels: (0.5, 0.5) in the 200 by 100
    // window means (100, 50).
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.windowID = WindowId();
        Push(event);
    }

    void Window(Uint8 windowEvent) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = WindowId();
        event.window.event = windowEvent;
        Push(event);
    }

    // Application events carry no window id, unlike the events of the other helpers.
    void App(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        Push(event);
    }

    // A nonzero repeat marks the key-down events sent while a key is held.
    void Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = WindowId();
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        Push(event);
    }

    Uint32 WindowId() const { return SDL_GetWindowID(platform_->Window()); }

    // Held by pointer because SetUp must prepare the headless SDL before the window is opened, and
    // a plain member would be constructed before SetUp runs.
    std::unique_ptr<SdlPlatform> platform_;
    InputState input_;
    PlatformEvents events_;
};

TEST_F(SdlPlatformTest, MouseClickWithinOneFrameShowsBothEdges) {
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40);
    MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 32, 41);
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 32, 41);
    Poll();
    EXPECT_TRUE(input_.mousePresent);
    EXPECT_EQ(input_.mousePosition, (Vec2{32, 41}));
    // Index 0 is the left button and 1 the right. The left button is already up again when the
    // frame ends, so the press can be seen only through its edge flag.
    EXPECT_TRUE(input_.mousePressedThisFrame[0]);
    EXPECT_TRUE(input_.mouseReleasedThisFrame[0]);
    EXPECT_FALSE(input_.mouseDown[0]);
    EXPECT_TRUE(input_.mouseDown[1]);
    // With no new events the edge flags clear, while the right button stays down because no
    // release arrived.
    Poll();
    EXPECT_FALSE(input_.mousePressedThisFrame[0]);
    EXPECT_FALSE(input_.mouseReleasedThisFrame[0]);
    EXPECT_FALSE(input_.mousePressedThisFrame[1]);
    EXPECT_TRUE(input_.mouseDown[1]);
}

TEST_F(SdlPlatformTest, MouseCopiesOfTouchesAreIgnored) {
    // The touch itself arrives as finger events, so counting this copy too would report one tap
    // twice.
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40, SDL_TOUCH_MOUSEID);
    Poll();
    EXPECT_FALSE(input_.mousePressedThisFrame[0]);
    EXPECT_FALSE(input_.mouseDown[0]);
}

TEST_F(SdlPlatformTest, TouchesLiveFromDownToTheFrameAfterUp) {
    Finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 502, 0.25f, 0.1f);
    Poll();
    ASSERT_EQ(input_.touches.size(), 2u);
    // SDL's finger ids, 501 and 502, are replaced by small numbers given out from 0.
    EXPECT_EQ(input_.touches[0].fingerId, 0);
    EXPECT_EQ(input_.touches[0].position, (Vec2{100, 50}));  // window pixels
    EXPECT_TRUE(input_.touches[0].pressedThisFrame);
    EXPECT_EQ(input_.touches[1].fingerId, 1);

    Finger(SDL_FINGERMOTION, 501, 0.1f, 0.2f);
    Finger(SDL_FINGERUP, 501, 0.1f, 0.2f);
    // The lifted finger stays in the list for this frame so its release can be seen, at its last
    // position: 0.1 * 200 and 0.2 * 100 give (20, 20).
    Poll();
    ASSERT_EQ(input_.touches.size(), 2u);
    EXPECT_FALSE(input_.touches[0].pressedThisFrame);
    EXPECT_TRUE(input_.touches[0].releasedThisFrame);
    EXPECT_EQ(input_.touches[0].position, (Vec2{20, 20}));
    EXPECT_FALSE(input_.touches[1].releasedThisFrame);

    Finger(SDL_FINGERDOWN, 503, 0.5f, 0.5f);  // takes the lowest free id
    Poll();
    ASSERT_EQ(input_.touches.size(), 2u);
    // List position and finger id are separate. Finger 501 has left and freed id 0, so 502 moves
    // to the front with its id 1, and 503 is appended with id 0.
    EXPECT_EQ(input_.touches[0].fingerId, 1);
    EXPECT_EQ(input_.touches[1].fingerId, 0);
    EXPECT_TRUE(input_.touches[1].pressedThisFrame);
}

TEST_F(SdlPlatformTest, TapWithinOneFrameAndUnknownFingers) {
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f);  // went down before the window saw it
    Finger(SDL_FINGERUP, 8, 0.5f, 0.5f);
    Poll();
    // Finger 8 never went down here, so its motion and release add no touch. Finger 7 shows both
    // edges in one frame and is gone after the next Poll.
    ASSERT_EQ(input_.touches.size(), 1u);
    EXPECT_TRUE(input_.touches[0].pressedThisFrame);
    EXPECT_TRUE(input_.touches[0].releasedThisFrame);
    Poll();
    EXPECT_TRUE(input_.touches.empty());
}

TEST_F(SdlPlatformTest, WindowAndAppEventsBecomeFocusAndPause) {
    // Marks a step that pushes no event, to show that the changed flags clear while focus and
    // pause keep their values.
    constexpr Uint32 kNone = 0;
    // The steps build on each other, so their order matters. Losing focus a second time reports no
    // change, and minimising pauses without touching focus. Going to the background pauses while
    // focus stays true.
    const struct {
        const char* name;
        Uint32 type;
        Uint8 windowEvent;
        bool focusChanged, hasFocus, pauseChanged, paused, quit;
    } steps[] = {
        {"focus lost", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, true, false, false, false, false},
        {"focus lost again", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, false, false, false, false, false},
        {"minimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, false, false, true, true, false},
        {"restored", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, false, false, true, false, false},
        {"focus gained", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, true, true, false, false, false},
        {"background", SDL_APP_WILLENTERBACKGROUND, 0, false, true, true, true, false},
        {"foreground", SDL_APP_DIDENTERFOREGROUND, 0, false, true, true, false, false},
        {"nothing", kNone, 0, false, true, false, false, false},
        {"close", SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE, false, true, false, false, true},
        {"quit", SDL_QUIT, 0, false, true, false, false, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.type == SDL_WINDOWEVENT) {
            Window(step.windowEvent);
        } else if (step.type != kNone) {
            App(step.type);
        }
        Poll();
        EXPECT_EQ(events_.focusChanged, step.focusChanged);
        EXPECT_EQ(events_.hasFocus, step.hasFocus);
        EXPECT_EQ(events_.pauseChanged, step.pauseChanged);
        EXPECT_EQ(events_.paused, step.paused);
        EXPECT_EQ(events_.quit, step.quit);
    }
}

TEST_F(SdlPlatformTest, EventsOfAnotherWindowAreIgnored) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // Any id other than the fixture's window will do; the same event with the right id would
    // report a pause.
    event.window.windowID = WindowId() + 100;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Push(event);
    Poll();
    EXPECT_FALSE(events_.pauseChanged);
}

TEST_F(SdlPlatformTest, KeysGiveAxesNavigationAndText) {
    Key(SDL_KEYDOWN, SDLK_RIGHT);
    Key(SDL_KEYDOWN, SDLK_UP);
    Key(SDL_KEYDOWN, SDLK_RETURN);
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = WindowId();
    // Three bytes of UTF-8 for two characters, which fit SDL's fixed text buffer with their
    // terminator.
    std::strcpy(text.text.text, "h\xC3\xA9");
    Push(text);
    Poll();
    EXPECT_EQ(input_.horizontalAxis, 1);
    EXPECT_EQ(input_.verticalAxis, 1);
    EXPECT_TRUE(input_.horizontalPressedThisFrame);
    EXPECT_TRUE(input_.verticalPressedThisFrame);
    EXPECT_TRUE(input_.submitPressedThisFrame);
    EXPECT_FALSE(input_.cancelPressedThisFrame);
    // Backspace arrives as a flag of its own and adds nothing to the typed text.
    EXPECT_TRUE(input_.backspacePressedThisFrame);
    EXPECT_EQ(input_.typedText, "h\xC3\xA9");

    Key(SDL_KEYDOWN, SDLK_RIGHT, 1);  // held: the axis stays, no new press
    Key(SDL_KEYDOWN, SDLK_LEFT);
    Key(SDL_KEYUP, SDLK_UP);
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Poll();
    EXPECT_EQ(input_.horizontalAxis, 0);  // both held
    EXPECT_EQ(input_.verticalAxis, 0);
    // This press comes from the left key; the repeat of the right key would not set it.
    EXPECT_TRUE(input_.horizontalPressedThisFrame);
    EXPECT_FALSE(input_.verticalPressedThisFrame);
    EXPECT_FALSE(input_.submitPressedThisFrame);
    EXPECT_TRUE(input_.cancelPressedThisFrame);
    EXPECT_EQ(input_.typedText, "");

    Key(SDL_KEYUP, SDLK_RIGHT);
    Poll();
    // The left key is still held, so letting go of the right one swings the axis to -1 without
    // counting as a press.
    EXPECT_EQ(input_.horizontalAxis, -1);
    EXPECT_FALSE(input_.horizontalPressedThisFrame);
}

TEST_F(SdlPlatformTest, ScrollAddsUpWithinAFrame) {
    for (int i = 0; i < 2; ++i) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.windowID = WindowId();
        wheel.wheel.preciseY = 1.5f;
        // A flipped wheel reports its direction reversed, so the second 1.5 is negated and the two
        // cancel to 0.
        wheel.wheel.direction = i == 0 ? SDL_MOUSEWHEEL_NORMAL : SDL_MOUSEWHEEL_FLIPPED;
        Push(wheel);
    }
    Poll();
    EXPECT_EQ(input_.scrollDelta, (Vec2{0, 0}));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The window id is left at 0 here, and the scroll still counts.
    wheel.wheel.preciseY = 2;
    Push(wheel);
    Poll();
    EXPECT_EQ(input_.scrollDelta, (Vec2{0, 2}));
    Poll();
    EXPECT_EQ(input_.scrollDelta, (Vec2{0, 0}));
}

TEST_F(SdlPlatformTest, SafeAreaIsTheWindowAndTimeRuns) {
    EXPECT_EQ(platform_->SafeArea(), (Rect{0, 0, 200, 100}));
    const double start = platform_->TimeSeconds();
    EXPECT_GE(start, 0);
    platform_->WaitForNextFrame(0);  // no target: returns at once
    EXPECT_GE(platform_->TimeSeconds(), start);
}

TEST(SdlPlatformFixedStep, TimeAdvancesOneStepPerPoll) {
    test::UseHeadlessSdl();
    SdlPlatform::Settings settings{"test", 20, 20, true, false};
    settings.fixedStepSec = 0.025;
    SdlPlatform platform(settings);
    InputState input;
    PlatformEvents events;
    EXPECT_EQ(platform.TimeSeconds(), 0);
    for (int frame = 1; frame <= 4; ++frame) {
        platform.Poll(input, events);
        platform.WaitForNextFrame(1.0);  // never waits
        // Time follows the number of polls and not the clock: four polls of 0.025 give 0.1 however
        // long the loop takes.
        EXPECT_DOUBLE_EQ(platform.TimeSeconds(), frame * 0.025);
    }
}

}  // namespace
}  // namespace hb::engine
