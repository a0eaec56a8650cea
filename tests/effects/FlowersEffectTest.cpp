/*
 * Checks the flower curtain that covers the canvas while something changes beneath it. The fixture
 * builds the effects into the game's layers, finds the flowers there and counts their covered and
 * uncovered reports. The tests ask for hides and shows through the gui, run time forward, then
 * compare blossom positions, reports and button clicks. The curtain starts closed, so a test that
 * needs the canvas open must hide the flowers first.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "effects/FlowersEffect.h"
#include "scene/EffectsBuilder.h"
#include "scene/GameSceneLayers.h"
#include "ui/FlowersTransition.h"
#include "views/UiKit.h"

namespace hb {
namespace {

using engine::SceneObject;

/// The game's flowers, as the effects builder makes them, counting what they report.
struct Flowers : testing::GameSceneLayers {
    // The callbacks hold this fixture's address, so it has to stay where it was constructed while
    // the effect can report.
    Flowers() {
        effect.Covered.Add([this] { ++covered; });
        effect.Uncovered.Add([this] { ++uncovered; });
        Frame();
    }
    std::vector<SceneObject*> Blossoms() const {
        std::vector<SceneObject*> blossoms;
        for (std::size_t i = 0; i < effect.Object().ChildCount(); ++i) {
            blossoms.push_back(&effect.Object().Child(i));
        }
        return blossoms;
    }
    /// Whether a blossom's petals, laid at its home, cover the canvas point.
    bool CoveredAt(Vec2 point) const {
        // Homes are empty until NoteHomes has run, and then no point counts as covered.
        for (const HomePlace& home : homes) {
            if ((point - home.centre).Length() <= home.solidRadius) {
                return true;
            }
        }
        return false;
    }
    struct HomePlace {
        Vec2 centre;
        float solidRadius;  // the petals' edge dips no nearer than this
    };
    // Call this while the blossoms are at home, since it records where they are now.
    void NoteHomes() {
        homes.clear();
        for (const SceneObject* blossom : Blossoms()) {
            const Rect rect = blossom->Layout().CanvasRect();
            // The solid radius is a fraction of the blossom's width: a blossom 400 wide covers 400
            // * 0.355 = 142 around its centre.
            homes.push_back({rect.Center(), blossom->Layout().Size().x * 0.355f});
        }
    }
    // Positions must come from Positions() with the same children in the same order, as entries
    // are matched by index. The comparison is exact, so a blossom has to land precisely on its
    // home, and an inactive one fails.
    bool AllAtHome(const std::vector<Vec3>& positions) const {
        const std::vector<SceneObject*> blossoms = Blossoms();
        for (std::size_t i = 0; i < blossoms.size(); ++i) {
            if (!blossoms[i]->ActiveSelf() || blossoms[i]->LocalPosition() != positions[i]) {
                return false;
            }
        }
        return true;
    }
    std::vector<Vec3> Positions() const {
        std::vector<Vec3> positions;
        for (const SceneObject* blossom : Blossoms()) {
            positions.push_back(blossom->LocalPosition());
        }
        return positions;
    }

    GameEffects& effects = EffectsBuilder::Build(context);
    // Build must run first, because this lookup dereferences the flowers that it puts under the
    // overlay.
    FlowersEffect& effect = *overlay.GetComponentInChildren<FlowersEffect>();
    int covered = 0;
    int uncovered = 0;
    std::vector<HomePlace> homes;
};

TEST(FlowersEffect, TheBlossomsAtHomeCoverTheWholeCanvas) {
    Flowers ui;
    ui.NoteHomes();
    ASSERT_GT(ui.homes.size(), 20u);
    // A grid of 28 by 49 points, both edges included, stands in for the whole canvas.
    for (float y = 0; y <= 1920; y += 40) {
        for (float x = 0; x <= 1080; x += 40) {
            ASSERT_TRUE(ui.CoveredAt({x, y})) << "a gap at " << x << "," << y;
        }
    }
}

TEST(FlowersEffect, UncoversThenCoversAgainInTimeForTheChangeAndReportsEach) {
    Flowers ui;
    const std::vector<Vec3> homes = ui.Positions();
    ui.gui.HideFlowers();  // as the start-up does
    ui.Run(0.3);
    EXPECT_GT(ui.effect.Moving(), 0);
    ui.Run(1.2);
    EXPECT_EQ(ui.uncovered, 1);
    for (const SceneObject* blossom : ui.Blossoms()) {
        EXPECT_FALSE(blossom->ActiveSelf());
        const Rect rect = blossom->Layout().CanvasRect();
        // The rectangles overlap only if all four comparisons hold; a blossom whose left edge is
        // exactly at 1080 counts as off screen.
        EXPECT_FALSE(rect.x < 1080 && rect.x + rect.width > 0 && rect.y < 1920 && rect.y + rect.height > 0)
            << "a blossom stopped on screen";
    }

    ui.gui.ShowFlowers();
    // Stopping 0.1 s before the cover time proves that the flowers close with time to spare.
    ui.Run(FlowersTransition::CoverMs / 1000 - 0.1);
    EXPECT_EQ(ui.covered, 1) << "covered before the change is made under it";
    EXPECT_TRUE(ui.AllAtHome(homes));
}

TEST(FlowersEffect, AShowDuringTheHideTurnsEveryBlossomRoundFromWhereItIs) {
    Flowers ui;
    const std::vector<Vec3> homes = ui.Positions();
    ui.gui.HideFlowers();
    // At 0.4 s the hide is still under way, so the show must reverse blossoms in mid-flight.
    ui.Run(0.4);
    ui.gui.ShowFlowers();
    ui.Frame();
    EXPECT_EQ(ui.uncovered, 0);
    ui.Run(1.5);
    EXPECT_EQ(ui.covered, 1);
    EXPECT_EQ(ui.uncovered, 0) << "the hide never finished";
    EXPECT_TRUE(ui.AllAtHome(homes));
}

TEST(FlowersEffect, CatchesTapsFromAShowToTheNextHide) {
    Flowers ui;
    int clicks = 0;
    UiKit::MakeButton(ui.screens, "Shop", {540, 300}, {300, 140}, UiKit::kTeal).OnClick().Add([&] {
        ++clicks;
    });
    ui.ClickAt({540, 300});
    EXPECT_EQ(clicks, 0) << "covered until the start-up uncovers";
    ui.gui.HideFlowers();
    ui.ClickAt({540, 300});
    EXPECT_EQ(clicks, 1) << "taps pass as soon as it uncovers";
    ui.gui.ShowFlowers();
    // The show is only 0.1 s old here, and taps must already be caught.
    ui.Run(0.1);
    ui.ClickAt({540, 300});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace hb
