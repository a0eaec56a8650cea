/*
 * Checks the anchors SetPanelBounds gives a panel, in a headless engine with a 540x960 window. The
 * safe area goes in as pixels with y down and the anchors come out as fractions with y up, so a
 * top inset lowers the maximum and a bottom inset raises the minimum. One test sets the area
 * before the component exists, the other changes it between two steps.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessEngine.h"
#include "views/elements/SetPanelBounds.h"

namespace hb {
namespace {

TEST(SetPanelBounds, FitsTheSafeAreaAndLetsAnEdgeReachTheDisplay) {
    // For the notch row the area spans 48 to 864 down the window: the maximum is 1 - 48/960 = 0.95
    // and the minimum (960 - 864)/960 = 0.1. A false flag moves just that edge out to 0 or 1.
    const struct {
        const char* what;
        Rect safeArea;  // window pixels of the 540x960 window, y down
        bool top, bottom;
        Vec2 wantMin, wantMax;
    } cases[] = {
        {"the whole screen", {0, 0, 540, 960}, true, true, {0, 0}, {1, 1}},
        {"a notch and a home bar", {0, 48, 540, 816}, true, true, {0, 0.1f}, {1, 0.95f}},
        {"the top ignored", {0, 48, 540, 816}, false, true, {0, 0.1f}, {1, 1}},
        {"the bottom ignored", {0, 48, 540, 816}, true, false, {0, 0}, {1, 0.95f}},
        {"side insets, kept in place", {27, 0, 486, 960}, true, true, {0.05f, 0}, {0.95f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::HeadlessEngine headless;
        headless.platform.SetSafeArea(c.safeArea);
        engine::SceneObject& screen = headless.engine.GetScene().CreateUiObject("Screen");
        screen.Layout().Stretch();
        engine::SceneObject& panel = headless.engine.GetScene().CreateUiObject("Panel", &screen);
        panel.AddComponent<SetPanelBounds>(c.top, c.bottom);
        // Read without a step, so the fit has to be done once the component is added.
        const engine::RectTransform& rect = panel.Layout();
        EXPECT_NEAR(rect.AnchorMin().x, c.wantMin.x, 1e-5f);
        EXPECT_NEAR(rect.AnchorMin().y, c.wantMin.y, 1e-5f);
        EXPECT_NEAR(rect.AnchorMax().x, c.wantMax.x, 1e-5f);
        EXPECT_NEAR(rect.AnchorMax().y, c.wantMax.y, 1e-5f);
        EXPECT_EQ(rect.OffsetMin(), Vec2{});
        EXPECT_EQ(rect.OffsetMax(), Vec2{});
    }
}

TEST(SetPanelBounds, FitsAgainWhenTheSafeAreaChanges) {
    engine::HeadlessEngine headless;
    engine::SceneObject& panel = headless.engine.GetScene().CreateUiObject("Panel");
    panel.AddComponent<SetPanelBounds>();
    headless.Step(0.02);
    EXPECT_EQ(panel.Layout().AnchorMax().y, 1);
    // Insets the top by 96 of 960 pixels, which gives 0.9.
    headless.platform.SetSafeArea({0, 96, 540, 864});
    headless.Step(0.02);
    EXPECT_NEAR(panel.Layout().AnchorMax().y, 0.9f, 1e-5f);
}

}  // namespace
}  // namespace hb
