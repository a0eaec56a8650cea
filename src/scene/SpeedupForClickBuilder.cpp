/*
 * Builds the round tap button that stands on a garden tile, with its gauge, needle, heart, revenue
 * text and particles. The button is drawn around a centre derived from the tile, and what lies on
 * its face is placed in the face's own coordinates, from its lower left corner. Nothing moves
 * here: the builder collects the parts that change in a Parts value and moves it into the
 * SpeedupForClickView, which is added last for that reason.
 */
#include "scene/SpeedupForClickBuilder.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Scene.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Image.h"
#include "scene/GardenLayout.h"
#include "views/UiKit.h"
#include "views/scene/SpeedupForClickView.h"

namespace hb {

using namespace engine;

namespace {

constexpr float kSize = GardenLayout::AcceleratorSize;  // the button's diameter
constexpr float kArcSize = kSize - 22;                  // the gauge's arc
constexpr float kArcThickness = 16;
constexpr float kHeartSize = 56;

/// The arc that fills with the tap rate, over its track; only the upper half shows.
Image& BuildGauge(SceneObject& face) {
    const Vec2 middle{kSize / 2, kSize / 2};
    // The clip covers the face's upper half, and the rings are centred on its lower edge, which is
    // the face's middle; their lower halves are therefore cut off.
    SceneObject& upperHalf =
        UiKit::MakeObject(face, "Gauge", middle + Vec2{0, kSize / 4}, {kSize, kSize / 2});
    upperHalf.AddComponent<ClipMask>();
    const Vec2 centre{kSize / 2, 0};
    UiKit::MakeShape(upperHalf, "Track", centre, {kArcSize, kArcSize},
                     VectorShape::Ring(kArcThickness, Color::FromRgba(UiKit::kDisabled)));
    VectorShape arc = VectorShape::Ring(kArcThickness, Color::FromRgba(UiKit::kLeaf));
    arc.style.gradient = GradientKind::Linear;
    arc.style.gradientAngleDeg = 0;
    arc.style.gradientEnd = Color::FromRgba(UiKit::kRose);
    Image& gradient = UiKit::MakeShape(upperHalf, "Arc", centre, {kArcSize, kArcSize}, arc);
    gradient.SetType(Image::Type::Filled);
    gradient.SetFillMethod(FillMethod::Radial360);
    // The fill starts at the bottom and runs clockwise, so only amounts from 0.25 to 0.75 change
    // what is seen: 0.25 is the left end of the visible arc, 0.5 its top and 0.75 its right end.
    gradient.SetFillOrigin(FillOrigin::Bottom);
    gradient.SetFillClockwise(true);
    return gradient;
}

ParticleSystem& BuildParticles(SceneObject& face) {
    ParticleSystem& particles =
        UiKit::MakeObject(face, "Particles", {kSize / 2, kSize / 2}, {10, 10}).AddComponent<ParticleSystem>();
    // A particle shot straight up at 260 against a pull of 420 would stop rising after 260 / 420 =
    // 0.62 s, so a life of 0.6 s ends near the peak, about 80 units up.
    particles.main.startLifetime = 0.6f;
    particles.main.startSpeed = 260;
    particles.main.startSize = 26;
    particles.main.startColor = Color::FromRgba(UiKit::kRose);
    particles.main.gravity = {0, -420, 0};
    particles.main.maxParticles = 80;
    particles.shape.radius = 30;
    return particles;
}

}  // namespace

SpeedupForClickView& SpeedupForClickBuilder::Build(GameSceneContext& context, SceneObject& garden,
                                                   int placeIndex) {
    Scene& scene = context.engine.GetScene();
    const Rect tile = GardenLayout::Tile(placeIndex);
    const Vec2 centre = Vec2{tile.x, tile.y} + GardenLayout::AcceleratorOnTile;
    SceneObject& accelerator = scene.CreateObject("SpeedupForClick", &garden);
    // The hit area takes a corner and a size, whereas the face below takes the centre, hence the
    // half size taken off here.
    GardenLayout::AddHitArea(accelerator, {centre.x - kSize / 2, centre.y - kSize / 2, kSize, kSize});

    SpeedupForClickView::Parts parts;
    Image& face = UiKit::MakePanel(accelerator, "Face", centre, {kSize, kSize}, UiKit::kWhite, kSize / 2);
    VectorShape body = VectorShape::Circle(Color::FromRgba(UiKit::kWhite));
    // The style is copied before SetShape replaces the panel's shape, so the circle keeps it and
    // changes only the outline.
    body.style = face.Shape()->style;
    body.style.outlineColor = Color::FromRgba(UiKit::kGold);
    body.style.outlineWidth = 6;
    face.SetShape(body);
    face.SetType(Image::Type::Simple);
    parts.face = face.Object();
    SceneObject& faceObject = face.Object();
    parts.gradient = BuildGauge(faceObject);
    const Vec2 middle{kSize / 2, kSize / 2};
    // The needle turns about the gauge's middle: a tapered ink bar above it.
    SceneObject& needle = UiKit::MakeObject(faceObject, "Needle", middle, {20, 136});
    // The needle object's centre is at height 68 and the bar runs from 67 to 129, so it starts at
    // the turning point and points upwards from there.
    UiKit::MakeShape(needle, "Bar", {10, 98}, {9, 62},
                     VectorShape::RoundedRect(4.5f, Color::FromRgba(UiKit::kInk)));
    parts.arrow = needle;
    SceneObject& heart =
        UiKit::MakeObject(faceObject, "Heart", middle + Vec2{0, -14}, {kHeartSize, kHeartSize});
    parts.pulsateMe = heart;
    const Vec2 heartMiddle{kHeartSize / 2, kHeartSize / 2};
    // Both hearts lie on the same spot under one parent, so a pulse of the parent moves either of
    // them, and the view can swap them without placing anything.
    parts.hearthNormal =
        UiKit::MakeArt(heart, "Normal", heartMiddle, {kHeartSize, kHeartSize}, "heart").Object();
    parts.hearthBlue =
        UiKit::MakeArt(heart, "Blue", heartMiddle, {kHeartSize, kHeartSize}, "heart-blue").Object();
    parts.throwHearthFromHere = heart;
    Text& revenue = UiKit::MakeText(faceObject, "Revenue", {kSize / 2, 26}, {112, 36}, UiKit::kSmallSize,
                                    FontWeight::Bold, UiKit::kRoseDeep);
    revenue.SetAlignment(TextAlign::Center);
    revenue.SetVerticalAlignment(VerticalAlign::Middle);
    revenue.SetOverflow(TextOverflow::Overflow);
    // The text sits low on the round face, where there is little width, so a long amount shrinks,
    // down to 24.
    revenue.SetBestFit(24, UiKit::kSmallSize);
    parts.revenueForClick = revenue;
    parts.particles = BuildParticles(faceObject);
    return accelerator.AddComponent<SpeedupForClickView>(std::move(parts));
}

}  // namespace hb
