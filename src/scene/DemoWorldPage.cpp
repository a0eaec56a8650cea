/*
 * Puts world sprites under the page's world root, sized in world units, and a caption with a
 * pointer trail under its UI root, sized in canvas units. Build only creates and configures the
 * objects; the bee's flight, the trails and the keeper's breathing are left to the components it
 * adds. Sorting layer and order decide which sprite stands in front of another.
 */
#include "scene/DemoWorldPage.h"

#include "effects/FingerTrail.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TrailRenderer.h"
#include "scene/DemoFlightPath.h"
#include "scene/DemoWidgets.h"

namespace hb {

using namespace engine;

void DemoWorldPage::Build(DemoPage& page) {
    Scene& scene = page.engine.GetScene();
    // The camera shows 10 world units from the bottom of the canvas to its top.

    SceneObject& ground = scene.CreateObject("Ground", &page.worldRoot);
    ground.SetLocalPosition({0, -1.9f, 0});
    SpriteRenderer& groundSprite = ground.AddComponent<SpriteRenderer>();
    VectorShape lawn = VectorShape::Circle(Color::FromRgba(0xBFE3A8FF));
    lawn.style.gradient = GradientKind::Radial;
    lawn.style.gradientEnd = Color::FromRgba(0x9FD38AFF);
    groundSprite.SetShape(lawn);
    groundSprite.SetSize({5.2f, 1.8f});
    groundSprite.SetSorting(SortingLayer::Default, 0);

    SceneObject& bed = scene.CreateObject("RoseBed", &page.worldRoot);
    bed.SetLocalPosition({-0.6f, -1.2f, 0});
    SpriteRenderer& bedSprite = bed.AddComponent<SpriteRenderer>();
    bedSprite.SetShape(VectorShape::Svg("rose-bed"));
    bedSprite.SetSize({3.2f, 1.92f});
    // One above the ground's order on the same layer, so the bed is drawn over the lawn.
    bedSprite.SetSorting(SortingLayer::Default, 1);

    // The keeper stands in front of the bed (Character layer) and breathes on its rig.
    SceneObject& keeper = scene.CreateObject("Keeper", &page.worldRoot);
    keeper.SetLocalPosition({1.5f, -1.6f, 0});
    SkeletonAnimation& skeleton = keeper.AddComponent<SkeletonAnimation>();
    // The sprite hangs from the rig and not from the keeper itself, so the breathing moves the
    // picture while the keeper's own position stays put.
    SceneObject& body = scene.CreateObject("Body", &skeleton.Rig());
    // Half of the sprite's height of 1.1, so its lower edge rests on the keeper's position and it
    // stands there instead of being centred on it.
    body.SetLocalPosition({0, 0.55f, 0});
    SpriteRenderer& keeperSprite = body.AddComponent<SpriteRenderer>();
    keeperSprite.SetShape(VectorShape::Svg("flower"));
    keeperSprite.SetSize({1.1f, 1.1f});
    keeper.SetSorting(SortingLayer::Character, 0);

    SceneObject& bee = scene.CreateObject("Bee", &page.worldRoot);
    DemoFlightPath& flight = bee.AddComponent<DemoFlightPath>();
    flight.centre = {0, 1.4f};
    flight.radius = {1.9f, 0.9f};
    flight.periodSec = 3.2f;
    TrailRenderer& trail = bee.AddComponent<TrailRenderer>();
    // The trail holds 0.7 s of a 3.2 s period, a little over a fifth, so it stays a tail behind
    // the bee and does not close into a loop.
    trail.lifetimeSec = 0.7f;
    trail.startWidth = 0.28f;
    trail.minDistance = 0.02f;
    trail.startColor = Color::FromRgba(DemoWidgets::kGold).WithAlpha(0.9f);
    trail.endColor = Color::FromRgba(DemoWidgets::kRose).WithAlpha(0);
    SpriteRenderer& beeSprite = bee.AddComponent<SpriteRenderer>();
    VectorShape beeShape = VectorShape::Circle(Color::FromRgba(DemoWidgets::kGold));
    beeShape.style.outlineColor = Color::FromRgba(DemoWidgets::kInk);
    // Style lengths are in world units here, like the size: 0.06 is a seventh of the bee's 0.42. A
    // width fit for a canvas shape, such as 4, would swamp it.
    beeShape.style.outlineWidth = 0.06f;
    beeSprite.SetShape(beeShape);
    beeSprite.SetSize({0.42f, 0.42f});
    // Set on the object that carries both the trail and the sprite. Order 1 puts the bee in front
    // of the keeper, who has 0 on the same layer.
    bee.SetSorting(SortingLayer::Character, 1);

    Text& caption = DemoWidgets::MakeText(page.root, "Caption", {540, 1560}, {920, 200}, 40);
    caption.SetText(
        "A place and its keeper are world sprites, sorted by layer. The bee leaves a trail; "
        "drag anywhere to draw your own.");
    caption.SetLineSpacing(1.25f);

    SceneObject& finger = scene.CreateUiObject("FingerTrail", &page.root);
    DemoWidgets::Place(finger, {540, 960}, {10, 10});
    TrailRenderer& fingerTrail = finger.AddComponent<TrailRenderer>();
    // In canvas units, since this trail sits on a UI object; the bee's 0.28 is in world units.
    fingerTrail.startWidth = 36;
    fingerTrail.startColor = Color::FromRgba(DemoWidgets::kTeal);
    fingerTrail.endColor = Color::FromRgba(DemoWidgets::kViolet).WithAlpha(0);
    // Off at the start, so that no trail is drawn from the resting place in the middle of the page
    // before the pointer is used.
    fingerTrail.emitting = false;
    finger.AddComponent<FingerTrail>();
}

}  // namespace hb
