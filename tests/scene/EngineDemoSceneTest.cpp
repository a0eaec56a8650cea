/*
 * Plays the demo scene on a headless engine with simulated mouse input and reads the outcome back
 * from the scene's counters, the recorded frame and the trail component. Input reaches the scene
 * when the engine steps, so a test sets the mouse state, steps, and then checks. The fixture holds
 * an engine and a scene for its tests; the sound test builds its own because it needs a scene with
 * audio attached.
 */
#include <memory>

#include <gtest/gtest.h>

#include "effects/audio/GameAudio.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/world/TrailRenderer.h"
#include "scene/DemoWidgets.h"
#include "scene/EngineDemoScene.h"
#include "support/ManualScheduler.h"

namespace hb {
namespace {

using engine::HeadlessEngine;

/// Presses in one frame and releases in the next, at a canvas point.
void ClickAt(HeadlessEngine& headless, Vec2 canvas) {
    // The platform takes window pixels while the scene's buttons are given in canvas units, so the
    // point is converted once and used for both halves of the click.
    const Vec2 window = headless.engine.Canvas().CanvasToWindow(canvas);
    headless.platform.PressMouse(window);
    headless.Step(1.0 / 60);
    headless.platform.ReleaseMouse(window);
    headless.Step(1.0 / 60);
}

class EngineDemoSceneTest : public ::testing::Test {
protected:
    void Click(Vec2 canvas) { ClickAt(headless, canvas); }

    HeadlessEngine headless;
    // Refers to the engine above, so it must stay declared after it: built later, destroyed first.
    EngineDemoScene scene{headless.engine};
};

TEST_F(EngineDemoSceneTest, ButtonsCountClicksAndReset) {
    headless.Step(1.0 / 60);
    EXPECT_TRUE(headless.renderer.DrewText("Clicks: 0"));
    Click(EngineDemoScene::kBurstButtonCentre);
    Click(EngineDemoScene::kBurstButtonCentre);
    EXPECT_EQ(scene.Clicks(), 2);
    EXPECT_TRUE(headless.renderer.DrewText("Clicks: 2"));
    Click({840, EngineDemoScene::kBurstButtonCentre.y});  // Reset
    EXPECT_EQ(scene.Clicks(), 0);
    Click({540, 1500});  // nothing there
    EXPECT_EQ(scene.Clicks(), 0);
}

TEST_F(EngineDemoSceneTest, BackAndNextWalkThePagesRoundAndShowOnlyTheCurrentOne) {
    ASSERT_EQ(scene.PageCount(), 5);
    // Indices count from 0 and the label from 1: after five pages the new one gets index 5, and
    // the first page reads 1 / 6.
    const int added = scene.AddPage("Extra", [](DemoPage& page) {
        DemoWidgets::MakeText(page.root, "Hello", {540, 960}, {400, 80}, 40).SetText("extra page");
    });
    EXPECT_EQ(added, 5);
    headless.Step(1.0 / 60);
    EXPECT_TRUE(headless.renderer.DrewText("1 / 6"));
    // The walk goes 0, 1, 0, 5, 0, so it crosses the wrap in both directions and lands on the
    // added page.
    const struct {
        Vec2 button;
        int page;
        const char* shows;
    } steps[] = {{EngineDemoScene::kNextButtonCentre, 1, "Wrapped into its box"},
                 {EngineDemoScene::kBackButtonCentre, 0, "Clicks: 0"},
                 {EngineDemoScene::kBackButtonCentre, 5, "extra page"},
                 {EngineDemoScene::kNextButtonCentre, 0, "Clicks: 0"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shows);
        Click(step.button);
        headless.Step(1.0 / 60);
        EXPECT_EQ(scene.CurrentPage(), step.page);
        EXPECT_TRUE(headless.renderer.DrewText(step.shows));
        // The counter's text belongs to page 0, so finding it on another page would mean a hidden
        // page is still drawn.
        EXPECT_EQ(headless.renderer.DrewText("Clicks: 0"), step.page == 0);
    }
}

TEST_F(EngineDemoSceneTest, TheWorldPageDrawsItsSpritesOnlyWhenShown) {
    const auto worldShapes = [&] {
        int count = 0;
        const engine::DrawList& frame = headless.renderer.LastFrame();
        for (const engine::PixelShape& shape : frame.shapes) {
            // A shape names its picture by an offset and length into the text buffer shared by the
            // frame.
            count += frame.text.substr(shape.svgOffset, shape.svgLength) == "rose-bed" ? 1 : 0;
        }
        return count;
    };
    headless.Step(1.0 / 60);
    EXPECT_EQ(worldShapes(), 0);
    scene.ShowPage(3);
    headless.Run(3, 1.0 / 60);
    EXPECT_EQ(worldShapes(), 1);
}

TEST_F(EngineDemoSceneTest, DraggingOnTheWorldPageDrawsAFingerTrailThatFades) {
    scene.ShowPage(3);
    headless.Step(1.0 / 60);
    // Page objects are named from 1, so index 3 is Page4.
    const engine::SceneObject* finger = headless.engine.GetScene().Find("Canvas/Pages/Page4/FingerTrail");
    ASSERT_NE(finger, nullptr);
    const auto& trail = *finger->GetComponent<engine::TrailRenderer>();
    headless.platform.PressMouse({100, 500});
    for (int step = 1; step <= 8; ++step) {
        // Steps of 30 px from 100 end at 340 after eight moves, the x expected below.
        headless.platform.MoveMouse({100.f + 30 * static_cast<float>(step), 500});
        headless.Step(1.0 / 60);
    }
    EXPECT_GE(trail.PointCount(), 6u);
    const Vec2 last = headless.engine.Canvas().CanvasToWindow(finger->Position().XY());
    EXPECT_NEAR(last.x, 340, 0.5f);
    headless.platform.ReleaseMouse({340, 500});
    headless.Run(60, 1.0 / 60);
    EXPECT_EQ(trail.PointCount(), 0u);
}

TEST_F(EngineDemoSceneTest, BurstParticlesFadeAway) {
    headless.Run(10, 1.0 / 60);
    const std::size_t withBurst = headless.renderer.LastFrame().vertices.size();
    headless.Run(90, 1.0 / 60);  // 1.5 s: past the particles' 1.2 s life
    EXPECT_LT(headless.renderer.LastFrame().vertices.size(), withBurst);
}

TEST(EngineDemoSceneSound, EveryButtonPressPlaysOneSound) {
    // Locals are destroyed in reverse, so the scene goes before the sounds it was handed, and
    // those before the engine they use.
    testing::ManualScheduler scheduler;
    HeadlessEngine headless;
    GameAudio audio(headless.engine, std::make_shared<SettingsData>());
    EngineDemoScene scene(headless.engine, &audio.Sounds());
    headless.Step(1.0 / 60);
    ClickAt(headless, EngineDemoScene::kBurstButtonCentre);
    EXPECT_EQ(scene.Clicks(), 1);
    EXPECT_EQ(headless.audio.PlayedSounds().size(), 1u);
}

}  // namespace
}  // namespace hb
