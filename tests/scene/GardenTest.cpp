/*
 * Plays the garden with taps and swipes at window points and checks the results in the generators,
 * the soft currency, the recorded effects and the visible scene objects. `Start` builds and
 * installs a scene on a given store. An empty store begins the tutorial, which restricts input to
 * its current marker, while `StoreWithTutorialDone` leaves the whole garden open to input.
 * Production needs the logic clock moved with `AdvanceMs`, whereas animations follow the frames
 * run by `Frames`.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "core/text/Formatter.h"
#include "scene/GardenLayout.h"
#include "scene/GardenScene.h"
#include "scene/PlaceLooks.h"
#include "services/logic/IGenerator.h"
#include "ui/BuildConfirmModel.h"
#include "views/scene/SpeedupForClickView.h"
#include "views/scene/UpgradePanel.h"

namespace hb {
namespace {

using testing::GardenScene;

// The garden in the game scene: the tutorial's first steps, a swipe, the tap accelerator.
class GardenTest : public ::testing::Test {
protected:
    /// A scene on `store`, installed.
    GardenScene& Start(std::shared_ptr<testing::MemoryPreferencesStore> store) {
        // The old scene has to go before the new one is built. Assigning alone would keep both
        // alive during construction, and the old one would be torn down after the new one had set
        // the shared `ServiceHolder`.
        scene.reset();
        scene = std::make_unique<GardenScene>(std::move(store));
        scene->Install();
        return *scene;
    }
    Vec2 TilePoint(int index) const { return GardenScene::Window(GardenLayout::Tile(index).Center()); }

    // References returned by `Start` point into this object and dangle after the next `Start`.
    std::unique_ptr<GardenScene> scene;
};

TEST_F(GardenTest, AFreshPlayerBuildsCollectsAndUpgradesThroughTheMarkers) {
    GardenScene& game = Start(std::make_shared<testing::MemoryPreferencesStore>());
    BuildConfirmModel& confirm = *game.Gui().Get<BuildConfirmModel>();
    ASSERT_EQ(InputReceiver::Reciever(), "buildPlace-1")
        << "the first step lets only the first place take input";
    EXPECT_TRUE(game.Shows(0, "Placeholder/Light")) << "the first place is free: it can be built";
    EXPECT_FALSE(game.Shows(0, "View"));

    game.Tap(TilePoint(1));
    EXPECT_EQ(confirm.Name().Value(), "") << "the tutorial keeps the second place from asking";
    game.TapMarker("buildPlace-1");
    EXPECT_EQ(confirm.Name().Value(), game.Generator(0).Name()) << "the press asks the confirmation";
    // The scene has no build dialog, so the test answers on the model itself.
    confirm.BuildResult(true);  // the dialog's accept
    game.Frames(1);
    ASSERT_TRUE(game.Generator(0).IsActive().Value());
    EXPECT_TRUE(game.Shows(0, "View/Keeper"));
    EXPECT_FALSE(game.Shows(0, "Placeholder"));
    EXPECT_EQ(game.Logic().State()->TutorialStep, "collect-1");

    // One production cycle and one tap per pass, until the 10 soft that the tutorial's next step
    // waits for. At 3 a cycle this would take four passes and end on 12.
    while (game.Soft().Value() < 10) {
        game.AdvanceMs(game.Generator(0).GetProduceTime());
        ASSERT_TRUE(game.Shows(0, "View/Normal/Ready"));
        // Read before the tap, because collecting empties the store.
        const double stored = game.Generator(0).Stored().Value();
        const double before = game.Soft().Value();
        game.TapMarker("collect-1");
        ASSERT_EQ(game.Soft().Value(), before + stored);
        EXPECT_FALSE(game.Shows(0, "View/Normal/Ready"));
    }
    ASSERT_EQ(InputReceiver::Reciever(), "openUpgrade");
    game.TapMarker("openUpgrade");
    EXPECT_TRUE(game.Shows(0, "View/Upgrade/Choose"));
    EXPECT_FALSE(game.Shows(0, "View/Normal"));
    EXPECT_FALSE(game.Shows(1, "Placeholder")) << "empty places step aside in upgrade mode";
    // No place has been chosen yet, so the main screen passes its default id to the model, and
    // that leads to the first place.
    EXPECT_EQ(game.garden->GetScene().FindComponent<UpgradePanel>()->OpenPlace(), "place1");
    EXPECT_EQ(game.Logic().State()->TutorialStep, "upgrade-1") << "no milestone inside the upgrade mode";

    // Price and balance are taken before the tap, so that the difference can be checked exactly.
    const double cost = game.Generator(0).GetUpgradeCost(1);
    const double before = game.Soft().Value();
    game.TapMarker("upgrade-1");
    EXPECT_EQ(game.Generator(0).Levels()[0].Value(), 1);
    EXPECT_EQ(game.Soft().Value(), before - cost);
}

TEST_F(GardenTest, ASwipeAcrossThreePlacesCollectsEachOnceAndBuildsNothing) {
    GardenScene& game = Start(GardenScene::StoreWithTutorialDone());
    for (int index = 0; index < 3; ++index) {
        game.Build(index);
    }
    // One cycle of the third place must be long enough for the first two as well; the assertions
    // in the loop below confirm it.
    game.AdvanceMs(game.Generator(2).GetProduceTime());
    double stored = 0;
    const double firstStored = game.Generator(0).Stored().Value();
    for (int index = 0; index < 3; ++index) {
        ASSERT_GT(game.Generator(index).Stored().Value(), 0) << index;
        stored += game.Generator(index).Stored().Value();
    }
    const double before = game.Soft().Value();
    // The builds above went through the same confirmation model, so its name is remembered and
    // compared instead of being expected blank.
    const std::string asked = game.Gui().Get<BuildConfirmModel>()->Name().Value();

    // Along the bottom row, then up onto the empty fourth place.
    game.Platform().TouchDown(0, TilePoint(0));
    game.Frames(1);
    // A frame follows each move so that the finger is noticed over every tile on its way. Index 3
    // is the place left unbuilt.
    for (const int index : {1, 2, 3}) {
        game.Platform().TouchMove(0, TilePoint(index));
        game.Frames(1);
    }
    // Lifting the finger over the empty place must not count as a tap that asks to build there.
    game.Platform().TouchUp(0, TilePoint(3));
    game.Frames(1);

    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(game.Generator(index).Stored().Value(), 0) << index;
    }
    EXPECT_EQ(game.Soft().Value(), before + stored);
    ASSERT_EQ(game.effects.collects.size(), 3u) << "one flight per place";
    EXPECT_LT(game.effects.collects[0].x, game.effects.collects[2].x) << "each from its own place";
    ASSERT_EQ(game.effects.texts.size(), 3u);
    // The swipe has emptied the first place by now, hence the amount kept from before it.
    EXPECT_EQ(game.effects.texts[0], std::string("+").append(Formatter::FormatPrice(firstStored, 5)));
    EXPECT_FALSE(game.Generator(3).IsActive().Value());
    EXPECT_EQ(game.Gui().Get<BuildConfirmModel>()->Name().Value(), asked)
        << "passing over an empty place asks nothing";
}

TEST_F(GardenTest, InUpgradeModeATapOnAnyPlacesChooseButtonOpensItsPanelWhicheverPanelIsOpen) {
    GardenScene& game = Start(GardenScene::StoreWithTutorialDone());
    for (int index = 0; index < PlaceLooks::Count; ++index) {
        game.Build(index);
    }
    game.TapMarker("openUpgrade");
    const UpgradePanel& panel = *game.garden->GetScene().FindComponent<UpgradePanel>();
    ASSERT_EQ(panel.OpenPlace(), "place1");
    // Covers every ordered pair, including a place with itself: six places would give 36 pairs. An
    // open panel that blocked another place's button would show up here.
    for (int from = 0; from < PlaceLooks::Count; ++from) {
        for (int to = 0; to < PlaceLooks::Count; ++to) {
            SCOPED_TRACE(GardenScene::PlaceName(from) + " open, then " + GardenScene::PlaceName(to));
            game.mainScreen->OpenUpgrade(GardenScene::PlaceName(from));
            // Marker ids and place names count from one: `to` at 0 taps "chooseUpgrade-1" and
            // expects "place1".
            game.TapMarker("chooseUpgrade-" + std::to_string(to + 1));
            EXPECT_EQ(panel.OpenPlace(), GardenScene::PlaceName(to));
        }
    }
}

TEST_F(GardenTest, TheTapAcceleratorFillsItsGaugeAndPaysOneSecondOfIncomePerTap) {
    GardenScene& game = Start(GardenScene::StoreWithTutorialDone());
    engine::SceneObject& accelerator = *game.garden->FindChild("SpeedupForClick");
    EXPECT_FALSE(accelerator.ActiveSelf()) << "closed until the Honey Hive is built";
    for (int index = 0; index < 3; ++index) {
        game.Build(index);
    }
    ASSERT_TRUE(accelerator.ActiveSelf());
    // Summed over the three built places, since a tap pays a second of the whole garden's income
    // and not just the hive's.
    const double revenue = game.Generator(0).GetIncomePerSecond() + game.Generator(1).GetIncomePerSecond() +
                           game.Generator(2).GetIncomePerSecond();
    ASSERT_GT(revenue, 0);
    engine::Text& label = *accelerator.FindDescendant("Revenue")->GetComponent<engine::Text>();
    EXPECT_EQ(label.GetText(), Formatter::FormatPrice(revenue, 5));

    engine::Image& arc = *accelerator.FindDescendant("Arc")->GetComponent<engine::Image>();
    engine::SceneObject& needle = *accelerator.FindDescendant("Needle");
    EXPECT_FLOAT_EQ(needle.LocalRotation(), SpeedupForClickView::startAngle);
    const Rect hive = GardenLayout::Tile(GardenLayout::AcceleratorPlace);
    // The tile's origin plus the accelerator's offset on it gives a canvas point, which `Window`
    // turns into window pixels.
    const Vec2 centre = GardenScene::Window(Vec2{hive.x, hive.y} + GardenLayout::AcceleratorOnTile);
    const double before = game.Soft().Value();
    for (int tap = 0; tap < 5; ++tap) {
        // A tap takes two frames, so five take 10/60 s, about 0.17 s, well within the second after
        // which the count drops.
        game.Tap(centre);
    }
    TempSpeedupModule& module = *ServiceHolder::TempSpeedupModule();
    EXPECT_EQ(module.clickCount().Value(), 5);
    // Five separate additions may round differently from one multiplication, so the comparison
    // tolerates the last bits. A revenue of 4 would add 20.
    EXPECT_DOUBLE_EQ(game.Soft().Value(), before + 5 * revenue);
    EXPECT_EQ(game.Generator(2).Stored().Value(), 0) << "taps on the accelerator never collect the hive";
    EXPECT_EQ(game.effects.collects.size(), 5u);
    // Tap number n is expected to emit 2n particles, 30 in total, and they must still be alive at
    // this point.
    EXPECT_EQ(
        accelerator.FindDescendant("Particles")->GetComponent<engine::ParticleSystem>()->ParticleCount(),
        2 + 4 + 6 + 8 + 10);
    // 20 frames are 0.33 s, just past the animation's end.
    game.Frames(20);  // the needle's 0.3 s
    EXPECT_NEAR(needle.LocalRotation(), 0, 1e-3);
    EXPECT_NEAR(arc.FillAmount(), 0.5, 1e-4);

    // With the 20 frames before, 80 frames or 1.33 s have passed since the last tap: one second
    // idle and 0.33 s for the 0.3 s return.
    game.Frames(60);  // a second without taps, then the needle's way back
    EXPECT_EQ(module.clickCount().Value(), 0);
    EXPECT_NEAR(needle.LocalRotation(), SpeedupForClickView::startAngle, 1e-3);
    EXPECT_NEAR(arc.FillAmount(), SpeedupForClickView::gradientFrom, 1e-4);
}

TEST_F(GardenTest, ARestartDuringTheGenieShowsTheGenieHeartUntilThePrestigeReset) {
    std::shared_ptr<testing::MemoryPreferencesStore> store = GardenScene::StoreWithTutorialDone();
    {
        // The block ends this reference before the second `Start` destroys the scene behind it.
        // The store is shared, so it survives the restart.
        GardenScene& game = Start(store);
        for (int index = 0; index < 6; ++index) {  // the reset needs the sixth place
            game.Build(index);
        }
        game.Logic().BoostsModule().ApplyBoost(BoostId(SpeedupForClickView::GenieId), true);
        // The second scene knows only what is in the store, so the boost has to be saved
        // explicitly.
        game.Logic().Save();
    }
    GardenScene& game = Start(store);
    ASSERT_TRUE(game.Logic().BoostsModule().GenieActive());
    const auto& view = *game.garden->GetScene().FindComponent<SpeedupForClickView>();
    engine::SceneObject& heart = *view.Object().FindDescendant("Heart");
    EXPECT_TRUE(heart.FindChild("Blue")->ActiveSelf());
    EXPECT_FALSE(heart.FindChild("Normal")->ActiveSelf());
    EXPECT_TRUE(view.Pulsating());

    // The prestige reset ends the genie, and the view must follow without another restart.
    game.Logic().Reborn();
    game.Frames(40);  // the heart scales back over twice the default animation time
    EXPECT_FALSE(heart.FindChild("Blue")->ActiveSelf());
    EXPECT_TRUE(heart.FindChild("Normal")->ActiveSelf());
    EXPECT_FALSE(view.Pulsating());
    // Compared exactly: the 40 frames, 0.67 s, must be enough for the scaling to finish and land
    // on 1.
    EXPECT_EQ(heart.LocalScale().x, 1);
}

}  // namespace
}  // namespace hb
