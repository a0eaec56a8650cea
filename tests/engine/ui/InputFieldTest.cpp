/*
 * Types into a field through the fake platform and checks that editing needs selection, counts
 * characters instead of bytes, and ends on submit.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/PointerInputModule.h"
#include "engine/events/UiScene.h"
#include "engine/ui/InputField.h"

namespace hb::engine {
namespace {

using Scene = uitest::InputScene<PointerInputModule>;

TEST(InputField, EditsWhileSelectedWithinItsLimit) {
    Scene ui;
    SceneObject& object = ui.Box("field", {0, 0});
    Text& label = ui.GetScene().CreateUiObject("label", &object).AddComponent<Text>();
    InputField& field = object.AddComponent<InputField>();
    field.SetTextComponent(&label);
    field.SetCharacterLimit(4);
    std::vector<std::string> ended;
    field.OnEndEdit().Add([&ended](const std::string& text) { ended.push_back(text); });

    ui.Platform().TypeText("ignored");  // not selected yet
    ui.Frame();
    ui.ClickAt({0, 0});
    ui.Platform().TypeText("h\xC3\xA9llo");  // "héllo": five characters, six bytes
    ui.Frame();
    EXPECT_EQ(field.GetText(), "h\xC3\xA9ll");
    // Three presses remove both l's and then the accented letter, whose two bytes must go
    // together; removing single bytes would leave a broken character behind the h.
    ui.Platform().PressBackspace();
    ui.Frame();
    ui.Platform().PressBackspace();
    ui.Frame();
    ui.Platform().PressBackspace();
    ui.Frame();
    EXPECT_EQ(field.GetText(), "h");
    EXPECT_EQ(label.GetText(), "h");

    // Text and submit arrive in the same frame, so the typed letter must be applied before the
    // edit ends, or the listener would get "h".
    ui.Platform().TypeText("i");
    ui.Platform().PressSubmit();
    ui.Frame();
    EXPECT_EQ(ended, (std::vector<std::string>{"hi"}));
    EXPECT_FALSE(field.IsSelected());
}

}  // namespace
}  // namespace hb::engine
