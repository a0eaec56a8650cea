/*
 * Checks that the panel shows its notifications one at a time in a single toast. SpeedupNotify
 * shows a text at once when the panel is idle and queues it otherwise. Scheduled actions then hide
 * the toast after the wait and bring up the next text after a short gap, with the manual scheduler
 * moving the time.
 */
#include <gtest/gtest.h>

#include "engine/anim/OneShotAnimation.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ManualScheduler.h"
#include "views/elements/NotificationsPanel.h"

namespace hb {
namespace {

class NotificationsPanelTest : public ::testing::Test {
protected:
    NotificationsPanelTest() {
        engine::Scene& scene = headless.engine.GetScene();
        engine::SceneObject& toast = scene.CreateUiObject("Toast");
        engine::Image& icon = scene.CreateUiObject("Icon", &toast).AddComponent<engine::Image>();
        text = &scene.CreateUiObject("Text", &toast).AddComponent<engine::Text>();
        view = &toast.AddComponent<NotificationView>();
        view->SetParts(icon, *text, toast.AddComponent<engine::OneShotAnimation>());
        // The toast starts hidden, so Shown gives an empty text until the first notification.
        toast.SetActive(false);
        panel = &scene.CreateUiObject("Panel").AddComponent<NotificationsPanel>();
        panel->SetView(*view);
        panel->SetWaitSeconds(2);
    }
    /// The text on show, or "" while the toast is hidden.
    std::string Shown() const { return view->Object().ActiveSelf() ? text->GetText() : ""; }

    // Declared before the engine, so it is set up first and outlives the panel in the engine's
    // scene.
    testing::ManualScheduler scheduler;
    engine::HeadlessEngine headless;
    engine::Text* text = nullptr;
    NotificationView* view = nullptr;
    NotificationsPanel* panel = nullptr;
};

TEST_F(NotificationsPanelTest, NotificationsComeOneAfterAnotherWithAShortGap) {
    panel->SpeedupNotify("place1", "first");
    panel->SpeedupNotify("place2", "second");
    panel->SpeedupNotify("place3", "third");
    EXPECT_EQ(Shown(), "first");
    // The text on show has already left the queue and is not counted.
    EXPECT_EQ(panel->PendingCount(), 2u);
    // Each text stays for 2,000 ms and the gap lasts 100 ms: "first" goes at 2,000, "second" shows
    // from 2,100 to 4,100 and "third" from 4,200 to 6,200.
    const struct {
        double afterMs;
        const char* shown;
    } steps[] = {{1999, "first"}, {1, ""}, {99, ""}, {1, "second"}, {2000, ""}, {100, "third"}, {2000, ""}};
    double at = 0;
    for (const auto& step : steps) {
        scheduler.AdvanceMs(step.afterMs);
        at += step.afterMs;
        SCOPED_TRACE(at);
        EXPECT_EQ(Shown(), step.shown);
    }
    // With the queue empty there is no gap to wait out: the panel is idle as soon as the last text
    // is hidden.
    EXPECT_FALSE(panel->Busy());
    panel->SpeedupNotify("place1", "later");
    EXPECT_EQ(Shown(), "later") << "an idle panel shows at once";
}

TEST_F(NotificationsPanelTest, ClearHidesTheOneOnShowAndForgetsTheQueue) {
    panel->SpeedupNotify("place1", "first");
    panel->SpeedupNotify("place2", "second");
    panel->Clear();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(panel->PendingCount(), 0u);
    // Long enough for the hide due at 2,000 ms and the gap after it, so a forgotten "second" would
    // show up here.
    scheduler.AdvanceMs(5000);
    EXPECT_EQ(Shown(), "") << "the hide that was due does nothing";
    panel->SpeedupNotify("place3", "third");
    EXPECT_EQ(Shown(), "third");
}

}  // namespace
}  // namespace hb
