/*
 * Checks how a dialog screen turns button clicks into answers, using a recording dialog that logs
 * each call. The buttons are attached before the GUI is initialised, then clicked through their
 * own events, and the log shows which answer each one gave and in what order.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "ui/GuiScene.h"

namespace hb {
namespace {

using ::testing::ElementsAre;

struct DialogModel : IViewModel {};

engine::Button& ButtonOn(testing::GuiScene& ui, const char* name) {
    return ui.headless.engine.GetScene().CreateUiObject(name).AddComponent<engine::Button>();
}

TEST(AbstractDialogScreen, AcceptAnswersOkCancelCloseAndOutsideClickAnswerCancel) {
    testing::GuiScene ui;
    auto& dialog = ui.AddDialog<DialogModel>("dialog");
    engine::Button& accept = ButtonOn(ui, "Accept");
    engine::Button& cancel = ButtonOn(ui, "Cancel");
    engine::Button& close = ButtonOn(ui, "Close");
    engine::Button& outside = ButtonOn(ui, "Outside");
    dialog.SetAccept(&accept);
    dialog.SetCancel(&cancel);
    dialog.SetClose(&close);
    dialog.SetOutClick(&outside);
    DialogModel& model = ui.gui.AddModel(std::make_unique<DialogModel>());
    ui.gui.Init();
    // Initialising the GUI has paired the dialog with the model of its type.
    EXPECT_EQ(dialog.model, &model);

    accept.OnClick().Invoke();
    cancel.OnClick().Invoke();
    close.OnClick().Invoke();
    outside.OnClick().Invoke();
    // One click gives one entry: accept alone answers ok, and the other three each answer cancel.
    EXPECT_THAT(ui.log,
                ElementsAre("dialog:init", "dialog:ok", "dialog:cancel", "dialog:cancel", "dialog:cancel"));
}

TEST(AbstractDialogScreen, ButtonsLeftUnsetAreSkipped) {
    testing::GuiScene ui;
    auto& dialog = ui.AddDialog<DialogModel>("dialog");
    engine::Button& outside = ButtonOn(ui, "Outside");
    dialog.SetOutClick(&outside);
    // Accept, cancel and close were never set, and initialising must cope with that.
    ui.gui.Init();
    outside.OnClick().Invoke();
    EXPECT_THAT(ui.log, ElementsAre("dialog:init", "dialog:cancel"));
}

}  // namespace
}  // namespace hb
