/*
 * Checks that cached transforms are recomputed only where something changed, and that no object
 * keeps a stale rectangle. A deep tree of panels and cards is settled by one frame; the tests then
 * change one thing and either count the updates of the next frame or read a rectangle far below
 * the change.
 */
#include <gtest/gtest.h>

#include "engine/events/UiScene.h"

namespace hb::engine {
namespace {

/// Twelve nested panels that fill their parent, with `kCards` boxes in the innermost one.
struct DeepScene : uitest::UiScene {
    static constexpr int kPanels = 12;
    static constexpr int kCards = 50;

    DeepScene() {
        SceneObject* parent = &canvas;
        for (int i = 0; i < kPanels; ++i) {
            parent = &GetScene().CreateUiObject("panel", parent);
            parent->Layout().Stretch();
            panels[i] = parent;
        }
        for (int i = 0; i < kCards; ++i) {
            Box("card", {0, 40.f * static_cast<float>(i - kCards / 2)}, {100, 30}, parent);
        }
        Platform().MoveMouse(Px({0, 0}));  // every frame ray-casts the pointer too
        // Settles the caches, so that a later count holds only what the test itself changed.
        Frame();
    }
    std::uint64_t UpdatesInOneFrame() {
        // The scene's counter keeps running, so one frame's work is a difference.
        const std::uint64_t before = GetScene().TransformUpdates();
        Frame();
        return GetScene().TransformUpdates() - before;
    }

    SceneObject* panels[kPanels] = {};
};

TEST(TransformCache, AFrameRecomputesEachChangedObjectOnceWhateverTheDepth) {
    DeepScene ui;
    EXPECT_EQ(ui.UpdatesInOneFrame(), 0u) << "a steady frame";
    ui.panels[0]->SetLocalScale({0.5f, 0.5f, 1});
    // The scaled panel, the 11 inside it and the 50 cards make 62, each counted once although the
    // cards lie 12 levels down.
    const std::uint64_t below = DeepScene::kPanels + DeepScene::kCards;
    EXPECT_EQ(ui.UpdatesInOneFrame(), below) << "the outer panel scaled";
    ui.panels[DeepScene::kPanels - 1]->Child(3).SetLocalRotation(10);
    EXPECT_EQ(ui.UpdatesInOneFrame(), 1u) << "one card turned";
}

TEST(TransformCache, ChangesReachEveryObjectBelow) {
    DeepScene ui;
    SceneObject& card = ui.panels[DeepScene::kPanels - 1]->Child(0);
    const Rect before = card.Layout().WindowRect();
    ui.panels[4]->Layout().SetAnchoredPosition({100, 0});  // 50 pixels to the right
    EXPECT_FLOAT_EQ(card.Layout().WindowRect().x, before.x + 50);
    ui.panels[7]->Layout().SetSizeDelta({-200, 0});  // stretched: the card keeps its offset from the centre
    EXPECT_FLOAT_EQ(card.Layout().WindowRect().x, before.x + 50);
    // The new parent lies above the shifted panel 4, so the 50 pixels have to vanish along with
    // the old chain of parents.
    card.SetParent(ui.panels[0]);
    EXPECT_FLOAT_EQ(card.Layout().WindowRect().x, before.x);
}

TEST(TransformCache, AResizedWindowMovesRootRectangles) {
    DeepScene ui;
    SceneObject& corner = ui.GetScene().CreateUiObject("corner");
    corner.Layout().SetAnchors({1, 1}, {1, 1});
    corner.Layout().SetPivot({1, 1});
    ui.Frame();
    EXPECT_EQ(corner.Layout().CanvasRect().x, 1080 - 100);
    ui.headless.renderer.SetWindowSize({1080, 960});  // landscape: the canvas sits between bars
    // Nothing was set on the corner object itself; the resize alone has to invalidate it. The
    // scale is now 960 / 1920 = 0.5 and each bar 270 wide, so its left edge lies at 270 + 980 *
    // 0.5 = 760.
    ui.Frame();
    const Rect viewport = ui.headless.engine.Canvas().Viewport();
    const float scale = viewport.height / 1920;
    EXPECT_GT(viewport.x, 0);
    EXPECT_NEAR(corner.Layout().WindowRect().x, viewport.x + (1080 - 100) * scale, 1e-3);
    EXPECT_NEAR(corner.Layout().WindowRect().width, 100 * scale, 1e-3);
}

}  // namespace
}  // namespace hb::engine
