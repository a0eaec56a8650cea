/*
 * Checks the geometry that places rectangles and converts points between canvas, window and world.
 * The rectangle tests build objects in a headless engine and read their rectangles back, while the
 * scaler, converter and camera tests use those classes directly. Canvas and world y grow upwards
 * and window y grows downwards, so converting to the window flips y.
 */
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/SpaceConverter.h"
#include "engine/headless/HeadlessEngine.h"

namespace hb::engine {
namespace {

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    // Parent: 400x200 centred on the 1080x1920 canvas, so its rect is (340,860)-(740,1060).
    const struct {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect canvas;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {350, 880, 100, 50}},
        {"top-right anchor", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {640, 1010, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {350, 880, 380, 160}},
        {"stretched across only", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {340, 1020, 400, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessEngine headless;  // 540x960: half a pixel per canvas unit
        SceneObject& parent = headless.engine.GetScene().CreateUiObject("parent");
        parent.Layout().SetSizeDelta({400, 200});
        RectTransform& rect = headless.engine.GetScene().CreateUiObject("child", &parent).Layout();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.position);
        rect.SetSizeDelta(c.sizeDelta);
        // In the stretched case the anchors span the 400x200 parent, the size delta (-20, -40)
        // leaves 380x160, and the centred pivot splits the margins evenly: 340 + 10 and 860 + 20.
        ExpectRect(rect.CanvasRect(), c.canvas);
        // Window y is measured from the top, so the window rectangle starts at the upper edge of
        // the canvas one. For the centred case that is (1920 - 935 - 50) / 2 = 467.5.
        ExpectRect(rect.WindowRect(), {c.canvas.x / 2, (1920 - c.canvas.y - c.canvas.height) / 2,
                                       c.canvas.width / 2, c.canvas.height / 2});
    }
}

TEST(RectTransform, SettingOneOffsetKeepsTheOtherCorner) {
    HeadlessEngine headless;
    RectTransform& rect = headless.engine.GetScene().CreateUiObject("r").Layout();
    rect.SetPivot({0.25f, 0.75f});
    rect.SetAnchoredPosition({30, 40});
    rect.SetSizeDelta({200, 100});
    // The pivot splits the size around the position: the lower corner is (30 - 0.25 * 200, 40 -
    // 0.75 * 100) = (-20, -35) and the upper one (180, 65). Moving the lower corner to (-10, -20)
    // has to change both size, to 190x85, and position, or the upper corner would drift.
    const Vec2 max = rect.OffsetMax();
    rect.SetOffsetMin({-10, -20});
    EXPECT_EQ(rect.OffsetMin(), (Vec2{-10, -20}));
    EXPECT_EQ(rect.OffsetMax(), max);
    const Vec2 min = rect.OffsetMin();
    rect.SetOffsetMax({300, 200});
    EXPECT_EQ(rect.OffsetMax(), (Vec2{300, 200}));
    EXPECT_EQ(rect.OffsetMin(), min);
    rect.Stretch();
    ExpectRect(rect.CanvasRect(), {0, 0, 1080, 1920});
}

TEST(RectTransform, ScaleAndRotationTurnAboutThePivot) {
    HeadlessEngine headless;
    SceneObject& object = headless.engine.GetScene().CreateUiObject("r");
    RectTransform& rect = object.Layout();
    rect.SetSizeDelta({200, 100});
    object.SetLocalScale({2, 2, 1});
    ExpectRect(rect.CanvasRect(), {340, 860, 400, 200});
    object.SetLocalRotation(90);
    // The quarter turn swaps the scaled 400x200 to 200x400 around the same pivot, so the corner
    // becomes (540 - 100, 960 - 200).
    ExpectRect(rect.CanvasRect(), {440, 760, 200, 400});
    // (540,960) is the pivot on the canvas, (270,480) in the window.
    EXPECT_TRUE(rect.ContainsWindowPoint({270, 480 - 95}));
    // At half a pixel per unit, the 95 pixels upwards are 190 units, inside the turned half height
    // of 200, and these 60 pixels sideways are 120 units, outside the half width of 100. Without
    // the turn both answers would be reversed.
    EXPECT_FALSE(rect.ContainsWindowPoint({270 + 60, 480}));
}

TEST(CanvasScaler, KeepsTheAspectCentredBetweenBars) {
    const struct {
        Vec2 window;
        float scale;
        Rect viewport;
    } cases[] = {{{1080, 1920}, 1, {0, 0, 1080, 1920}},
                 {{540, 960}, 0.5f, {0, 0, 540, 960}},
                 {{1080, 2400}, 1, {0, 240, 1080, 1920}},
                 {{1920, 1080}, 0.5625f, {656.25f, 0, 607.5f, 1080}},
                 {{2160, 3840}, 2, {0, 0, 2160, 3840}}};  // a high-DPI drawable
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        CanvasScaler scaler;
        scaler.SetWindowSize(c.window);
        // The scale is the smaller of the two window to canvas ratios. For 1920x1080 it is 1080 /
        // 1920 = 0.5625, which makes the canvas 607.5 wide and each side bar (1920 - 607.5) / 2 =
        // 656.25.
        EXPECT_FLOAT_EQ(scaler.Scale(), c.scale);
        EXPECT_EQ(scaler.CanvasSize(), (Vec2{1080, 1920}));
        ExpectRect(scaler.Viewport(), c.viewport);
        const Vec2 topLeft = scaler.CanvasToWindow({0, 1920});
        EXPECT_NEAR(topLeft.x, c.viewport.x, 1e-3f);
        EXPECT_NEAR(topLeft.y, c.viewport.y, 1e-3f);
        const Vec2 back = scaler.WindowToCanvas(scaler.CanvasToWindow({100, 200}));
        EXPECT_NEAR(back.x, 100, 1e-3f);
        EXPECT_NEAR(back.y, 200, 1e-3f);
    }
}

TEST(SpaceConverter, WorldCanvasAndWindowAgreeInALetterboxedWindow) {
    CanvasScaler canvas;
    canvas.SetWindowSize({1920, 1080});
    Camera camera;
    camera.SetViewport(canvas.Viewport());
    camera.position = {2, 1, -10};
    const SpaceConverter spaces(canvas, camera);
    // The camera looks at the canvas centre; its view is 10 units high over 1920 canvas units.
    const Vec2 centre = spaces.WorldToCanvas({2, 1});
    EXPECT_NEAR(centre.x, 540, 1e-2f);
    EXPECT_NEAR(centre.y, 960, 1e-2f);
    const Vec2 up = spaces.WorldToCanvas({2, 6});
    EXPECT_NEAR(up.y, 1920, 1e-2f);
    const Vec2 world = spaces.CanvasToWorld({1080, 0});
    // The right edge is 540 canvas units from the centre; at 10 world units per 1920 that is
    // 2.8125 to the right of the camera.
    EXPECT_NEAR(world.x, 2 + 5 * 1080.f / 1920, 1e-4f);
    EXPECT_NEAR(world.y, -4, 1e-4f);
    const Vec2 window = spaces.CanvasToWindow({0, 0});
    EXPECT_EQ(spaces.WindowToWorld(window), spaces.CanvasToWorld({0, 0}));
}

TEST(Camera, WorldAndViewportRoundTrip) {
    Camera camera;
    camera.SetWindowSize({500, 1000});
    camera.position = {1, 2, -10};
    camera.orthographicSize = 5;  // 10 units high, 5 wide
    const Vec3 viewport = camera.WorldToViewportPoint({1, 2, 3});
    EXPECT_EQ(viewport, (Vec3{0.5f, 0.5f, 3}));
    // Viewport (0, 1) is the upper left corner, half the width of 5 to the left of the camera and
    // half the height of 10 above it: 1 - 2.5 and 2 + 5.
    const Vec3 corner = camera.ViewportToWorldPoint({0, 1, 0});
    EXPECT_FLOAT_EQ(corner.x, -1.5f);
    EXPECT_FLOAT_EQ(corner.y, 7);
    const Vec2 window = camera.WorldToWindow({-1.5f, 7});
    EXPECT_NEAR(window.x, 0, 1e-3f);
    EXPECT_NEAR(window.y, 0, 1e-3f);
}

}  // namespace
}  // namespace hb::engine
