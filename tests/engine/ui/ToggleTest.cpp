/*
 * Checks that a toggle keeps its state, its listeners and its check graphic in step, whether it
 * changes by a click or from code. A clone must drive the graphic in its own hierarchy.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/PointerInputModule.h"
#include "engine/events/UiScene.h"
#include "engine/ui/Toggle.h"

namespace hb::engine {
namespace {

using Scene = uitest::InputScene<PointerInputModule>;

TEST(Toggle, ClickFlipsAndShowsItsCheckGraphic) {
    Scene ui;
    SceneObject& object = ui.Box("toggle", {0, 0});
    Image& check = *ui.Box("check", {0, 0}, {100, 100}, &object).GetComponent<Image>();
    // The check lies over the toggle at the same place; leaving it out of hit testing lets the
    // click land on the toggle's own object.
    check.SetRaycastTarget(false);
    Toggle& toggle = object.AddComponent<Toggle>();
    toggle.SetGraphic(&check);
    std::vector<bool> changes;
    toggle.OnValueChanged().Add([&changes](bool on) { changes.push_back(on); });
    // Nothing has run a frame yet: an off toggle hides its graphic without waiting for one.
    EXPECT_FALSE(check.Enabled());

    ui.ClickAt({0, 0});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
    ui.Frame(0.5);
    ui.ClickAt({0, 0});
    // Passing false as the second argument keeps the listener quiet, so only the two clicks are
    // recorded, yet the graphic is shown.
    toggle.SetIsOn(true, false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(check.Enabled());
}

TEST(Toggle, CloneTakesItsOwnCheckGraphic) {
    Scene ui;
    SceneObject& original = ui.GetScene().CreateTemplate("toggle");
    Image& check = ui.GetScene().CreateUiObject("check", &original).AddComponent<Image>();
    original.AddComponent<Toggle>().SetGraphic(&check);

    SceneObject& copy = ui.GetScene().CloneObject(original, &ui.canvas);
    // The graphic was assigned on the template, so cloning must redirect that pointer to the
    // copy's child; otherwise this would show the template's check.
    copy.GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(copy.FindChild("check")->GetComponent<Image>()->Enabled());
    EXPECT_FALSE(check.Enabled());
}

}  // namespace
}  // namespace hb::engine
