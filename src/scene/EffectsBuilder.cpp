/*
 * Creates the scene objects for the visual effects under the context's overlay and joins them in
 * one service, GameEffects. Build makes the shared pool first, then the two templates it serves,
 * then the parts that use them, and hands the parts to GameEffects before binding it as IEffects.
 * The flowers transition stands apart: it hangs on the overlay beside the effects root, has its
 * own sorting order and goes to the gui manager. Hearts, floating texts and blossoms take no
 * raycasts; the flowers' transparent blocker is the one image here left able to.
 */
#include "scene/EffectsBuilder.h"

#include <array>
#include <cmath>
#include <random>

#include "effects/CollectEffectPlayer.h"
#include "effects/EffectTextures.h"
#include "effects/FingerTrail.h"
#include "effects/FlowersEffect.h"
#include "effects/FlyingText.h"
#include "effects/PlaceUpgradedFX.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/utils/Pool.h"
#include "engine/world/TrailRenderer.h"
#include "scene/GameInstaller.h"
#include "scene/GardenLayout.h"
#include "ui/SimpleGuiManager.h"
#include "views/UiKit.h"

namespace hb {

using namespace engine;

namespace {

SceneObject& MakeStretched(Scene& scene, const char* name, SceneObject& parent) {
    SceneObject& object = scene.CreateUiObject(name, &parent);
    object.Layout().Stretch();
    return object;
}

// One template serves both as a sample of the pool and as the sample of the CollectEffectPlayer.
// Raycasts are off so that a heart passing over a button does not catch the press.
SceneObject& MakeHeartSample(Scene& scene) {
    SceneObject& heart = scene.CreateTemplate("CollectedHeart");
    heart.Layout().SetSizeDelta({88, 88});
    Image& image = heart.AddComponent<Image>();
    image.SetShape(VectorShape::Svg("heart"));
    image.SetRaycastTarget(false);
    return heart;
}

// Takes the pool before the pool knows this sample: FlyingText is given the pool here, and Build
// registers the finished sample afterwards.
SceneObject& MakeFloatingTextSample(Scene& scene, Pool& pool) {
    constexpr Vec2 size{480, 110};
    SceneObject& sample = scene.CreateTemplate("FloatingText");
    sample.Layout().SetSizeDelta(size);
    Text& label = sample.AddComponent<Text>();
    label.SetFontSize(UiKit::kBigNumberSize);
    label.SetWeight(FontWeight::Bold);
    label.SetAlignment(TextAlign::Center);
    label.SetVerticalAlignment(VerticalAlign::Middle);
    label.SetColor(Color::FromRgba(UiKit::kRoseDeep));
    // The style is read, changed in two fields and written back whole, so the other settings it
    // holds are carried over.
    TextStyle style = label.Style();
    style.outlineColor = Color::FromRgba(UiKit::kWhite);
    style.outlineWidth = 6;
    label.SetStyle(style);
    label.SetRaycastTarget(false);
    sample.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    FlyingText& flying = sample.AddComponent<FlyingText>();
    flying.SetLabel(label);
    flying.SetPool(pool);
    // Half the text's height comes off Top: 110 / 2 = 55, so a text centred at the ceiling has its
    // upper edge exactly at Top.
    flying.ceiling = GardenLayout::Top - size.y / 2;  // inside the garden, below the top bar
    return sample;
}

// The particle system sits on a child and is linked to the PlaceUpgradedFX on the root through
// SetParticles; there is no Emit call here.
PlaceUpgradedFX& MakeUpgradeSparkles(Engine& engine, SceneObject& parent) {
    Scene& scene = engine.GetScene();
    SceneObject& root = scene.CreateUiObject("PlaceUpgraded", &parent);
    UiKit::Place(root, {0, 0}, {10, 10});
    SceneObject& system = scene.CreateUiObject("Sparkles", &root);
    system.Layout().SetSizeDelta({10, 10});
    ParticleSystem& particles = system.AddComponent<ParticleSystem>();
    particles.main.startLifetime = 0.9f;
    particles.main.startSpeed = 240;
    particles.main.startSize = 52;
    particles.main.startColor = Color::FromRgba(UiKit::kGold);
    particles.main.gravity = {0, 360, 0};  // they float up
    particles.main.maxParticles = 96;
    particles.shape.radius = 90;
    particles.textureId = EffectTextures::Sparkle(engine.Textures());
    PlaceUpgradedFX& upgraded = root.AddComponent<PlaceUpgradedFX>();
    upgraded.SetParticles(particles);
    return upgraded;
}

void MakeFingerTrail(Scene& scene, SceneObject& parent) {
    SceneObject& finger = scene.CreateUiObject("FingerTrail", &parent);
    UiKit::Place(finger, {0, 0}, {10, 10});
    TrailRenderer& trail = finger.AddComponent<TrailRenderer>();
    trail.startWidth = 34;
    trail.startColor = Color::FromRgba(UiKit::kWhite).WithAlpha(0.9f);
    trail.endColor = Color::FromRgba(UiKit::kRose).WithAlpha(0);
    // The trail starts switched off, so the object's starting place at (0, 0) leaves no streak.
    trail.emitting = false;
    finger.AddComponent<FingerTrail>();
}

/// Blossoms on a staggered grid, each wider than the gaps around it, so that together they
/// cover the canvas; the tints go round the garden's colours.
void MakeBlossoms(Scene& scene, SceneObject& flowers) {
    constexpr float kSpacing = 240;
    constexpr float kBlossomSize = 440;
    constexpr std::array<unsigned, 6> kTints = {UiKit::kRose, 0xF58FA8FF,    UiKit::kViolet,
                                                0xF7B6C8FF,   UiKit::kWhite, 0xC9A4F0FF};
    // Height of an equilateral triangle of side 240, about 208. With odd rows shifted by 120,
    // neighbours stand 240 apart before the jitter. The spot farthest from three centres is 240 /
    // √3, about 139, away; the jitter adds at most 17, which stays within a blossom's half size of
    // 220. Raising the spacing alone eats into that margin.
    const float rowHeight = kSpacing * std::sqrt(3.f) / 2;
    const Vec2 half = CanvasScaler::kReferenceSize * 0.5f;
    // The fixed seed repeats the same layout at every start. Each blossom draws the jitter of x,
    // then of y, then its turn, so an extra draw in between changes all that follow.
    std::minstd_rand random(17);
    std::uniform_real_distribution<float> turn(0, 72);
    std::uniform_real_distribution<float> jitter(-12, 12);
    int index = 0;
    // Rows move away from the middle until one row height past the edge, so the last row is
    // centred outside the canvas and its blossoms still reach over the border.
    for (int row = 0; row * rowHeight <= half.y + rowHeight; ++row) {
        for (const float y : {row * rowHeight, -row * rowHeight}) {
            if (row == 0 && y < 0) {
                continue;
            }
            const float shift = row % 2 == 0 ? 0 : kSpacing / 2;
            for (float x = shift - kSpacing * 3; x <= half.x + kSpacing; x += kSpacing) {
                SceneObject& blossom = scene.CreateUiObject("Blossom", &flowers);
                blossom.Layout().SetSizeDelta({kBlossomSize, kBlossomSize});
                blossom.Layout().SetAnchoredPosition({x + jitter(random), y + jitter(random)});
                blossom.SetLocalRotation(turn(random));
                Image& petals = blossom.AddComponent<Image>();
                petals.SetShape(VectorShape::Svg("blossom"));
                // The counter runs on across rows instead of restarting with each one; with six
                // tints, blossom 6 takes tint 0 again.
                petals.SetColor(Color::FromRgba(kTints[index++ % kTints.size()]));
                petals.SetRaycastTarget(false);
                SceneObject& centre = scene.CreateUiObject("Centre", &blossom);
                centre.Layout().SetSizeDelta({kBlossomSize * 0.24f, kBlossomSize * 0.24f});
                VectorShape disc = VectorShape::Circle(Color::FromRgba(UiKit::kGold));
                disc.style.gradient = GradientKind::Radial;
                disc.style.gradientEnd = Color::FromRgba(0xF2A93BFF);
                disc.style.outlineColor = UiKit::Darker(UiKit::kGold);
                disc.style.outlineWidth = 4;
                Image& centreImage = centre.AddComponent<Image>();
                centreImage.SetShape(disc);
                centreImage.SetRaycastTarget(false);
            }
        }
    }
}

FlowersEffect& MakeFlowers(Scene& scene, SceneObject& overlay) {
    SceneObject& flowers = MakeStretched(scene, "Flowers", overlay);
    flowers.SetSorting(SortingLayer::UI, EffectsBuilder::kFlowersOrder);
    Image& blocker = flowers.AddComponent<Image>();
    // Alpha 0 keeps the blocker invisible, yet it stays a raycast target. The blossoms over it are
    // not, so a press meets this image, which the effect receives through SetInputBlocker.
    blocker.SetColor(Color{1, 1, 1, 0});
    MakeBlossoms(scene, flowers);
    FlowersEffect& effect = flowers.AddComponent<FlowersEffect>();
    effect.SetInputBlocker(blocker);
    return effect;
}

}  // namespace

GameEffects& EffectsBuilder::Build(GameSceneContext& context) {
    Scene& scene = context.engine.GetScene();
    SceneObject& root = MakeStretched(scene, "Effects", context.overlay);
    root.SetSorting(SortingLayer::UI, kEffectsOrder);

    Pool& pool = MakeStretched(scene, "Pool", root).AddComponent<Pool>();
    SceneObject& heart = MakeHeartSample(scene);
    SceneObject& floatingText = MakeFloatingTextSample(scene, pool);
    pool.Init(heart, 12);
    pool.Init(floatingText, 6);

    CollectEffectPlayer& collect = MakeStretched(scene, "Collect", root).AddComponent<CollectEffectPlayer>();
    collect.SetPool(pool);
    collect.SetSample(heart);
    PlaceUpgradedFX& upgraded = MakeUpgradeSparkles(context.engine, root);
    MakeFingerTrail(scene, root);

    GameEffects& effects = root.AddComponent<GameEffects>();
    effects.SetParts(collect, pool, floatingText, upgraded);
    // The root object owns the component; the container merely refers to it.
    context.installer.BindExternal<IEffects>(effects);

    context.gui.SetFlowersEffect(&MakeFlowers(scene, context.overlay));
    return effects;
}

}  // namespace hb
