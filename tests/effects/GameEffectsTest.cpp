/*
 * Checks the game's visual effects through the interface that views resolve from the container:
 * hearts flying to a balance icon, rising texts and upgrade sparkles. The fixture builds the
 * effects, names the icon as the hearts' target and places it on the canvas. Each test passes a
 * world point, runs time forward and compares the objects drawn on the overlay with that point
 * converted to canvas units. Hearts and texts are also followed back to their pool, so that
 * repeated use makes no new copies.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "effects/CollectEffectPlayer.h"
#include "effects/FlyingText.h"
#include "effects/GameEffects.h"
#include "effects/IEffects.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/utils/Pool.h"
#include "scene/EffectsBuilder.h"
#include "scene/GameSceneLayers.h"
#include "views/UiKit.h"

namespace hb {
namespace {

using engine::SceneObject;

/// The game's effects as the builder makes them, reached as views reach them, with the soft
/// balance's icon at the top of the screen.
struct Effects : testing::GameSceneLayers {
    Effects() {
        effects.SetSoftBalanceTarget(balanceIcon);
        UiKit::Place(balanceIcon, {200, 1800}, {96, 96});
        Frame();
    }
    Vec2 CanvasOf(Vec2 worldPoint) const { return headless.engine.Spaces().WorldToCanvas(worldPoint); }
    template <class T>
    std::vector<T*> All() const {
        return overlay.GetComponentsInChildren<T>(true);
    }
    engine::Pool& pool() const { return *overlay.GetComponentInChildren<engine::Pool>(); }

    // Build comes before the members below, which resolve the service it registers and look up
    // components it creates.
    GameEffects& effects = EffectsBuilder::Build(context);
    IEffects& service = installer.Container().Resolve<IEffects>();
    SceneObject& balanceIcon = GetScene().CreateUiObject("SoftIcon", &screens);
    CollectEffectPlayer& collect = *overlay.GetComponentInChildren<CollectEffectPlayer>();
};

TEST(GameEffects, CollectedHeartsFlyToTheBalanceWhereverItIsAndGoBackToTheirPool) {
    Effects ui;
    // The idle count is taken as a baseline, so the test does not depend on how many hearts the
    // pool starts with.
    const int idle = ui.pool().IdleCount("CollectedHeart");
    const Vec2 place{-1.5f, 0.5f};
    ui.service.CollectSoft(place);
    EXPECT_EQ(ui.collect.Flying(), 3);
    EXPECT_EQ(ui.pool().IdleCount("CollectedHeart"), idle - 3);
    ui.Frame();
    // The pointers are gathered in flight so that the same three hearts can be examined after they
    // have landed.
    std::vector<SceneObject*> hearts;
    for (std::size_t i = 0; i < ui.collect.Object().ChildCount(); ++i) {
        hearts.push_back(&ui.collect.Object().Child(i));
    }
    ASSERT_EQ(hearts.size(), 3u);
    const Vec3 first = hearts[0]->Position();
    EXPECT_NEAR(first.x, ui.CanvasOf(place).x, 30) << "it leaves from the place";
    EXPECT_NEAR(first.y, ui.CanvasOf(place).y, 30);
    EXPECT_FALSE(hearts[2]->ActiveSelf()) << "the last waits its turn";

    ui.Run(0.3);
    EXPECT_EQ(ui.collect.Flying(), 3) << "none lands before half a second";
    // Moving the icon in mid-flight shows that the hearts follow its current place and not the one
    // it had at the start.
    UiKit::Place(ui.balanceIcon, {880, 1700}, {96, 96});  // the balance moved meanwhile
    // The last of three hearts leaves 2 * 0.07 = 0.14 s late and flies for 0.7 s, landing at 0.84
    // s. With 0.3 s already run, this goes to 0.88 s, leaving 0.04 s to spare.
    ui.Run(0.7 + 2 * 0.07 - 0.3 + 0.04);
    EXPECT_EQ(ui.collect.Flying(), 0);
    EXPECT_EQ(ui.pool().IdleCount("CollectedHeart"), idle);
    for (const SceneObject* heart : hearts) {
        EXPECT_FALSE(heart->ActiveInHierarchy());
        EXPECT_NEAR(heart->Position().x, 880, 0.5) << "it landed on the balance";
        EXPECT_NEAR(heart->Position().y, 1700, 0.5);
    }
    // The icon is punched as hearts land, so time is given for its scale to settle back to 1.
    ui.Run(0.3);
    EXPECT_FLOAT_EQ(ui.balanceIcon.LocalScale().x, 1) << "the punches leave the icon its size";
}

TEST(GameEffects, AFloatingTextRisesFadesAndIsReused) {
    Effects ui;
    const std::size_t made = ui.All<FlyingText>().size();
    const Vec2 place{1, -2};
    const Vec2 start = ui.CanvasOf(place);
    // Ten texts in turn, each finished before the next, must not raise the number of copies
    // counted above.
    for (int round = 0; round < 10; ++round) {
        ui.service.ShowFloatingText(place, "+1.23K");
        FlyingText* shown = nullptr;
        for (FlyingText* text : ui.All<FlyingText>()) {
            shown = text->Speaking() ? text : shown;
        }
        ASSERT_NE(shown, nullptr);
        ui.Frame();
        EXPECT_EQ(shown->Object().GetComponent<engine::Text>()->GetText(), "+1.23K");
        EXPECT_TRUE(ui.headless.renderer.DrewText("+1.23K"));
        // The checks fall at 0.4, 0.7 and 0.8 s: still nearly opaque, then below half, then
        // finished and hidden.
        ui.Run(0.4);
        const engine::CanvasGroup& group = *shown->Object().GetComponent<engine::CanvasGroup>();
        EXPECT_GT(shown->Object().Position().y, start.y + 80) << "it rises";
        EXPECT_GT(group.Alpha(), 0.8f);
        ui.Run(0.3);
        EXPECT_LT(group.Alpha(), 0.5f) << "it fades";
        ui.Run(0.1);
        EXPECT_FALSE(shown->Speaking());
        EXPECT_FALSE(shown->Object().ActiveInHierarchy());
    }
    EXPECT_EQ(ui.All<FlyingText>().size(), made) << "the pool's copies serve every one";
}

TEST(GameEffects, AnUpgradeSparklesRisingFromThePlace) {
    Effects ui;
    engine::ParticleSystem& sparkles = *ui.All<engine::ParticleSystem>().front();
    const Vec2 place{0.5f, 1};
    ui.service.PlaceUpgraded(place);
    ui.Frame();
    EXPECT_GT(sparkles.ParticleCount(), 20);
    const Vec3 burst = sparkles.Object().Position();
    EXPECT_NEAR(burst.x, ui.CanvasOf(place).x, 1);
    // The height has a wider tolerance than the side position because the burst has begun to rise
    // within the first frame.
    EXPECT_NEAR(burst.y, ui.CanvasOf(place).y, 20);
    ui.Run(1);
    // After the further second the emitter itself stands 160 canvas units above the place.
    EXPECT_NEAR(sparkles.Object().Position().y, ui.CanvasOf(place).y + 160, 1);
}

}  // namespace
}  // namespace hb
