/*
 * Plays the real game scene headlessly, from taps on its buttons to the text, rectangles and logic
 * state that follow. A test first calls Start, which builds a GameRun on the fixture's device and
 * makes the first frame; taps and frames then carry a request from the logic to a dialog and its
 * answer back. The logic clock stands still during frames and moves when a test advances it, so
 * long absences are made by advancing it between two runs. The save and the ad network live in the
 * device and so carry over from run to run.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/CurrencyType.h"
#include "core/text/Formatter.h"
#include "engine/core/RectIntersection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressFeedback.h"
#include "scene/GameRun.h"
#include "support/TempDir.h"
#include "ui/BuildConfirmModel.h"
#include "ui/DuplicateIncomeModel.h"
#include "ui/MainScreenModel.h"
#include "views/screens/BuildConfirmScreen.h"
#include "views/screens/MainScreen.h"

namespace hb {
namespace {

using testing::GameRun;

constexpr const char* MainScreenPath = "Canvas/Screens/MainScreen";
constexpr const char* BuildDialogPath = "Canvas/Dialogs/BuildConfirmScreen";
constexpr const char* IncomeDialogPath = "Canvas/Dialogs/DuplicateIncomeDialog";
constexpr const char* StatusPath = "Canvas/Dialogs/DuplicateIncomeDialog/Panel/Status";
constexpr double HourMs = 3'600'000;
// Enough frames for a dialog's show or hide motion.
constexpr int MotionFrames = 20;

class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() { device.dataDir = dir.Path(); }

    // Call it with no run alive. The new GameRun is built before the pointer lets go of an old
    // one, and the old one's destructor resets the global services, which would take them from the
    // new run.
    GameRun& Start() {
        run = std::make_unique<GameRun>(device);
        run->Frames(1);
        return *run;
    }
    void Restart(double awayMs) {
        // Closing the old run saves and clears the global services; the clock moves after that, so
        // the next run loads a save that is awayMs old.
        run.reset();
        device.clock->Advance(awayMs);
        Start();
    }
    double Soft() const { return run->Logic().CurrencyModule().Currencies().at(CurrencyType::Soft).Value(); }
    IGenerator& Place(const char* id) const { return run->Logic().Generators().GetGenerator(PlaceId(id)); }
    // At throws on an unknown path, so false means an object that exists but is inactive, itself
    // or through a parent.
    bool Visible(const std::string& path) const { return run->At(path).ActiveInHierarchy(); }
    /// What a generator view does on a press on an empty place, then the dialog's show motion.
    void AskToBuild(const char* place) {
        // Building here raises a request and leaves the place empty; it is the answer in the
        // dialog that builds it.
        run->Logic().Generators().Build(PlaceId(place));
        // 20 frames of 1/60 s make a third of a second of motion, while the logic clock does not
        // move at all.
        run->Frames(MotionFrames);
    }
    void AnswerBuild(const char* button = "Panel/AcceptButton") {
        run->Tap(std::string(BuildDialogPath) + "/" + button);
        run->Frames(MotionFrames);
    }

    // Members are destroyed in reverse: the run first, since its closing step saves into the
    // device, then the device, then the folder its files go to.
    testing::TempDir dir;
    testing::GameDevice device;
    std::unique_ptr<GameRun> run;
};

TEST_F(GameSceneTest, AFreshPlayerStartsOnTheMainScreenWithBalancesAndTheFirstStepsEntryPoints) {
    GameRun& game = Start();
    ASSERT_NE(game.Gui().Current(), nullptr);
    EXPECT_EQ(game.Gui().Current(), &game.scene->GetMainScreen());
    EXPECT_TRUE(Visible(MainScreenPath));
    game.Frames(30);  // the balances have counted to their amounts
    for (const char* chip : {"SoftCurrency", "HardCurrency", "PrestigeCurrency"}) {
        SCOPED_TRACE(chip);
        EXPECT_EQ(game.TextAt(std::string(MainScreenPath) + "/TopBar/" + chip + "/Amount"), "0");
    }
    EXPECT_TRUE(game.headless->renderer.ShowsText("+0%"));
    EXPECT_TRUE(game.headless->renderer.ShowsText("Flower bonus"));
    EXPECT_FALSE(Visible(std::string(MainScreenPath) + "/NormalButtons/ShopEntry"));
    EXPECT_FALSE(Visible(std::string(MainScreenPath) + "/NormalButtons/UpgradeEntry"));
    EXPECT_FALSE(Visible(std::string(MainScreenPath) + "/NormalButtons/GenieEntry"));
    EXPECT_TRUE(Visible(std::string(MainScreenPath) + "/NormalButtons/RebornEntry"));
    EXPECT_FALSE(game.Gui().IsShown<DuplicateIncomeModel>()) << "nothing earned yet";

    game.Logic().CurrencyModule().Receive(CurrencyType::Hard, 1234);
    game.Frames(30);
    EXPECT_EQ(game.TextAt(std::string(MainScreenPath) + "/TopBar/HardCurrency/Amount"), "1.234K");
}

TEST_F(GameSceneTest, TheFlowerBonusCaptionAndALongBonusKeepApart) {
    GameRun& game = Start();
    game.Logic().CurrencyModule().Receive(CurrencyType::Prestige, 604);  // 604 x 2.5 %
    game.Frames(30);
    const engine::HeadlessRenderer& renderer = game.headless->renderer;
    // Finds the drawn text command that holds exactly this text. A caption broken over two lines
    // matches no command, so it fails here and yields an empty rectangle.
    const auto drawnLine = [&renderer](std::string_view text) {
        for (const engine::DrawCommand& command : renderer.LastFrame().commands) {
            if (command.kind == engine::DrawCommand::Kind::Text && renderer.TextOf(command) == text) {
                return command.rect;
            }
        }
        ADD_FAILURE() << "not drawn on one line: " << text;
        return Rect{};
    };
    const Rect caption = drawnLine("Flower bonus");
    const Rect bonus = drawnLine("+1,510%");
    EXPECT_GE(bonus.x - (caption.x + caption.width), 8) << "a gap between them";
    engine::SceneObject& chip = *game.At(MainScreenPath).FindDescendant("PrestigeBonusButton");
    // The drawn rectangles depend on the font's widths; the layout boxes do not. Boxes that stay
    // apart, with each text inside its own, keep the two clear whatever the font.
    const Rect captionBox = chip.FindChild("Caption")->Layout().WindowRect();
    const Rect bonusBox = chip.FindChild("Label")->Layout().WindowRect();
    EXPECT_LE(captionBox.x + captionBox.width, bonusBox.x) << "apart in any font";
    EXPECT_GE(caption.x, captionBox.x);
    EXPECT_LE(caption.x + caption.width, captionBox.x + captionBox.width);
    EXPECT_GE(bonus.x, bonusBox.x);
    EXPECT_LE(bonus.x + bonus.width, bonusBox.x + bonusBox.width);
}

TEST_F(GameSceneTest, EachAnswerOfTheBuildConfirmationReachesTheRequestOnce) {
    const struct {
        const char* button;  // in the dialog; none: the shade beside it
        bool built;
    } answers[] = {{"Panel/AcceptButton", true},
                   {"Panel/DeclineButton", false},
                   {"Panel/CloseButton", false},
                   {nullptr, false}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.button != nullptr ? answer.button : "beside");
        // Each answer gets a fresh save, clock and ad network, so a place built by the accepting
        // round cannot leak into the next. No run may be alive here, as it keeps a reference to
        // the device; the reset also empties dataDir, which is why it is set again.
        device = {};
        device.dataDir = dir.Path();
        GameRun& game = Start();
        AskToBuild("place1");
        ASSERT_TRUE(game.Gui().IsShown<BuildConfirmModel>());
        EXPECT_TRUE(game.headless->renderer.ShowsText("Rose Bed"));
        EXPECT_TRUE(game.headless->renderer.ShowsText("Roses that bloom with every tap."));
        if (answer.button != nullptr) {
            AnswerBuild(answer.button);
        } else {
            game.TapAt({540, 1750});
            game.Frames(MotionFrames);
        }
        // Place1 is built without any hearts being received first, so a false result comes from
        // the answer and not from the price.
        EXPECT_EQ(Place("place1").IsActive().Value(), answer.built);
        EXPECT_FALSE(game.Gui().IsShown<BuildConfirmModel>()) << "closed at the end of its hide motion";
        // Ends the run before the next round replaces the device and calls Start.
        run.reset();
    }
}

TEST_F(GameSceneTest, ABuildConfirmationAnsweredTwiceBuildsOnce) {
    GameRun& game = Start();
    game.Logic().CurrencyModule().Receive(CurrencyType::Soft, 100);
    AskToBuild("place1");
    AnswerBuild();
    AskToBuild("place2");
    // Taken after place1 is built, so the later difference covers place2 alone.
    const double before = Soft();
    engine::Button& accept = game.ButtonAt(std::string(BuildDialogPath) + "/Panel/AcceptButton");
    game.Tap(accept.Object());
    game.Frames(1);
    // Read before the clock moves: a second build 500 ms later would start a new cycle and shift
    // this time.
    const double nextCollect = Place("place2").NextCollectTime().Value();
    device.clock->Advance(500);
    game.Tap(accept.Object());  // during the hide motion: the dialog no longer answers
    accept.OnClick().Invoke();  // and an answer that gets through finds no request
    game.Frames(MotionFrames);
    EXPECT_TRUE(Place("place2").IsActive().Value());
    EXPECT_EQ(before - Soft(), 60) << "the place's price, once";
    EXPECT_EQ(Place("place2").NextCollectTime().Value(), nextCollect) << "the new cycle runs on";
    EXPECT_FALSE(game.Gui().IsShown<BuildConfirmModel>());
}

TEST_F(GameSceneTest, TheBuildConfirmationLooksTheSameEachTimeItOpens) {
    GameRun& game = Start();
    // Collects the tints as drawn, not the set colours, so a button left in its pressed or faded
    // state shows up.
    const auto look = [&game] {
        std::vector<Color> tints;
        for (const char* button : {"AcceptButton", "DeclineButton", "CloseButton"}) {
            tints.push_back(game.At(std::string(BuildDialogPath) + "/Panel/" + button)
                                .GetComponent<engine::Image>()
                                ->DrawTint());
        }
        // The group's alpha rides along as the alpha of a white colour, so one vector comparison
        // covers the buttons and the fade.
        tints.push_back(
            Color{1, 1, 1, game.At(BuildDialogPath).GetComponent<engine::CanvasGroup>()->Alpha()});
        return tints;
    };
    AskToBuild("place1");
    const std::vector<Color> first = look();
    // Pins the baseline; without it, a dialog that opened wrongly each time would still match
    // itself.
    EXPECT_EQ(first.front(), engine::PressFeedback().normal);
    // Accept is left out because it would build place1, which then could not be asked for again as
    // an empty place.
    for (const char* answer : {"Panel/DeclineButton", "Panel/CloseButton"}) {
        SCOPED_TRACE(answer);
        AnswerBuild(answer);
        AskToBuild("place1");
        EXPECT_EQ(look(), first);
    }
}

TEST_F(GameSceneTest, TheBuildConfirmationShowsThePlacesFlower) {
    GameRun& game = Start();
    game.Logic().CurrencyModule().Receive(CurrencyType::Soft, 1e9);  // every place affordable
    const auto art = [&game] {
        return game.At(std::string(BuildDialogPath) + "/Panel/Badge/Icon")
            .GetComponent<engine::Image>()
            ->Shape()
            ->svgName;
    };
    for (const auto& [place, want] :
         {std::pair{"place1", "shop-rose"}, std::pair{"place4", "shop-sunflower"}}) {
        AskToBuild(place);
        EXPECT_EQ(art(), want);
        AnswerBuild("Panel/DeclineButton");
    }
    auto& screen = *game.At(BuildDialogPath).GetComponent<BuildConfirmScreen>();
    screen.ShowPlaceArt("place10");
    EXPECT_EQ(art(), BuildConfirmScreen::StandInArt) << "no art known";
}

TEST_F(GameSceneTest, TheEntryPointsFollowTheTutorial) {
    GameRun& game = Start();
    const std::string buttons = std::string(MainScreenPath) + "/NormalButtons/";
    // Spells the visible entries in a fixed order with a dash for a hidden one, so a single string
    // shows the whole state: -UpgradeEntry- means that just the middle one is visible.
    const auto entries = [&] {
        game.Frames(10);  // 0.1 s after a step
        std::string shown;
        for (const char* entry : {"ShopEntry", "UpgradeEntry", "GenieEntry"}) {
            shown += Visible(buttons + entry) ? entry : "-";
        }
        return shown;
    };
    EXPECT_EQ(entries(), "---") << "buildPlace-1";
    AskToBuild("place1");
    AnswerBuild();
    EXPECT_EQ(entries(), "-UpgradeEntry-") << "collect-1";
    game.Logic().CurrencyModule().Receive(CurrencyType::Soft, 10);
    EXPECT_EQ(entries(), "-UpgradeEntry-") << "upgrade-1, which only the upgrade button passes";
    // The tutorial step passes by opening the mode, tapping its marker and leaving with Done; the
    // hearts received after it bring on the second build step.
    game.Tap(buttons + "UpgradeEntry/UpgradeButton");
    game.TapMarker("upgrade-1");
    game.Tap(std::string(MainScreenPath) + "/UpgradeButtons/DoneButton");
    game.Logic().CurrencyModule().Receive(CurrencyType::Soft, 85);
    EXPECT_EQ(entries(), "---") << "buildPlace-2";
    AskToBuild("place2");
    AnswerBuild();
    EXPECT_EQ(entries(), "ShopEntryUpgradeEntry-") << "openShop";
    game.Logic().State()->TutorialComplete = true;
    game.Logic().CurrencyModule().Receive(CurrencyType::Hard, 1);  // a change the screen hears of
    game.Gui().Show<MainScreenModel>(false);
    EXPECT_EQ(entries(), "ShopEntryUpgradeEntryGenieEntry") << "complete";
}

TEST_F(GameSceneTest, TheUpgradeButtonTogglesUpgradeModeAndOpensTheChosenPlacesPanel) {
    GameRun& game = Start();
    std::vector<std::string> opened;
    MainScreen& screen = game.scene->GetMainScreen();
    // These callbacks open no panel; they note which place was asked for, and in what order.
    screen.RegisterHowCallUpdate([&opened] { opened.push_back("place1"); }, "place1");
    screen.RegisterHowCallUpdate([&opened] { opened.push_back("place2"); }, "place2");
    AskToBuild("place1");
    AnswerBuild();
    game.Logic().CurrencyModule().Receive(CurrencyType::Soft, 10);  // on to the upgrade steps
    game.Frames(10);
    const std::string main = MainScreenPath;
    // The tutorial's way through the mode first (open, a level, done); then its buttons are free.
    game.Tap(main + "/NormalButtons/UpgradeEntry/UpgradeButton");
    game.TapMarker("upgrade-1");
    game.TapMarker("upgradeDone");
    // Drops what the tutorial's pass through the mode recorded, so the list checked at the end
    // starts with the next tap.
    opened.clear();
    game.Tap(main + "/NormalButtons/UpgradeEntry/UpgradeButton");
    EXPECT_TRUE(screen.UpgradeState());
    EXPECT_TRUE(Place("place1").IsUpgradeState().Value());
    EXPECT_FALSE(Visible(main + "/NormalButtons"));
    EXPECT_TRUE(Visible(main + "/UpgradeButtons"));
    screen.OpenUpgrade("place2");  // place2 is not built: the next entry opens place1 again
    EXPECT_EQ(screen.LastChoosedGeneratorId(), "place2");
    // The call leaves upgrade mode too: the place drops its state and the normal buttons return
    // without a tap on Done.
    screen.UpgradeClosed();
    EXPECT_FALSE(Place("place1").IsUpgradeState().Value());
    EXPECT_TRUE(Visible(main + "/NormalButtons"));
    game.Tap(main + "/NormalButtons/UpgradeEntry/UpgradeButton");
    game.Tap(main + "/UpgradeButtons/DoneButton");
    EXPECT_FALSE(screen.UpgradeState());
    // In order: the button opens place1, OpenUpgrade names place2, and the second press falls back
    // to place1.
    EXPECT_THAT(opened, ::testing::ElementsAre("place1", "place2", "place1"));
}

class DoubledIncomeTest : public GameSceneTest {
protected:
    /// A garden of two places, the first collecting by itself, left alone for two hours.
    void PlayThenLeave() {
        GameRun& game = Start();
        game.Logic().CurrencyModule().Receive(CurrencyType::Soft, 100);
        AskToBuild("place1");
        AnswerBuild();
        AskToBuild("place2");
        AnswerBuild();
        // Makes place1 the larger earner of the two, which the order of the rows relies on.
        Place("place1").Automate();
        Restart(2 * HourMs);
        run->Frames(MotionFrames);
    }
    // Rows count from 1 and PlaceIncomes from 0: Row(1, "Name") belongs to incomes[0].
    std::string Row(int index, const char* label) const {
        return run->TextAt(std::string(IncomeDialogPath) + "/Panel/Places/Place" + std::to_string(index) +
                           "/" + label);
    }
    // Belongs to the current run, so a reference must not be kept over a Restart.
    DuplicateIncomeModel& Model() const { return *run->Gui().Get<DuplicateIncomeModel>(); }
    /// The same with all nine places built: the dialog at its tallest.
    void PlayEveryPlaceThenLeave() {
        Start().Logic().CurrencyModule().Receive(CurrencyType::Soft, 1e15);
        for (int place = 1; place <= 9; ++place) {
            AskToBuild(("place" + std::to_string(place)).c_str());
            AnswerBuild();
        }
        Restart(2 * HourMs);
        run->Frames(MotionFrames);
        // A failed ASSERT here ends the helper and not the test that called it; it also needs the
        // helper to return void.
        ASSERT_TRUE(run->Gui().IsShown<DuplicateIncomeModel>());
        ASSERT_EQ(Model().PlaceIncomes().size(), 9u);
    }
    Rect WindowRect(const std::string& path) const { return run->At(path).Layout().WindowRect(); }
};

TEST_F(DoubledIncomeTest, LongPlaceNamesKeepClearOfTheirAmounts) {
    PlayEveryPlaceThenLeave();
    const engine::HeadlessRenderer& renderer = run->headless->renderer;
    for (int index = 1; index <= 9; ++index) {
        SCOPED_TRACE(Row(index, "Name"));
        const std::string row = std::string(IncomeDialogPath) + "/Panel/Places/Place" + std::to_string(index);
        const Rect name = WindowRect(row + "/Name");
        const Rect amount = WindowRect(row + "/Amount");
        EXPECT_LE(name.x + name.width, amount.x) << "apart in any font";
        for (const engine::DrawCommand& command : renderer.LastFrame().commands) {
            // A drawn text is taken as this row's name when its centre lies in the name's box; its
            // right edge may pass the box by at most half a pixel.
            if (command.kind == engine::DrawCommand::Kind::Text && name.Contains(command.rect.Center())) {
                EXPECT_LE(command.rect.x + command.rect.width, name.x + name.width + 0.5f)
                    << "shortened inside its box: " << renderer.TextOf(command);
            }
        }
    }
    EXPECT_TRUE(renderer.ShowsText("\u2026")) << "Sunflower Field and its like end in an ellipsis";
}

TEST_F(DoubledIncomeTest, TheClosedEarlyNoticeStaysBelowTheTallestDialog) {
    PlayEveryPlaceThenLeave();
    const Rect panel = WindowRect(std::string(IncomeDialogPath) + "/Panel");
    const Rect notice = WindowRect("Canvas/Overlay/AdPlaceholder/Notice");
    EXPECT_EQ(engine::Intersection(panel, notice).height, 0);
    // A zero overlap would also hold for a notice above the dialog; this settles the side.
    EXPECT_GE(notice.y, panel.y + panel.height) << "below the dialog, window y counting down";
}

TEST_F(DoubledIncomeTest, ARestartAfterALongAbsenceOffersThePlacesIncomeLargestFirst) {
    PlayThenLeave();
    ASSERT_TRUE(run->Gui().IsShown<DuplicateIncomeModel>());
    const std::vector<std::pair<PlaceId, double>> incomes = Model().PlaceIncomes();
    ASSERT_EQ(incomes.size(), 2u);
    EXPECT_EQ(incomes[0].first.Value(), "place1") << "it collected for two hours";
    EXPECT_EQ(Row(1, "Name"), "Rose Bed");
    EXPECT_EQ(Row(2, "Name"), "Tulip Patch");
    EXPECT_EQ(Row(1, "Amount"), Formatter::FormatPrice(incomes[0].second, 5));
    EXPECT_EQ(Row(2, "Amount"), Formatter::FormatPrice(incomes[1].second, 5));
    // The dialog keeps more rows than it needs here; with two incomes the third is switched off,
    // not missing, or At would throw.
    EXPECT_FALSE(run->At(std::string(IncomeDialogPath) + "/Panel/Places/Place3").ActiveSelf());
    EXPECT_TRUE(run->headless->renderer.ShowsText("You were away for 2 h 0 min."));
    const double total = incomes[0].second + incomes[1].second;
    EXPECT_EQ(run->TextAt(std::string(IncomeDialogPath) + "/Panel/Amount/JustAmount"),
              Formatter::FormatPrice(total, 5));
    EXPECT_TRUE(run->headless->renderer.ShowsText("Get " + Formatter::FormatPrice(2 * total, 5)));
}

TEST_F(DoubledIncomeTest, AcceptingWithAWatchedVideoDoublesExactlyTheRecord) {
    PlayThenLeave();
    const std::vector<std::pair<PlaceId, double>> incomes = Model().PlaceIncomes();
    std::vector<double> stored;
    for (const auto& [place, amount] : incomes) {
        // The single income is already stored when the dialog opens. Doubling therefore adds the
        // record once more: with 10 stored from a record of 10, the place ends at 20.
        stored.push_back(Place(place.Value().c_str()).Stored().Value());
    }
    run->Tap(std::string(IncomeDialogPath) + "/Panel/AcceptButton");
    ASSERT_EQ(device.adNetwork->ShowingRewarded(), DuplicateIncomeModel::RewardedPlacement);
    // GameRun's Frames delivers the network's events before each step, so the outcome is checked
    // after the frames, not right here.
    device.adNetwork->FinishRewarded(true);
    run->Frames(MotionFrames);
    for (std::size_t i = 0; i < incomes.size(); ++i) {
        SCOPED_TRACE(incomes[i].first.Value());
        EXPECT_EQ(Place(incomes[i].first.Value().c_str()).Stored().Value(), stored[i] + incomes[i].second);
    }
    EXPECT_EQ(run->Logic().Generators().Simulated().Value(), 0) << "doubled once";
    EXPECT_FALSE(run->Gui().IsShown<DuplicateIncomeModel>());
}

TEST_F(DoubledIncomeTest, ASkippedVideoLeavesTheOfferOpenUntilDeclined) {
    PlayThenLeave();
    const double record = run->Logic().Generators().Simulated().Value();
    const double stored = Place("place1").Stored().Value();
    run->Tap(std::string(IncomeDialogPath) + "/Panel/AcceptButton");
    device.adNetwork->FinishRewarded(false);
    run->Frames(MotionFrames);
    EXPECT_TRUE(run->Gui().IsShown<DuplicateIncomeModel>());
    EXPECT_EQ(run->Logic().Generators().Simulated().Value(), record);
    EXPECT_FALSE(Visible(StatusPath));
    Model().VideoFailed.Invoke();  // a service that answers a failed video
    run->Frames(1);
    EXPECT_TRUE(Visible(StatusPath));
    EXPECT_EQ(run->TextAt(StatusPath), "The video did not finish, so nothing was doubled. Try again?");

    run->Tap(std::string(IncomeDialogPath) + "/Panel/DeclineButton");
    run->Frames(MotionFrames);
    EXPECT_FALSE(run->Gui().IsShown<DuplicateIncomeModel>());
    EXPECT_EQ(run->Logic().Generators().Simulated().Value(), 0);
    EXPECT_EQ(Place("place1").Stored().Value(), stored) << "the single income stays";
}

TEST_F(DoubledIncomeTest, WithoutAVideoTheOfferCanOnlyBeDeclined) {
    // Set before the first run: the network belongs to the device, so the setting still holds in
    // the run after the absence.
    device.adNetwork->SetFill(false);
    PlayThenLeave();
    EXPECT_FALSE(run->ButtonAt(std::string(IncomeDialogPath) + "/Panel/AcceptButton").Interactable());
    EXPECT_TRUE(Visible(StatusPath));
    EXPECT_EQ(run->TextAt(StatusPath), "No video right now. Your hearts are safe either way.");
}

TEST_F(DoubledIncomeTest, TheOfferComesOneFrameAfterTheGameRegainsFocusFromALongAbsence) {
    PlayThenLeave();
    // Clears the offer from the restart first; what appears later must come from the regained
    // focus.
    run->Tap(std::string(IncomeDialogPath) + "/Panel/DeclineButton");
    run->Frames(MotionFrames);
    run->headless->platform.SetFocus(false);
    // A frame without focus lets the game notice the loss before the hour passes.
    run->Frames(1);
    device.clock->Advance(HourMs);
    run->headless->platform.SetFocus(true);
    // The frame of the return still catches up on the hour's income, and the offer needs that
    // result, so it opens one frame later.
    run->Frames(1);
    EXPECT_FALSE(run->Gui().IsShown<DuplicateIncomeModel>()) << "after the catch-up of this frame";
    run->Frames(1);
    EXPECT_TRUE(run->Gui().IsShown<DuplicateIncomeModel>());
    EXPECT_GT(Model().IncomeAmount().Value(), 0);
}

}  // namespace
}  // namespace hb
