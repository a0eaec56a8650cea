/*
 * Drives the upgrade panel inside a garden scene with touches and taps and checks buying, the
 * order of the skills and the choice of place. Levels, money and stored hearts are read from the
 * game logic, while prices, crowns and locks are read from the scene objects. The tests begin by
 * building the first place and entering upgrade mode. The panel and the main screen share that
 * mode, so it can be left from either side.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "scene/GardenScene.h"
#include "services/logic/IGenerator.h"
#include "views/elements/RepeatButton.h"
#include "views/scene/UpgradePanel.h"

namespace hb {
namespace {

using testing::GardenScene;

// The upgrade panel of the garden, its tutorial done: input reaches every place.
class UpgradePanelTest : public ::testing::Test {
protected:
    UpgradePanelTest() { game.Install(); }

    UpgradePanel& Panel() { return *game.garden->GetScene().FindComponent<UpgradePanel>(); }
    // Skills count from zero here but their markers count from one: Skill(0) is bought through
    // "upgrade-1".
    engine::SceneObject& Skill(int index) {
        return *Panel().Object().FindChild("Panel/Skill" + std::to_string(index));
    }
    bool SkillShows(int index, const char* part) { return Skill(index).FindChild(part)->ActiveSelf(); }
    float SkillAlpha(int index) { return Skill(index).GetComponent<engine::CanvasGroup>()->Alpha(); }
    int Level(int place, int skill) { return game.Generator(place).Levels()[skill].Value(); }
    void Receive(double soft) { game.Logic().CurrencyModule().Receive(CurrencyType::Soft, soft); }
    /// Upgrade mode with the panel of the first place; Start has run on everything in it.
    void OpenFirstPlace() {
        game.Build(0);
        game.mainScreen->UpgradeClicked();
        game.Frames(2);
        ASSERT_EQ(Panel().OpenPlace(), "place1");
    }

    GardenScene game{GardenScene::StoreWithTutorialDone()};
};

TEST_F(UpgradePanelTest, HoldingTheButtonRepeatsUntilTheMoneyRunsOutAndTheButtonStillWorks) {
    OpenFirstPlace();
    // Fills the wallet to exactly 100, whatever the scene started with, so the hold can pay for a
    // limited number of levels.
    Receive(100 - game.Soft().Value());
    const Vec2 button = game.MarkerPoint("upgrade-1");
    engine::SceneObject& price = *Skill(0).FindChild("Price");
    RepeatButton& repeat = *price.GetComponent<RepeatButton>();
    engine::Animator& animator = *price.GetComponent<engine::Animator>();

    game.Platform().TouchDown(0, button);
    std::vector<int> upgradeFrames;
    // Repeating may still be false during the delay, so the loop waits for a first upgrade before
    // it takes false as the end. The cap of 360 frames keeps it from running on if the repeat does
    // not stop.
    for (int frame = 0; frame < 360 && (upgradeFrames.empty() || repeat.Repeating()); ++frame) {
        const int before = Level(0, 0);
        game.Frames(1);
        if (Level(0, 0) > before) {
            upgradeFrames.push_back(frame);
        }
        // The count stays at three until the next upgrade, so the state is checked on all the
        // frames in between. By then the animator has had two gaps to reach it.
        if (upgradeFrames.size() == 3) {
            EXPECT_TRUE(animator.IsInState("Hold"));
        }
    }
    const int bought = Level(0, 0);
    ASSERT_GE(bought, 5) << "one level per repeat";
    EXPECT_LT(bought, 25) << "the money ran out before the cap";
    // What is left cannot pay for one more level, which is why the repeat ended.
    EXPECT_LT(game.Soft().Value(), game.Generator(0).GetUpgradeCost(1));
    EXPECT_FALSE(repeat.Repeating());
    EXPECT_FALSE(repeat.Enabled()) << "the circle switched repeating off";
    // Compares the last gap with the first: upgrades at frames 20, 40, 55 and 65 would give 10
    // against 20.
    EXPECT_LT(upgradeFrames.back() - upgradeFrames[upgradeFrames.size() - 2],
              upgradeFrames[1] - upgradeFrames[0]);

    game.Platform().TouchUp(0, button);
    game.Frames(30);
    EXPECT_EQ(Level(0, 0), bought) << "the release is a refused click";
    EXPECT_TRUE(animator.IsInState("Idle"));
    // Gives exactly the missing amount, so one tap buys one level and leaves nothing.
    Receive(game.Generator(0).GetUpgradeCost(1) - game.Soft().Value());
    game.Tap(button);
    EXPECT_EQ(Level(0, 0), bought + 1) << "the button kept its click";
    EXPECT_EQ(game.Soft().Value(), 0);
}

TEST_F(UpgradePanelTest, SkillsGoStrictlyInOrderAndAFilledSkillCrownsItselfOnce) {
    OpenFirstPlace();
    // Written straight into the record, one level below the 25 that fills the skill, so that a
    // single tap fills it.
    game.Generator(0).generatorData().GeneratorLevels[0] = 24;
    game.mainScreen->OpenUpgrade("place1");  // shows the record as it is now
    // More than enough money, so the second skill can be locked by the order alone.
    Receive(1e6);
    EXPECT_TRUE(SkillShows(0, "Price"));
    EXPECT_FALSE(SkillShows(0, "Crown"));
    EXPECT_FALSE(SkillShows(1, "Price"));
    EXPECT_TRUE(SkillShows(1, "Locked"));
    EXPECT_FLOAT_EQ(SkillAlpha(1), UpgradeCircle::notAllowedAlpha);

    game.TapMarker("upgrade-1");
    EXPECT_EQ(Level(0, 0), 25);
    EXPECT_TRUE(SkillShows(0, "Crown"));
    EXPECT_FALSE(SkillShows(0, "Price"));
    EXPECT_FLOAT_EQ(SkillAlpha(0), 1) << "a full skill stays bright";
    ASSERT_EQ(game.effects.upgrades.size(), 1u) << "the reward plays at the keeper";
    // Filling the first skill opens the second within the same tap.
    EXPECT_TRUE(SkillShows(1, "Price"));
    EXPECT_FALSE(SkillShows(1, "Locked"));

    game.TapMarker("upgrade-1");
    EXPECT_EQ(Level(0, 0), 25) << "a full skill takes no click";
    game.TapMarker("upgrade-2");
    EXPECT_EQ(Level(0, 1), 1);
    game.TapMarker("closeUpgrade");
    // The panel is closed and opened again on the full skill; the count of effects has to stay at
    // the one from the purchase.
    game.mainScreen->UpgradeClicked();
    game.Frames(2);
    EXPECT_EQ(game.effects.upgrades.size(), 1u) << "opening on a full skill plays nothing";
}

TEST_F(UpgradePanelTest, ChoosingAnotherPlaceMovesThePanelAndClosingEndsUpgradeMode) {
    // Built before upgrade mode opens, so that the second place can be chosen from there.
    game.Build(1);
    OpenFirstPlace();
    // The keeper's sorting layer tells which place is open: UI while its panel shows, Character
    // otherwise.
    engine::SceneObject& firstKeeper = *game.Place(0).FindDescendant("Keeper");
    engine::SceneObject& secondKeeper = *game.Place(1).FindDescendant("Keeper");
    EXPECT_EQ(firstKeeper.EffectiveSortingLayer(), engine::SortingLayer::UI) << "drawn above the interface";

    game.AdvanceMs(game.Generator(1).GetProduceTime());
    const double stored = game.Generator(1).Stored().Value();
    // With nothing stored, the check that choosing collects nothing would pass for the wrong
    // reason.
    ASSERT_GT(stored, 0);
    game.TapMarker("chooseUpgrade-2");
    EXPECT_EQ(game.Generator(1).Stored().Value(), stored) << "the choose button collects nothing";
    EXPECT_EQ(Panel().OpenPlace(), "place2");
    EXPECT_EQ(game.mainScreen->lastChoosed, "place2");
    EXPECT_EQ(firstKeeper.EffectiveSortingLayer(), engine::SortingLayer::Character);
    EXPECT_EQ(secondKeeper.EffectiveSortingLayer(), engine::SortingLayer::UI);

    game.mainScreen->UpgradeClicked();  // the main screen's cancel
    EXPECT_FALSE(Panel().IsOpen()) << "leaving upgrade mode hides the panel";
    EXPECT_EQ(secondKeeper.EffectiveSortingLayer(), engine::SortingLayer::Character);
    game.mainScreen->UpgradeClicked();
    ASSERT_EQ(Panel().OpenPlace(), "place2") << "upgrade mode opens the last chosen place";

    // The second way out, through the panel's own button, has to end the mode for the main screen,
    // the generator and the view alike.
    game.TapMarker("closeUpgrade");
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_FALSE(game.mainScreen->upgradeState);
    EXPECT_FALSE(game.Generator(1).IsUpgradeState().Value());
    EXPECT_EQ(secondKeeper.EffectiveSortingLayer(), engine::SortingLayer::Character);
    EXPECT_TRUE(game.Shows(1, "View/Normal"));
    EXPECT_FALSE(game.Shows(1, "View/Upgrade"));
}

}  // namespace
}  // namespace hb
