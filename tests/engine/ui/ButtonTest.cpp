#include <functional>

#include <gtest/gtest.h>

#include "engine/events/PointerInputModule.h"
#include "engine/events/UiScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace hb::engine {
namespace {

using Scene = uitest::InputScene<PointerInputModule>;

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

    std::unique_ptr<Button::ClickEvent> taken = button.TakeOnClick();
    button.OnClick().Add([&replacement] { ++replacement; });
    ui.ClickAt({0, 0});
    EXPECT_EQ(original, 0);
    EXPECT_EQ(replacement, 1);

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

    ui.Platform().PressSubmit();
    ui.Frame();
    EXPECT_EQ(clicks, 2);

    ui.ClickAt({400, 400});  // empty space clears the selection
    EXPECT_FALSE(button.IsSelected());
    EXPECT_EQ(ui.events.CurrentSelected(), nullptr);
}

}  // namespace
}  // namespace hb::engine
