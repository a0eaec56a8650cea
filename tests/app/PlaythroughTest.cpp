/*
 * Plays the real game scene without a window, by taps, frames and a clock moved by hand, and
 * checks both the logic's state and what the scene shows. The device holds the clock, the store
 * and the ad network and outlives each run, so Stop followed by Start is a restart on the same
 * save. The longest test plays its phases in a fixed order, each from the state the one before
 * left: built places, bought items, hearts and diamonds. Moving frames alone does not move the
 * logic clock, which is why many balance checks can be exact.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/AdPlaceholderPresenter.h"
#include "core/data/CurrencyType.h"
#include "core/text/Formatter.h"
#include "engine/core/CanvasScaler.h"
#include "scene/GameRun.h"
#include "scene/GardenLayout.h"
#include "services/ads/IAdsService.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "support/TempDir.h"
#include "ui/BuildConfirmModel.h"
#include "ui/DuplicateIncomeModel.h"
#include "ui/GenieDialogModel.h"
#include "ui/RebornResultsModel.h"
#include "ui/RebornScreenModel.h"
#include "ui/ShopScreenModel.h"
#include "views/elements/GenieView.h"
#include "views/scene/UpgradePanel.h"
#include "views/screens/GenieInfoScreen.h"
#include "views/screens/ShopItem.h"
#include "views/screens/ShopScreen.h"
#include "views/screens/ShopScroll.h"

namespace hb {
namespace {

using testing::GameRun;

constexpr const char* MainPath = "Canvas/Screens/MainScreen";
constexpr const char* BuildDialogPath = "Canvas/Dialogs/BuildConfirmScreen";
// Enough frames for a dialog's show or hide motion.
constexpr int MotionFrames = 20;

// A player's way through the real game scene, as the windowed game builds it, from a new save:
// the tutorial, then the rest of the game's loop. Every step is taken where the player's finger
// would take it, found through the tutorial's markers and the screens' objects.
class PlaythroughTest : public ::testing::Test {
protected:
    // The folder is set before the first Start, so each run of one test finds the same save.
    PlaythroughTest() { device.dataDir = dir.Path(); }
    // Stop runs here, before the members are destroyed. Left to the members' own order, the
    // presenter would go first, while the ad network still pointed to it and the scene was alive.
    ~PlaythroughTest() override { Stop(); }

    // Builds a run on the device and links its ad placeholder to the ad network. The returned
    // reference holds until the next Stop or Start.
    GameRun& Start() {
        // The new run is built before the assignment lets the old one go, so a restart must call
        // Stop first, or two games would be open on one save for a moment.
        run = std::make_unique<GameRun>(device);
        presenter =
            std::make_unique<AdPlaceholderPresenter>(*device.adNetwork, run->scene->GetAdPlaceholder());
        // The network gets a raw pointer while the fixture keeps ownership, so Stop has to clear
        // it before the presenter is destroyed.
        device.adNetwork->SetPresenter(presenter.get());
        run->Frames(1);
        return *run;
    }
    // Closes the game in order: the network lets go of the presenter, then the scene goes, then
    // the presenter. A second call, as when the destructor follows a test's own Stop, finds empty
    // pointers and changes nothing.
    void Stop() {
        device.adNetwork->SetPresenter(nullptr);
        run.reset();
        presenter.reset();
    }

    double Soft() const { return run->Logic().CurrencyModule().Currencies().at(CurrencyType::Soft).Value(); }
    IGenerator& Place(const char* id) const { return run->Logic().Generators().GetGenerator(PlaceId(id)); }
    bool Visible(const std::string& path) const { return run->At(path).ActiveInHierarchy(); }
    // Gives false both for a part that is hidden and for one that does not exist, so an
    // EXPECT_FALSE passes in either case. The place and its Board must exist. ActiveInHierarchy
    // also asks that the parents are active, not just the part.
    bool PlaceShows(const char* place, const std::string& part) const {
        const engine::SceneObject* board = run->At("World/Garden").FindDescendant(place)->FindChild("Board");
        const engine::SceneObject* found = board->FindChild(part);
        return found != nullptr && found->ActiveInHierarchy();
    }
    // With no step stored this gives empty text, so a comparison with a step's name fails with a
    // readable message instead of throwing.
    std::string Step() const { return run->Logic().State()->TutorialStep.value_or(""); }
    void TapMarker(const std::string& id) { run->TapMarker(id); }
    /// Taps an empty place's marker and accepts the confirmation.
    void BuildThroughMarker(int number) {
        TapMarker("buildPlace-" + std::to_string(number));
        run->Frames(MotionFrames);
        // A failed ASSERT returns from this helper only and the caller goes on. That is why
        // callers check IsActive on the place right after it.
        ASSERT_TRUE(run->Gui().IsShown<BuildConfirmModel>());
        run->Tap(std::string(BuildDialogPath) + "/Panel/AcceptButton");
        run->Frames(MotionFrames);
        EXPECT_FALSE(run->Gui().IsShown<BuildConfirmModel>());
    }
    /// Lets place1's cycle finish and collects it through its marker until `hearts` are held.
    void CollectUntil(double hearts) {
        // Ends at the first collection that reaches the goal, so the balance may be above it. When
        // enough is already held, nothing is tapped.
        while (Soft() < hearts) {
            // A whole production time passes at once, so a single frame is enough to find the
            // cycle finished.
            device.clock->Advance(Place("place1").GetProduceTime());
            run->Frames(1);
            ASSERT_TRUE(PlaceShows("place1", "View/Normal/Ready"));
            const double before = Soft();
            // Read before the tap, because collecting empties the place.
            const double stored = Place("place1").Stored().Value();
            TapMarker("collect-1");
            // This has to be an ASSERT: after a collection that gave nothing, an EXPECT would let
            // the loop go on, perhaps without end.
            ASSERT_EQ(Soft(), before + stored);
        }
    }

    // Follows the saved steps from buildPlace-1 through collect-1, upgrade-1, collect-2 and
    // buildPlace-2 to openShop, and ends with the gardener's purchase. Steps are checked with
    // ASSERT, since a later tap needs its marker to be the one that takes input. It leaves the
    // shop closed, two places built, and place1 automated with one skill at level 1.
    void PlayTutorial() {
        GameRun& game = Start();
        ASSERT_EQ(InputReceiver::Reciever(), "buildPlace-1") << "the first step lets only place1 take input";
        EXPECT_TRUE(game.headless->renderer.ShowsText("Tap the place to build it."));
        EXPECT_TRUE(PlaceShows("place1", "Placeholder/Light"));

        BuildThroughMarker(1);
        ASSERT_TRUE(Place("place1").IsActive().Value());
        EXPECT_TRUE(PlaceShows("place1", "View/Keeper"));
        EXPECT_FALSE(PlaceShows("place1", "Placeholder"));
        ASSERT_EQ(Step(), "collect-1");

        // Holding 10 hearts is what moves the tutorial from collecting to the upgrade.
        CollectUntil(10);
        ASSERT_EQ(Step(), "upgrade-1");
        game.Frames(10);
        EXPECT_TRUE(Visible(std::string(MainPath) + "/NormalButtons/UpgradeEntry"));
        TapMarker("openUpgrade");
        game.Frames(10);
        EXPECT_EQ(game.TextAt("Canvas/Overlay/TutorialOverlay/Bubble/Message"),
                  "Buy a level of Watering, then tap Done.")
            << "the places take no taps in the upgrade mode";
        EXPECT_TRUE(PlaceShows("place1", "View/Upgrade/Choose"));
        // The cost and the balance are both taken before the tap, as the purchase changes the
        // level and the hearts.
        const double cost = Place("place1").GetUpgradeCost(1);
        const double before = Soft();
        TapMarker("upgrade-1");
        EXPECT_EQ(Place("place1").Levels()[0].Value(), 1);
        EXPECT_EQ(Soft(), before - cost);
        TapMarker("upgradeDone");
        EXPECT_TRUE(Visible(std::string(MainPath) + "/NormalButtons"));
        ASSERT_EQ(Step(), "collect-2");

        // The gardener costs 25 of these 85, so the second place may take at most 60. The check
        // for 25 before the purchase guards this split if the balance changes.
        CollectUntil(85);  // the second place and the gardener
        ASSERT_EQ(Step(), "buildPlace-2");
        BuildThroughMarker(2);
        ASSERT_TRUE(Place("place2").IsActive().Value());
        ASSERT_EQ(Step(), "openShop");
        game.Frames(10);
        EXPECT_TRUE(Visible(std::string(MainPath) + "/NormalButtons/ShopEntry"));

        TapMarker("openShop");
        game.Frames(MotionFrames);
        ASSERT_TRUE(game.Gui().IsShown<ShopScreenModel>());
        // The receiver is checked here and not Step(): the pointer has moved on to the purchase
        // while the saved step is still openShop.
        ASSERT_EQ(InputReceiver::Reciever(), "purchase-automate1")
            << "openShop is no milestone: the save keeps it";
        ASSERT_GE(Soft(), 25) << "the gardener is paid from what the tutorial had the player collect";
        const double held = Soft();
        TapMarker("purchase-automate1");
        game.Frames(MotionFrames);
        EXPECT_TRUE(game.Logic().State()->PruchasedItems.contains("automate1"));
        EXPECT_TRUE(game.Logic().State()->Generators.at("place1").IsAutomated);
        EXPECT_EQ(Soft(), held - 25);
        EXPECT_TRUE(game.Logic().State()->TutorialComplete);
        CloseShop();
    }

    engine::Scene& GetScene() const { return run->headless->engine.GetScene(); }
    // Tiles count from zero while places count from one, so index 1 is place2 and index 2 is
    // place3. The centre is turned from canvas to window coordinates because the platform's
    // touches are given in window points.
    Vec2 TileWindowPoint(int index) const {
        return run->headless->engine.Canvas().CanvasToWindow(GardenLayout::Tile(index).Center());
    }
    /// Opens the shop from its entry on the main screen and shows the tab of `category`.
    ShopScreen& OpenShopAt(const std::string& category) {
        run->Tap(std::string(MainPath) + "/NormalButtons/ShopEntry/ShopButton");
        run->Frames(MotionFrames);
        EXPECT_TRUE(run->Gui().IsShown<ShopScreenModel>());
        ShopScreen& shop = *GetScene().FindComponent<ShopScreen>();
        // A category that matches no tab leaves the shop on the tab it opened with, and the shop
        // is still returned.
        for (const ShopScreen::CategoryData& tab : shop.Categories()) {
            if (tab._id == category) {
                // The tab may lie outside the visible strip, so it is scrolled into view first,
                // and the frame lets the new position take effect before the tap.
                shop.Scroll()->Tabs()->ScrollTo(tab.CategoryButton->Object());
                run->Frames(1);
                run->Tap(tab.CategoryButton->Object());
                run->Frames(MotionFrames);
            }
        }
        return shop;
    }
    // Throws when no card has the id, so the test fails with the id in its message instead of
    // following a null pointer.
    static ShopItem& Card(const ShopScreen& shop, const std::string& id) {
        for (ShopItem* card : shop.Items()) {
            if (card->Id() == id) {
                return *card;
            }
        }
        throw std::out_of_range("no card " + id);
    }
    bool Bought(const std::string& id) const { return run->Logic().State()->PruchasedItems.contains(id); }
    void CloseShop() {
        run->Tap(*GetScene().FindComponent<ShopScreen>()->Object().FindDescendant("CloseButton"));
        run->Frames(MotionFrames);
        EXPECT_FALSE(run->Gui().IsShown<ShopScreenModel>());
    }

    // Checks that one finger drawn over two ready places collects both. It builds place3 and needs
    // place2 from the tutorial.
    void SwipeAcrossPlaces() {
        GameRun& game = *run;
        // place3's price, which would take a few minutes of collecting.
        game.Logic().CurrencyModule().Receive(CurrencyType::Soft, game.Logic().PlacePrize(PlaceId("place3")));
        BuildThroughMarker(3);
        ASSERT_TRUE(Place("place3").IsActive().Value());
        // The time of place3's cycle also lets place2 store hearts, since place2 has no gardener
        // yet. The two ASSERTs below make sure that neither place is empty, or the swipe would
        // prove nothing.
        device.clock->Advance(Place("place3").GetProduceTime());
        game.Frames(1);
        const double stored = Place("place2").Stored().Value() + Place("place3").Stored().Value();
        ASSERT_GT(Place("place2").Stored().Value(), 0);
        ASSERT_GT(Place("place3").Stored().Value(), 0);
        EXPECT_TRUE(PlaceShows("place3", "View/Normal/Ready"));
        const double before = Soft();
        // Each touch event gets a frame of its own, so the scene sees the press, the move and the
        // release one after another. The finger never lifts between the places.
        game.headless->platform.TouchDown(0, TileWindowPoint(1));
        game.Frames(1);
        game.headless->platform.TouchMove(0, TileWindowPoint(2));
        game.Frames(1);
        game.headless->platform.TouchUp(0, TileWindowPoint(2));
        game.Frames(1);
        EXPECT_EQ(Place("place2").Stored().Value(), 0);
        EXPECT_EQ(Place("place3").Stored().Value(), 0);
        // The sum is exact because the clock stands still during the swipe, so the automated
        // place1 earns nothing meanwhile.
        EXPECT_EQ(Soft(), before + stored);
        EXPECT_FALSE(PlaceShows("place2", "View/Normal/Ready"));
        EXPECT_FALSE(PlaceShows("place3", "View/Normal/Ready"));
    }

    // Buys the first skill of place1 up to its limit, then taps once more. It relies on the
    // tutorial having left that skill at level 1.
    void UpgradeASkillToItsMaximum() {
        GameRun& game = *run;
        const int max = game.Logic().Balance().Common.MaxGeneratorLevels.at(0);
        // The levels' hearts, which would take long to collect.
        game.Logic().CurrencyModule().Receive(CurrencyType::Soft, 1e9);
        game.Tap(std::string(MainPath) + "/NormalButtons/UpgradeEntry/UpgradeButton");
        UpgradePanel& panel = *GetScene().FindComponent<UpgradePanel>();
        // The panel opens with place1 already chosen, so the upgrade marker can be tapped without
        // picking a place first.
        ASSERT_EQ(panel.OpenPlace(), "place1");
        // The level before each tap is `level`. With a maximum of 5, for example, the loop runs
        // for 1 to 4 and buys levels 2 to 5.
        for (int level = 1; level < max; ++level) {
            TapMarker("upgrade-1");
            ASSERT_EQ(Place("place1").Levels()[0].Value(), level + 1);
        }
        EXPECT_FALSE(panel.Object().FindDescendant("Price")->ActiveInHierarchy()) << "nothing more to buy";
        EXPECT_TRUE(panel.Object().FindDescendant("Crown")->ActiveInHierarchy());
        const double held = Soft();
        // At the maximum a tap must change neither the level nor the hearts.
        TapMarker("upgrade-1");
        EXPECT_EQ(Place("place1").Levels()[0].Value(), max);
        EXPECT_EQ(Soft(), held);
        // Leaves the upgrade mode, because the next phase starts from the shop entry among the
        // normal buttons.
        game.Tap(std::string(MainPath) + "/UpgradeButtons/DoneButton");
    }

    // Buys one item for hearts, one for diamonds and one for a watched video, and checks the price
    // and the effect of each.
    void BuyOfEachPriceKind() {
        GameRun& game = *run;
        // Two places are in production, yet the difference of 180 is exact: the frames spent in
        // the shop do not move the logic clock.
        const double soft = Soft();
        ShopScreen& shop = OpenShopAt("automation");
        game.Tap(Card(shop, "automate2").PurchaseButton()->Object());
        game.Frames(MotionFrames);
        EXPECT_TRUE(Bought("automate2"));
        EXPECT_EQ(Soft(), soft - 180);
        const std::string toast = "Canvas/Screens/ShopScreen/SafeArea/Notifications/Toast";
        EXPECT_TRUE(Visible(toast)) << "the purchase is told over the shop";
        EXPECT_EQ(game.TextAt(toast + "/Text"), "Gardener: Tulip Patch");
        EXPECT_TRUE(game.Logic().State()->Generators.at("place2").IsAutomated);
        CloseShop();

        // The diamonds, which only purchases and ads give.
        const double hard = Amount(CurrencyType::Hard);  // the diamond each new place gives
        // These 20 diamonds are exactly the multiplier's price, so the balance after the purchase
        // has to be back at `hard`.
        game.Logic().CurrencyModule().Receive(CurrencyType::Hard, 20);
        const double income = Place("place1").GetProduceAmount();
        // The result is not needed: `shop` from the first opening serves all three purchases,
        // which relies on the screen object staying alive while the shop is closed.
        OpenShopAt("multipliers");
        game.Tap(Card(shop, "place1x3").PurchaseButton()->Object());
        game.Frames(MotionFrames);
        EXPECT_TRUE(Bought("place1x3"));
        EXPECT_EQ(Amount(CurrencyType::Hard), hard);
        EXPECT_EQ(Place("place1").GetProduceAmount(), 3 * income);
        CloseShop();

        OpenShopAt("real");
        AdPlaceholder& ad = game.scene->GetAdPlaceholder();
        game.Tap(Card(shop, "freeDiamonds").PurchaseButton()->Object());
        ASSERT_TRUE(ad.Showing());
        EXPECT_EQ(ad.Placement(), "freeDiamonds");
        // The video has to run its full length before its reward can be collected.
        game.headless->Step(AdPlaceholder::RewardedSeconds);
        game.Tap(*ad.Object().FindDescendant("CollectButton"));
        game.Frames(MotionFrames);
        EXPECT_FALSE(ad.Showing());
        EXPECT_FALSE(device.adNetwork->ShowingRewarded());
        EXPECT_TRUE(Bought("freeDiamonds"));
        // The multiplier took back what was added, so the video's 5 diamonds come on top of the
        // first balance.
        EXPECT_EQ(Amount(CurrencyType::Hard), hard + 5);
        CloseShop();
    }

    /// Lets the placeholder's video run to its end and takes its reward.
    void WatchTheVideo() {
        AdPlaceholder& ad = run->scene->GetAdPlaceholder();
        ASSERT_TRUE(ad.Showing());
        run->headless->Step(AdPlaceholder::RewardedSeconds);
        run->Tap(*ad.Object().FindDescendant("CollectButton"));
        run->Frames(MotionFrames);
        EXPECT_FALSE(ad.Showing());
        EXPECT_FALSE(device.adNetwork->ShowingRewarded());
    }
    /// Frames with the logic clock moving along, for what the scheduler times (the flowers' cover).
    void Wait(double seconds) {
        // Runs whole frames until the time is reached, so a wait that is no multiple of a frame is
        // rounded up. The clock takes milliseconds, hence the factor of 1000, and moves before
        // each frame so that the frame sees the new time.
        for (double passed = 0; passed < seconds; passed += GameRun::FrameSec) {
            device.clock->Advance(GameRun::FrameSec * 1000);
            run->Frames(1);
        }
    }
    double Amount(const char* type) const {
        return run->Logic().CurrencyModule().Currencies().at(type).Value();
    }

    // Waits for the genie's offer, accepts it for a video and checks that the boost runs both in
    // the logic and on the screen.
    void SummonTheGenie() {
        GameRun& game = *run;
        GenieView& genie = *GetScene().FindComponent<GenieView>();
        // One delay between rolls passes per turn, so each frame can make the next roll. The loop
        // stops at the first offer, and the ASSERT after it fails the phase when 40 turns bring
        // none.
        for (int roll = 0; roll < 40 && !genie.Offering(); ++roll) {
            device.clock->Advance(GenieView::BetweenRollDelayMs);
            game.Frames(1);
        }
        ASSERT_TRUE(genie.Offering());
        // The call in its two lines.
        EXPECT_TRUE(game.headless->renderer.ShowsText("The genie is") &&
                    game.headless->renderer.ShowsText("here!"));
        game.Tap(*genie.Object().FindDescendant("Face"));
        game.Frames(MotionFrames);
        ASSERT_TRUE(game.Gui().IsShown<GenieDialogModel>());
        game.Tap(*GetScene().FindComponent<GenieInfoScreen>()->Object().FindDescendant("SummonButton"));
        EXPECT_EQ(game.scene->GetAdPlaceholder().Placement(), "genie");
        WatchTheVideo();
        EXPECT_TRUE(game.Logic().BoostsModule().GenieActive());
        EXPECT_FALSE(game.Gui().IsShown<GenieDialogModel>());
        EXPECT_TRUE(genie.ShowsActive());
        EXPECT_TRUE(game.headless->renderer.ShowsText("Triple income!"));
    }

    // Builds places 4 to 6, after the three of the earlier phases, then gives up the garden for
    // prestige and returns to the main screen.
    void ResetForFlowers() {
        GameRun& game = *run;
        for (int number = 4; number <= 6; ++number) {
            // Each place's price, which would take hours of play.
            const PlaceId place("place" + std::to_string(number));
            game.Logic().CurrencyModule().Receive(CurrencyType::Soft, game.Logic().PlacePrize(place));
            BuildThroughMarker(number);
            ASSERT_TRUE(game.Logic().Generators().GetGenerator(place).IsActive().Value());
        }
        // Read before the reset, since the reset clears the garden that the amount is worked out
        // from. It must be above zero for the checks on the dialog and the balance to mean
        // anything.
        const double earn = game.Gui().Get<RebornScreenModel>()->EarnAmount();
        ASSERT_GT(earn, 0);
        game.Tap(std::string(MainPath) + "/NormalButtons/RebornEntry/RebornButton");
        game.Frames(MotionFrames);
        ASSERT_TRUE(game.Gui().IsShown<RebornScreenModel>());
        engine::SceneObject& dialog = game.At("Canvas/Dialogs/RebornDialog");
        EXPECT_TRUE(dialog.FindDescendant("Avaliable")->ActiveSelf());
        EXPECT_TRUE(game.headless->renderer.ShowsText(Formatter::FormatPrice(earn, 5)));
        game.Tap(*dialog.FindDescendant("ResetLabelGetNowButton"));
        Wait(2);  // the flowers' cover and the change under it
        // This is the first reset of the save, so the whole prestige balance equals what it
        // earned.
        EXPECT_EQ(Amount(CurrencyType::Prestige), earn);
        EXPECT_EQ(game.Logic().State()->RebornCounter, 1);
        EXPECT_FALSE(Place("place1").IsActive().Value()) << "the garden starts again";
        EXPECT_EQ(Soft(), 0);
        ASSERT_EQ(game.Gui().Current()->ViewModelType(), typeid(RebornResultsModel));
        EXPECT_TRUE(game.headless->renderer.ShowsText(Formatter::FormatPrice(earn, 5)));
        game.Tap(
            *GetScene().Find("Canvas/Screens/RebornResults")->FindDescendant("RebornResultsButtonButton"));
        Wait(2);
        EXPECT_EQ(game.Gui().Current(), &game.scene->GetMainScreen());
        EXPECT_TRUE(Visible(MainPath));
        // Counted again after the results are closed: leaving that screen must not reset a second
        // time.
        EXPECT_EQ(game.Logic().State()->RebornCounter, 1);
        EXPECT_TRUE(PlaceShows("place1", "Placeholder/Light")) << "the free first place can be built again";
    }

    // Builds in the new garden, closes the game for longer than the doubling offer requires, and
    // takes the offer by watching a video.
    void ComeBackAfterAnAbsence() {
        BuildThroughMarker(1);
        ASSERT_TRUE(Place("place1").IsActive().Value());
        device.clock->Advance(Place("place1").GetProduceTime());
        run->Frames(2);
        const engine::SceneObject& ready =
            *run->At("World/Garden").FindDescendant("place1")->FindChild("Board")->FindDescendant("Ready");
        EXPECT_EQ(ready.GetComponentInChildren<engine::Text>()->GetText(),
                  Formatter::FormatPrice(Place("place1").Stored().Value(), 5))
            << "the badge shows the new garden's hearts at once, not counting down from the old one's";
        TapMarker("collect-1");  // a place holding its hearts makes none while the game is closed
        // The setting is in seconds and the clock in milliseconds. A delay of 120, for example,
        // gives 120,000, and the extra minute makes the absence 180,000, clearly past the limit.
        const double delayMs = run->Logic().Balance().Common.DelayBeforeDuplicateIncome * 1000;
        Stop();
        // The clock belongs to the device, so time can pass while no game is open.
        device.clock->Advance(delayMs + 60'000);
        GameRun& game = Start();  // a second scene on the same save
        game.Frames(MotionFrames);
        ASSERT_TRUE(game.Gui().IsShown<DuplicateIncomeModel>());
        EXPECT_EQ(game.Logic().State()->RebornCounter, 1) << "the save kept the reset";
        // What the garden made during the absence. For a record of 50 the dialog offers 100, while
        // accepting adds only another 50 to the place's stored hearts.
        const double record = game.Logic().Generators().Simulated().Value();
        ASSERT_GT(record, 0);
        const double stored = Place("place1").Stored().Value();
        EXPECT_TRUE(game.headless->renderer.ShowsText("Get " + Formatter::FormatPrice(2 * record, 5)));
        game.Tap("Canvas/Dialogs/DuplicateIncomeDialog/Panel/AcceptButton");
        EXPECT_EQ(game.scene->GetAdPlaceholder().Placement(), DuplicateIncomeModel::RewardedPlacement);
        WatchTheVideo();
        EXPECT_EQ(Place("place1").Stored().Value(), stored + record);
        EXPECT_EQ(game.Logic().Generators().Simulated().Value(), 0) << "doubled once";
        EXPECT_FALSE(game.Gui().IsShown<DuplicateIncomeModel>());
    }

    // Declared first and so destroyed last, after the device and the run that use its folder.
    testing::TempDir dir;
    testing::GameDevice device;
    std::unique_ptr<GameRun> run;
    std::unique_ptr<AdPlaceholderPresenter> presenter;
};

// Each phase is wrapped because a failed ASSERT inside a helper only ends that helper. The wrapper
// stops the whole test there, before later phases fail for want of the state they build on.
TEST_F(PlaythroughTest, ANewPlayerGoesThroughTheWholeGame) {
    ASSERT_NO_FATAL_FAILURE(PlayTutorial());
    ASSERT_NO_FATAL_FAILURE(SwipeAcrossPlaces());
    ASSERT_NO_FATAL_FAILURE(UpgradeASkillToItsMaximum());
    ASSERT_NO_FATAL_FAILURE(BuyOfEachPriceKind());
    ASSERT_NO_FATAL_FAILURE(SummonTheGenie());
    ASSERT_NO_FATAL_FAILURE(ResetForFlowers());
    ASSERT_NO_FATAL_FAILURE(ComeBackAfterAnAbsence());
}

// The placeholder covers the dialogs too: its buttons take the taps, not the dialog below it.
TEST_F(PlaythroughTest, AnAdOverAnOpenDialogIsWatchedAndCollectedOnThePlaceholder) {
    GameRun& game = Start();
    game.Logic().Generators().Build(PlaceId("place1"));  // a press on the empty place
    game.Frames(MotionFrames);
    ASSERT_TRUE(game.Gui().IsShown<BuildConfirmModel>());
    bool watched = false;
    // The callback holds a reference to the local `watched`, so the video has to finish within
    // this test, as WatchTheVideo makes it do.
    ServiceHolder::Ads()->Show(AdType::RewardedVideo, "freeDiamonds",
                               [&watched](bool done) { watched = done; });
    game.Frames(1);
    ASSERT_NO_FATAL_FAILURE(WatchTheVideo());
    EXPECT_TRUE(watched);
    EXPECT_TRUE(game.Gui().IsShown<BuildConfirmModel>()) << "the dialog heard none of the taps";
    // Together with the dialog still being open, this shows that the taps neither accepted nor
    // declined the build.
    EXPECT_FALSE(Place("place1").IsActive().Value());
}

// The time away is measured from when the game closed, whichever screen was open then: a long
// session with the shop open and a short absence offer no doubled income.
TEST_F(PlaythroughTest, TheMomentTheGameClosesIsKeptWhicheverScreenIsOpen) {
    GameRun& game = Start();
    // The shop is opened through the Gui, because on a new save the tutorial lets only place1's
    // marker take input.
    game.Gui().Show<ShopScreenModel>(false);
    game.Frames(MotionFrames);
    ASSERT_TRUE(game.Gui().IsShown<ShopScreenModel>());
    // Twenty minutes, 1,200,000 ms, pass with the shop open. A time kept only when the shop opened
    // would be that far behind at the check below.
    device.clock->Advance(20 * 60'000);
    game.Frames(1);
    Stop();
    // Read straight from the device's store after the run is gone, so this is what closing left in
    // the save.
    const std::optional<std::string> saved = device.store->Get(DataReader::STATE_KEY);
    ASSERT_TRUE(saved);
    EXPECT_EQ(DataReader::GetObject<PlayerState>(*saved, DataReader::STATE_KEY).LastIngameTime,
              device.clock->Now());
}

// Only a confirmed build ends the tutorial's build step: a declined one, or one still asked when
// the game closes, leaves the step (and the save) at the build, with its pointer on the place.
TEST_F(PlaythroughTest, TheBuildStepWaitsForTheConfirmedBuild) {
    Start();
    TapMarker("buildPlace-1");
    run->Frames(MotionFrames);
    ASSERT_TRUE(run->Gui().IsShown<BuildConfirmModel>());
    EXPECT_EQ(InputReceiver::Reciever(), "buildPlace-1") << "asked: still the build step";
    run->Tap(std::string(BuildDialogPath) + "/Panel/DeclineButton");
    run->Frames(MotionFrames);
    EXPECT_FALSE(Place("place1").IsActive().Value());
    EXPECT_EQ(InputReceiver::Reciever(), "buildPlace-1") << "declined: still the build step";

    TapMarker("buildPlace-1");
    run->Frames(MotionFrames);
    ASSERT_TRUE(run->Gui().IsShown<BuildConfirmModel>());
    // The question itself must not be saved as an answer: the next start has to ask for the same
    // build again.
    Stop();  // closed with the question open
    Start();
    EXPECT_EQ(InputReceiver::Reciever(), "buildPlace-1");
    EXPECT_TRUE(run->headless->renderer.ShowsText("Tap the place to build it."));
}

}  // namespace
}  // namespace hb
