/*
 * Checks how the tutorial overlay copes when a step names an interface element that has not
 * registered yet. The fixture builds the overlay screen, attaches a model fed by a real executor,
 * and lets each test play steps and create marked panels in whatever order it needs. The tests
 * cover an element that arrives after its step has ended, one that arrives during its step, and
 * one that arrives once the overlay is destroyed.
 */
#include <memory>

#include <gtest/gtest.h>

#include "core/data/BalanceData.h"
#include "core/data/PlayerState.h"
#include "scene/GameSceneLayers.h"
#include "scene/TutorialOverlayBuilder.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "services/tutorial/TutorialExecutor.h"
#include "ui/TutorialModel.h"
#include "views/UiKit.h"
#include "views/elements/InterfaceMarker.h"

namespace hb {
namespace {

TutorialStep Pointing(std::string marker) {
    TutorialStep step;
    step.Message = "Look here";
    step.MarkElement = std::move(marker);
    return step;
}

// The overlay on a tutorial whose steps the test plays by hand.
struct Overlay : testing::GameSceneLayers {
    Overlay() {
        // The holder is a singleton shared by every test in the process, so it is reset here and
        // again in the destructor to keep markers from leaking between tests.
        InterfaceMarkersHolder::ResetInstance();
        gui.AddModel(std::make_unique<TutorialModel>(tutorial, gui));
        gui.Init();
    }
    ~Overlay() { InterfaceMarkersHolder::ResetInstance(); }
    InterfaceMarker& Marked(const char* id) {
        return UiKit::MakePanel(screens, id, {540, 900}, {300, 160}, UiKit::kLeaf)
            .Object()
            .AddComponent<InterfaceMarker>(id);
    }
    void Play(const TutorialStep& step) {
        // Ends whatever step was showing before stating the new one; on the first call no step has
        // been stated yet.
        tutorial.StepDone();
        tutorial.StepStated(step);
        Run(0.5);
    }
    engine::SceneObject& Child(const char* name) const { return *screen.Object().FindChild(name); }

    // Declared before the executor, whose callback returns a reference to this member.
    PlayerState state;
    TutorialExecutor tutorial{
        {}, std::make_shared<BalanceData>(), [this]() -> PlayerState& { return state; }};
    TutorialScreen& screen = TutorialOverlayBuilder::Build(context);
};

TEST(TutorialScreen, AnElementThatRegistersAfterItsStepIsOverIsNotPointedAt) {
    Overlay ui;
    const TutorialStep early = Pointing("shopCard");
    // An empty marker name gives a step that points at nothing.
    const TutorialStep next = Pointing("");
    ui.Play(early);
    EXPECT_EQ(ui.screen.Marker(), nullptr);
    EXPECT_FALSE(ui.Child("Shade").ActiveSelf()) << "nothing to cut a hole around yet";
    ui.Play(next);
    ui.Marked("shopCard");
    ui.Run(0.5);
    EXPECT_EQ(ui.screen.Marker(), nullptr);
    EXPECT_FALSE(ui.Child("Shade").ActiveSelf());
    EXPECT_FALSE(ui.Child("Pointer").ActiveSelf());
}

TEST(TutorialScreen, AnElementThatRegistersLaterIsPointedAtThen) {
    Overlay ui;
    const TutorialStep step = Pointing("shopCard");
    ui.Play(step);
    InterfaceMarker& card = ui.Marked("shopCard");
    ui.Run(1.5);
    EXPECT_EQ(ui.screen.Marker(), &card);
    EXPECT_TRUE(ui.Child("Shade").ActiveSelf());
    const Vec3 tip = ui.Child("Pointer").Position();
    // The expected tip is the position Marked() gives the panel, (540, 900), within half a unit.
    EXPECT_NEAR(tip.x, 540, 0.5) << "the finger flew there once it could";
    EXPECT_NEAR(tip.y, 900, 0.5);
}

TEST(TutorialScreen, AnOverlayDestroyedWhileWaitingIgnoresTheLateElement) {
    auto ui = std::make_unique<Overlay>();
    const TutorialStep step = Pointing("shopCard");
    ui->Play(step);
    ui->screen.Object().Destroy();
    ui->Frame();
    InterfaceMarker& card = ui->Marked("shopCard");
    ui->Run(0.1);
    // Reaching this check also shows that the late registration ran without the destroyed screen.
    EXPECT_EQ(&InterfaceMarkersHolder::Instance().Get("shopCard"), &card);
}

}  // namespace
}  // namespace hb
