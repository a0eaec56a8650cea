/*
 * Drives a button through simulated mouse, touch and submit input in a headless scene and checks
 * its clicks, selection, state and drawn colour. Each test builds its own scene, queues input on
 * the fake platform and runs frames, which is when the button reacts. The table of interactability
 * cases gets a fresh scene per row, while the table of visual states walks one scene through a
 * sequence.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/events/PointerInputModule.h"
#include "engine/events/UiScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace hb::engine {
namespace {

using Scene = uitest::InputScene<PointerInputModule>;

// The panel and the button share the same centre, so the click at the origin lands inside both.
// Each row changes one thing about who may interact and gives the click count that must follow.
TEST(Button, ClicksOnlyWhileInteractable) {
    const struct {
        const char* name;
        std::function<void(SceneObject& panel, Button& button)> setUp;
        int wantClicks;
    } cases[] = {
        {"plain", [](SceneObject&, Button&) {}, 1},
        {"not interactable", [](SceneObject&, Button& b) { b.SetInteractable(false); }, 0},
        {"disabled", [](SceneObject&, Button& b) { b.SetEnabled(false); }, 0},
        {"group off", [](SceneObject& p, Button&) { p.AddComponent<CanvasGroup>().SetInteractable(false); },
         0},
        {"group off, inner group ignores it",
         [](SceneObject& p, Button& b) {
             // The panel's group would block the button as in the row before. The second group
             // sits on the button's own object and cuts the parent out of the decision, so the
             // click counts again.
             p.AddComponent<CanvasGroup>().SetInteractable(false);
             b.Object().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene ui;
        SceneObject& panel = ui.Box("panel", {0, 0}, {400, 400});
        Button& button = ui.Box("button", {0, 0}, {200, 200}, &panel).AddComponent<Button>();
        int clicks = 0;
        button.OnClick().Add([&clicks] { ++clicks; });
        c.setUp(panel, button);
        ui.ClickAt({0, 0});
        EXPECT_EQ(clicks, c.wantClicks);
    }
}

TEST(Button, ClickEventCanBeTakenAndGivenBack) {
    Scene ui;
    Button& button = ui.Box("button", {0, 0}).AddComponent<Button>();
    int original = 0;
    int replacement = 0;
    button.OnClick().Add([&original] { ++original; });

    // The caller now owns the old event with its listener, and the button must already hold a
    // usable empty one, because the next line adds to it.
    std::unique_ptr<Button::ClickEvent> taken = button.TakeOnClick();
    button.OnClick().Add([&replacement] { ++replacement; });
    ui.ClickAt({0, 0});
    EXPECT_EQ(original, 0);
    EXPECT_EQ(replacement, 1);

    // Giving the event back replaces the current one instead of merging the two: the second click
    // raises original to 1 and leaves replacement at 1.
    button.GiveOnClick(std::move(taken));
    ui.Frame(0.5);
    ui.ClickAt({0, 0});
    EXPECT_EQ(original, 1);
    EXPECT_EQ(replacement, 1);
}

TEST(Button, PressSelectsAndSubmitClicksTheSelection) {
    Scene ui;
    Button& button = ui.Box("button", {0, 0}).AddComponent<Button>();
    int clicks = 0;
    button.OnClick().Add([&clicks] { ++clicks; });
    ui.ClickAt({0, 0});
    EXPECT_TRUE(button.IsSelected());
    EXPECT_EQ(ui.events.CurrentSelected(), &button.Object());

    // Submit acts on the selection left by the click above, without any pointer, so the count goes
    // from 1 to 2.
    ui.Platform().PressSubmit();
    ui.Frame();
    EXPECT_EQ(clicks, 2);

    ui.ClickAt({400, 400});  // empty space clears the selection
    EXPECT_FALSE(button.IsSelected());
    EXPECT_EQ(ui.events.CurrentSelected(), nullptr);
}

TEST(Button, ItsGraphicShowsEveryState) {
    Scene ui;
    Button& button = ui.Box("button", {0, 0}).AddComponent<Button>();
    Image& image = *button.Object().GetComponent<Image>();
    // A base colour with green at 0.5 lets the vertex check below tell a tint that multiplies the
    // image's colour from one that replaces it.
    image.SetColor({1, 0.5f, 0.5f, 1});
    CanvasGroup& group = button.Object().AddComponent<CanvasGroup>();
    const PressFeedback look;
    using State = Selectable::State;
    const Vec2 over = Scene::Px({0, 0});
    const Vec2 away = Scene::Px({400, 400});
    // The steps share one scene and must stay in this order, since each starts from the pointer
    // and flags the last one left. While the button is held, leaving shows Normal and coming back
    // shows Pressed without a new press. Turning the button or its group on again gives
    // Highlighted, because the pointer is still over it.
    const struct {
        const char* step;
        std::function<void()> act;
        State want;
        Color tint;
    } steps[] = {
        {"resting", [] {}, State::Normal, look.normal},
        {"pointer over", [&] { ui.Platform().MoveMouse(over); }, State::Highlighted, look.highlighted},
        {"pressed", [&] { ui.Platform().PressMouse(over); }, State::Pressed, look.pressed},
        {"held, pointer away", [&] { ui.Platform().MoveMouse(away); }, State::Normal, look.normal},
        {"held, back over", [&] { ui.Platform().MoveMouse(over); }, State::Pressed, look.pressed},
        {"released", [&] { ui.Platform().ReleaseMouse(over); }, State::Highlighted, look.highlighted},
        {"turned off", [&] { button.SetInteractable(false); }, State::Disabled, look.disabled},
        {"turned on", [&] { button.SetInteractable(true); }, State::Highlighted, look.highlighted},
        {"its group turned off", [&] { group.SetInteractable(false); }, State::Disabled, look.disabled},
        {"its group turned on", [&] { group.SetInteractable(true); }, State::Highlighted, look.highlighted},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        ui.Frame();
        EXPECT_EQ(button.CurrentState(), step.want);
        // The state changes in the frame that handles the input, but the tint needs a whole fade
        // to arrive, hence this second, longer frame before the colours are compared.
        ui.Frame(look.fadeSec);  // the fade is over
        EXPECT_EQ(image.Tint(), step.tint);
        const Color drawn = ui.headless.renderer.LastFrame().vertices.at(0).color;
        EXPECT_FLOAT_EQ(drawn.g, 0.5f * step.tint.g);
        EXPECT_FLOAT_EQ(drawn.a, step.tint.a);
    }
}

TEST(Button, APressPunchesTheScaleAndATapFadesBack) {
    Scene ui;
    Button& button = ui.Box("button", {0, 0}).AddComponent<Button>();
    const PressFeedback look;
    ui.Platform().TouchDown(0, Scene::Px({0, 0}));
    ui.Frame();
    ui.Frame(look.fadeSec / 2);
    const Color halfway = button.Object().GetComponent<Image>()->Tint();
    EXPECT_LT(halfway.r, look.normal.r);
    EXPECT_GT(halfway.r, look.pressed.r);
    EXPECT_LT(button.Object().LocalScale().x, 1);  // squeezed by the punch
    ui.Platform().TouchUp(0, Scene::Px({0, 0}));
    // The release is handled in this frame; the next one gives the fade back to normal its full
    // length, so scale and tint can be compared exactly.
    ui.Frame(look.punchSec);
    ui.Frame(look.fadeSec);
    EXPECT_EQ(button.Object().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);  // the finger left with the tap
    EXPECT_EQ(button.Object().GetComponent<Image>()->Tint(), look.normal);
}

}  // namespace
}  // namespace hb::engine
