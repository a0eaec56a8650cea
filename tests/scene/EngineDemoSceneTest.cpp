#include <memory>

#include <gtest/gtest.h>

#include "effects/audio/GameAudio.h"
#include "engine/headless/HeadlessEngine.h"
#include "scene/EngineDemoScene.h"
#include "support/ManualScheduler.h"

namespace hb {
namespace {

using engine::HeadlessEngine;

/// Presses in one frame and releases in the next, at a canvas point.
void ClickAt(HeadlessEngine& headless, Vec2 canvas) {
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

TEST_F(EngineDemoSceneTest, BurstParticlesFadeAway) {
    headless.Run(10, 1.0 / 60);
    const std::size_t withBurst = headless.renderer.LastFrame().vertices.size();
    headless.Run(90, 1.0 / 60);  // 1.5 s: past the particles' 1.2 s life
    EXPECT_LT(headless.renderer.LastFrame().vertices.size(), withBurst);
}

TEST(EngineDemoSceneSound, EveryButtonPressPlaysOneSound) {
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
