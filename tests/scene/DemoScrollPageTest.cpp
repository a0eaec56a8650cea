#include <gtest/gtest.h>

#include "engine/headless/HeadlessEngine.h"
#include "scene/DemoScrollPage.h"
#include "scene/EngineDemoScene.h"

namespace hb {
namespace {

class DemoScrollPageTest : public ::testing::Test {
protected:
    void Frame() { headless.Step(1.0 / 60); }
    Vec2 Px(Vec2 canvas) const { return headless.engine.Canvas().CanvasToWindow(canvas); }
    void Tap(Vec2 canvas) {
        headless.platform.TouchDown(0, Px(canvas));
        Frame();
        headless.platform.TouchUp(0, Px(canvas));
        Frame();
    }

    engine::HeadlessEngine headless;
    EngineDemoScene scene{headless.engine};
    // Card 1's "+1" button: at the right of the first card, at the top of the list.
    const Vec2 firstPlus{868, 1436};
};

TEST_F(DemoScrollPageTest, TheListOpensScrollsClipsAndCountsTaps) {
    Frame();
    EXPECT_FALSE(headless.renderer.DrewText("Card 1"));
    scene.ShowPage(scene.ListPage());
    Frame();
    EXPECT_TRUE(headless.renderer.ShowsText("Card 1"));
    EXPECT_TRUE(headless.renderer.DrewText("Card 12"));
    EXPECT_FALSE(headless.renderer.ShowsText("Card 12"));  // below the viewport

    Tap(firstPlus);
    EXPECT_TRUE(headless.renderer.DrewText("1"));

    headless.platform.TouchDown(0, Px(firstPlus));  // a fling that starts on the button
    Frame();
    for (int i = 1; i <= 8; ++i) {
        headless.platform.TouchMove(0, Px(firstPlus) - Vec2{0, 25.f * static_cast<float>(i)});
        Frame();
    }
    headless.platform.TouchUp(0, Px(firstPlus) - Vec2{0, 200});
    headless.Run(180, 1.0 / 60);
    EXPECT_TRUE(headless.renderer.ShowsText("Card 12"));
    EXPECT_FALSE(headless.renderer.ShowsText("Card 1"));
    EXPECT_FALSE(headless.renderer.DrewText("2"));  // the fling did not tap

    scene.ShowPage(0);
    Frame();
    EXPECT_FALSE(headless.renderer.DrewText("Card 1"));
}

}  // namespace
}  // namespace hb
