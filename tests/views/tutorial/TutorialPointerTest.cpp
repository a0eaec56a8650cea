/*
 * Flies the tutorial pointer over the canvas in fixed steps of time and checks its duration,
 * landing, direction and bob. The pointer object itself marks the tip, while the finger is a child
 * that turns and bobs around it. FlyTo starts a flight, and Follow moves the destination without
 * starting over.
 */
#include <gtest/gtest.h>

#include "engine/events/UiScene.h"
#include "views/UiKit.h"
#include "views/tutorial/TutorialPointer.h"

namespace hb {
namespace {

struct PointerScene : engine::uitest::UiScene {
    PointerScene() {
        UiKit::Place(pointerObject, {540, 200}, {0, 0});
        // The pivot is the middle of the art's bottom edge, so the finger turns about the point
        // that rests on the tip.
        art.Layout().SetPivot({0.5f, 0});
        art.Layout().SetSizeDelta({170, 204});
        pointer.SetArt(art);
        pointer.secondsPerUnit = 0.006f;
    }
    Vec2 Tip() const {
        const Vec3 at = pointerObject.Position();
        return {at.x, at.y};
    }

    engine::SceneObject& pointerObject = GetScene().CreateUiObject("Pointer", &canvas);
    engine::SceneObject& art = GetScene().CreateUiObject("Finger", &pointerObject);
    TutorialPointer& pointer = pointerObject.AddComponent<TutorialPointer>();
};

TEST(TutorialPointer, FliesInATimeProportionalToTheDistanceAndLandsOnItsDestination) {
    PointerScene ui;
    ui.pointer.FlyTo({540, 700}, {0, -1});
    EXPECT_FLOAT_EQ(ui.pointer.FlightSeconds(), 3) << "500 units at 0.006 s each";
    // 75 steps of 0.02 s are 1.5 s, half of the flight.
    ui.headless.Run(75, 0.02);
    EXPECT_FALSE(ui.pointer.Arrived());
    EXPECT_GT(ui.Tip().y, 200);
    EXPECT_LT(ui.Tip().y, 700);
    ui.pointer.Follow({300, 900});  // the element moved
    // Brings the total to 3.02 s, just past the 3 s set at the start: the new destination does not
    // lengthen the flight.
    ui.headless.Run(76, 0.02);
    EXPECT_TRUE(ui.pointer.Arrived());
    EXPECT_NEAR(ui.Tip().x, 300, 0.01);
    EXPECT_NEAR(ui.Tip().y, 900, 0.01);
}

TEST(TutorialPointer, PointsAlongItsWayAndBobsBackFromTheTipOnlyOnceArrived) {
    PointerScene ui;
    ui.pointer.FlyTo({900, 200}, {1, 0});  // from the left: it points right
    ui.headless.Run(10, 0.02);
    EXPECT_EQ(ui.art.LocalPosition(), (Vec3{0, 0, 0})) << "no bob in flight";
    // The way is 360 units, or 2.16 s; 160 steps in all make 3.2 s, so the pointer has landed.
    ui.headless.Run(150, 0.02);
    ASSERT_TRUE(ui.pointer.Arrived());
    const engine::Affine2& toCanvas = ui.art.LocalToWorld();
    const Vec2 tipDirection = toCanvas.ApplyVector({0, -1});  // the drawing points down unturned
    EXPECT_NEAR(tipDirection.x, 1, 0.02);
    EXPECT_NEAR(tipDirection.y, 0, 0.02);
    float farthest = 0;
    for (int i = 0; i < 45; ++i) {
        ui.Frame();
        const Vec3 bob = ui.art.LocalPosition();
        EXPECT_LE(bob.x, 0.01f) << "it bobs back from the tip, never past it";
        EXPECT_NEAR(bob.y, 0, 0.01);
        // The finger points right, so backing away from the tip is a negative x.
        farthest = std::min(farthest, bob.x);
    }
    EXPECT_NEAR(farthest, -ui.pointer.bobDistance, 1);
    const Rect rest = ui.pointer.RestBounds();
    EXPECT_NEAR(rest.x + rest.width, 900, 0.5) << "the finger lies left of its tip";
    // A quarter turn lays the 204 high drawing on its side, and the bounds also take in the full
    // reach of the bob.
    EXPECT_NEAR(rest.width, 204 + ui.pointer.bobDistance, 0.5);
}

}  // namespace
}  // namespace hb
