/*
 * Checks ShadeCarve by what the shade would look like: a probe maps canvas points through the
 * image's texture rectangle and reads the texture's alpha there, 0 for clear and 1 for dark. A
 * hole is carved either from a viewport rectangle, with SetTestRect and then MatchTestRect, or
 * from a marked element with Carve. The tests then sample the element, its corners and points
 * outside it.
 */
#include <gtest/gtest.h>

#include "engine/events/UiScene.h"
#include "engine/ui/RawImage.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "views/elements/InterfaceMarker.h"
#include "views/tutorial/ShadeCarve.h"
#include "views/tutorial/ShadeProbe.h"

namespace hb {
namespace {

using engine::RawImage;
using testing::ShadeAlphaAt;

struct ShadeScene : engine::uitest::UiScene {
    ShadeScene() {
        // The holder is shared between tests, so it is reset before this scene adds markers of its
        // own.
        InterfaceMarkersHolder::ResetInstance();
        shade.Layout().Stretch();
        image.SetTextureId(ShadeCarve::ShadeTexture(headless.engine.Textures()));
        // Points that map outside the texture take the alpha of its edge, as the probe does by
        // clamping.
        image.SetWrap(engine::TextureWrap::Clamp);
        carve.SetImage(image);
    }
    float AlphaAt(Vec2 canvasPoint) { return ShadeAlphaAt(image, headless.engine.Textures(), canvasPoint); }

    // The order of these members matters: they are built top down, each from the ones above, and
    // the constructor then uses all three.
    engine::SceneObject& shade = GetScene().CreateUiObject("Shade", &canvas);
    RawImage& image = shade.AddComponent<RawImage>();
    ShadeCarve& carve = shade.AddComponent<ShadeCarve>();
};

TEST(ShadeCarve, TheHoleIsTwiceTheElementCentredOnItAndDarkEverywhereElse) {
    // On the 1080x1920 canvas the second row's element is 216x192 with its centre at (216, 1632),
    // which is (-324, 672) from the middle. Doubled it is 432x384, so the corner lies 216 and 192
    // further down and left.
    const struct {
        Rect viewport;
        Rect want;  // local units, origin at the shade's centre
    } cases[] = {
        {{0.45f, 0.475f, 0.1f, 0.05f}, {-108, -96, 216, 192}},
        {{0.1f, 0.8f, 0.2f, 0.1f}, {-324 - 216, 672 - 192, 432, 384}},
        {{0.7f, 0.02f, 0.25f, 0.06f}, {351 - 270, -864 - 115.2f, 540, 230.4f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "viewport " << c.viewport.x << "," << c.viewport.y);
        ShadeScene ui;
        ui.carve.SetTestRect(c.viewport);
        ui.carve.MatchTestRect();
        const Rect test = ui.carve.TestRect();
        EXPECT_NEAR(test.x, c.want.x, 0.01);
        EXPECT_NEAR(test.y, c.want.y, 0.01);
        EXPECT_NEAR(test.width, c.want.width, 0.01);
        EXPECT_NEAR(test.height, c.want.height, 0.01);

        const Rect element{c.viewport.x * 1080, c.viewport.y * 1920, c.viewport.width * 1080,
                           c.viewport.height * 1920};
        const Vec2 centre = element.Center();
        EXPECT_EQ(ui.AlphaAt(centre), 0) << "the element shows";
        for (const Vec2 corner :
             {Vec2{element.x, element.y}, Vec2{element.x + element.width, element.y + element.height}}) {
            // The test rectangle is twice the element, so these corners lie halfway from the
            // centre to its corners.
            EXPECT_LT(ui.AlphaAt(corner), 0.05f) << "the hole is a little larger than the element";
        }
        // Still inside the test rectangle, which reaches one full element size from the centre,
        // yet fully dark. The hole's rim therefore lies between 0.5 and 0.8 of the element's size
        // along the diagonal.
        const Vec2 beyond{element.width * 0.8f, element.height * 0.8f};
        EXPECT_EQ(ui.AlphaAt(centre + beyond), 1);
        EXPECT_EQ(ui.AlphaAt(centre - beyond), 1);
        // Takes a point in the other half of the canvas: for a centre at y 1632 it looks at y 100.
        EXPECT_EQ(ui.AlphaAt(centre.y > 960 ? Vec2{540, 100} : Vec2{540, 1800}), 1) << "far away";

        const Rect hole = ui.carve.HoleOnCanvas();
        EXPECT_NEAR(hole.Center().x, centre.x, 0.01);
        EXPECT_NEAR(hole.Center().y, centre.y, 0.01);
        EXPECT_GT(hole.width, element.width);
        EXPECT_GT(hole.height, element.height);
    }
}

TEST(ShadeCarve, CarvesAroundAMarkedElement) {
    ShadeScene ui;
    engine::SceneObject& button = ui.Box("build", {-200, -500}, {300, 160});
    const InterfaceMarker& marker = button.AddComponent<InterfaceMarker>("build");
    ui.Frame();
    ui.carve.Carve(marker);
    const Rect element = button.Layout().CanvasRect();
    // The top left and bottom right corners, the two that the test above leaves out.
    for (const Vec2 at : {element.Center(), Vec2{element.x, element.y + element.height},
                          Vec2{element.x + element.width, element.y}}) {
        EXPECT_LT(ui.AlphaAt(at), 0.05f);
    }
    EXPECT_EQ(ui.AlphaAt({element.x + element.width + 200, element.Center().y}), 1);
    const Rect hole = ui.carve.HoleOnCanvas();
    EXPECT_NEAR(hole.Center().x, element.Center().x, 0.01);
    EXPECT_NEAR(hole.Center().y, element.Center().y, 0.01);
}

TEST(ShadeCarve, AnEmptyElementLeavesNoHole) {
    ShadeScene ui;
    // An element without size at the canvas centre; (540, 960) below is that very point.
    ui.carve.SetTestRect({0.5f, 0.5f, 0, 0});
    ui.carve.MatchTestRect();
    for (const Vec2 at : {Vec2{540, 960}, Vec2{0, 0}, Vec2{1080, 1920}}) {
        EXPECT_EQ(ui.AlphaAt(at), 1);
    }
}

}  // namespace
}  // namespace hb
