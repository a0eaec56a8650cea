/*
 * Plays the shop as a customer would: opening it, changing tabs, buying with hearts, diamonds or
 * videos, and waiting out limits and cooldowns. A test stores a save, starts the game on it and
 * only then reaches for the models. A purchase goes through a tap on the card's button; its effect
 * is read from the wallet, the state, the cards on screen and the texts drawn. The cards are also
 * compared with the model's own list, to show that the screen follows it. Long waits are jumps of
 * the manual clock, followed by frames in which the cards catch up.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "scene/GameSceneFixture.h"
#include "scene/ShopScreenBuilder.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "ui/MainScreenModel.h"
#include "ui/ShopScreenModel.h"

namespace hb {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Milliseconds, the unit of the test clock, so a Day is 86,400,000.
constexpr double Minute = 60 * 1000.0;
constexpr double Day = 24 * 60 * Minute;

// The shop screen in the game scene, started with the real start-up chain.
class ShopScreenTest : public testing::GameSceneFixture {
protected:
    ShopScreenTest() : shop(ShopScreenBuilder::Build(context)) {
        // Stands in for the purchase message and keeps each one as text, so a test can check both
        // what was announced and how many times.
        shop.SetNotify([this](const std::string& icon, const std::string& text) {
            notified.push_back(icon + ": " + text);
        });
    }
    // The save goes in before Start, which loads it, and the models are fetched after it, because
    // the start-up creates them. Until then both pointers are null, so a test must call this
    // before Open.
    void StartWith(std::initializer_list<const char*> places, double hearts, double diamonds) {
        SavePlayer(places, hearts, diamonds);
        Start();
        main = gui.Get<MainScreenModel>();
        model = gui.Get<ShopScreenModel>();
    }
    /// Opens the shop from the main screen and shows the tab of `category`, as a player does.
    void Open(const char* category) {
        main->OpenShop();
        Frame();
        Frame();  // the strip of tabs is laid out and shows the first
        // The shop opens on the summary tab, whose button is disabled while it is on show, so only
        // the other tabs are tapped. Turning one side into a std::string compares the text and not
        // the pointers.
        if (std::string(category) != ShopScreenModel::SummaryCategory) {
            ShowTab(category);
        }
    }
    /// Scrolls the strip of tabs to `category`'s, as a finger would, and taps it.
    void ShowTab(const char* category) {
        // A tab outside the visible part of the strip can't be hit, so it is scrolled into view
        // first, and the frame applies the scrolling before the tap.
        shop.Scroll()->Tabs()->ScrollTo(Tab(category).Object());
        Frame();
        Tap(Tab(category).Object());
    }
    engine::Button& Tab(const std::string& id) const {
        for (const ShopScreen::CategoryData& tab : shop.Categories()) {
            if (tab._id == id) {
                return *tab.CategoryButton;
            }
        }
        throw std::out_of_range("no tab " + id);
    }
    // The ids on screen in their order. Listed gives the same for the model, so comparing the two
    // finds cards that are stale, missing or out of order.
    std::vector<std::string> Cards() const {
        std::vector<std::string> ids;
        for (const ShopItem* card : shop.Items()) {
            ids.push_back(card->Id());
        }
        return ids;
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (const auto& item : model->CategoryItems()) {
            ids.push_back(item->Id());
        }
        return ids;
    }
    // Searches by id on each call and keeps no card, since a purchase or another tab changes which
    // cards there are. An id without a card throws and names itself.
    ShopItem& Card(const std::string& id) const {
        for (ShopItem* card : shop.Items()) {
            if (card->Id() == id) {
                return *card;
            }
        }
        throw std::out_of_range("no card " + id);
    }
    void Buy(const std::string& id) { Tap(Card(id).PurchaseButton()->Object()); }
    bool Bought(const std::string& id) const { return Logic().State()->PruchasedItems.contains(id); }
    bool Interactable(const std::string& id) const { return Card(id).PurchaseButton()->IsInteractable(); }
    float Alpha(const std::string& id) const {
        return Card(id).Object().GetComponent<engine::CanvasGroup>()->Alpha();
    }

    ShopScreen& shop;
    // Null until StartWith has run.
    MainScreenModel* main = nullptr;
    ShopScreenModel* model = nullptr;
    std::vector<std::string> notified;  // "icon: name" of every purchase announced
};

TEST_F(ShopScreenTest, OpensOnTheCategoryOfEachWayIn) {
    StartWith({"place1"}, 100, 0);
    main->OpenShop();
    Frame();
    EXPECT_TRUE(gui.IsShown<ShopScreenModel>());
    // The tab on show is the one that can't be pressed; the tests use this to tell which category
    // is open.
    EXPECT_FALSE(Tab("hot").IsInteractable()) << "the tab on show";
    EXPECT_TRUE(Tab("real").IsInteractable());
    EXPECT_THAT(Cards(), ElementsAre("automate1", "place1x3", "timex2", "instantIncome24h"));
    EXPECT_EQ(Cards(), Listed());
    EXPECT_TRUE(Shows("Gardener: Rose Bed"));

    // The way in for more diamonds leads to the "real" category even when the shop is already open
    // on another.
    main->ShowMoreHard();
    Frame();
    EXPECT_FALSE(Tab("real").IsInteractable());
    EXPECT_TRUE(Tab("hot").IsInteractable());
    EXPECT_THAT(Cards(), ElementsAre("freeDiamonds", "noAds"));
    EXPECT_TRUE(Shows("Free diamonds"));
    EXPECT_FALSE(Shows("Gardener: Rose Bed"));
}

TEST_F(ShopScreenTest, APriceInTheWalletIsPaidAndTheOneTimeItemLeavesTheList) {
    const struct {
        const char* category;
        const char* item;
        const char* currency;
        const char* price;
        const char* notification;
    } cases[] = {{"automation", "automate1", "Soft", "25", "automate1: Gardener: Rose Bed"},
                 {"multipliers", "place1x3", "Hard", "20", "place1x3: Rose Bed x3"}};
    StartWith({"place1"}, 100, 100);
    // Both cases run in one game. They draw on different currencies, so each starts from 100: the
    // first leaves 75 hearts, the second 80 diamonds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Emptied for each case, so the exact match below also proves that one purchase is
        // announced once.
        notified.clear();
        Open(c.category);
        ASSERT_THAT(Cards(), Contains(c.item));
        EXPECT_TRUE(Shows(c.price));
        Buy(c.item);

        EXPECT_EQ(Balance(c.currency), 100 - std::stod(c.price));
        EXPECT_TRUE(Bought(c.item));
        EXPECT_THAT(Cards(), Not(Contains(c.item))) << "sold once";
        EXPECT_EQ(Cards(), Listed());
        EXPECT_THAT(notified, ElementsAre(c.notification));
    }
}

TEST_F(ShopScreenTest, AnAdPricedItemPaysOnlyForAVideoWatchedToTheEnd) {
    StartWith({"place1"}, 0, 0);
    main->ShowMoreHard();
    Frame();
    EXPECT_TRUE(Shows("Free"));
    // The video closed early comes first: the balance is still 0 after it, so the 5 diamonds later
    // can only come from the one watched to its end.
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        Buy("freeDiamonds");
        ASSERT_EQ(adNetwork->ShowingRewarded(), "freeDiamonds");
        // The card shows that a video is running only after a frame.
        Frame();
        EXPECT_FALSE(Interactable("freeDiamonds")) << "no second video meanwhile";

        adNetwork->FinishRewarded(watched);
        Frames(0.1);
        EXPECT_EQ(Balance("Hard"), watched ? 5 : 0);
        EXPECT_EQ(Bought("freeDiamonds"), watched);
        EXPECT_TRUE(Interactable("freeDiamonds")) << "the next video is ready";
        // One of five used leaves four. After the early close nothing was bought, so no count may
        // show yet.
        EXPECT_EQ(Shows("4/5 left today"), watched) << "the day limit's count once bought";
    }
}

TEST_F(ShopScreenTest, AnAdPricedCardWaitsWhileNoVideoIsReady) {
    // Set before the start, so that no video is ready from the beginning.
    adNetwork->SetFillRate(0);
    StartWith({"place1"}, 0, 0);
    main->ShowMoreHard();
    Frame();
    EXPECT_FALSE(Interactable("freeDiamonds"));
    EXPECT_TRUE(Shows("No video yet"));
    // A tap on the disabled button must neither open a video nor pay anything.
    Buy("freeDiamonds");
    EXPECT_FALSE(adNetwork->ShowingRewarded());
    EXPECT_EQ(Balance("Hard"), 0);
}

TEST_F(ShopScreenTest, AUsedUpDayLimitShowsItsTimerRefusesAndFreesTheCardWhenTheWindowEnds) {
    StartWith({"place1"}, 0, 100);
    Open("boosts");
    // Three purchases at 20 diamonds use up the day's limit and leave 40 of the 100.
    for (int i = 0; i < 3; ++i) {
        Buy("timex2");
    }
    EXPECT_EQ(Balance("Hard"), 40);
    EXPECT_FALSE(Interactable("timex2"));
    EXPECT_TRUE(Shows("23:59:59")) << "24 h from the first of the three";
    EXPECT_TRUE(Shows("0/3 left today"));
    Buy("timex2");
    EXPECT_EQ(Balance("Hard"), 40) << "refused";

    // The window began with the first purchase, so a full day from here is certain to lie past its
    // end.
    clock->Advance(Day);
    Frames(0.1);
    EXPECT_TRUE(Interactable("timex2")) << "free again without a tap";
    EXPECT_TRUE(Shows("3/3 left today"));
    // Buying once more proves that the freed card really sells: 40 less 20 leaves 20.
    Buy("timex2");
    EXPECT_EQ(Balance("Hard"), 20);
}

TEST_F(ShopScreenTest, ACooldownCountsDownAndFreesTheCard) {
    StartWith({"place1", "place2", "place3", "place4", "place5", "place6"}, 0, 0);
    Open("speedups");
    Buy("instantIncome4h");
    adNetwork->FinishRewarded(true);
    Frames(0.1);
    ASSERT_TRUE(Bought("instantIncome4h"));
    EXPECT_FALSE(Interactable("instantIncome4h"));
    // The cooldown is 30 minutes, and the frames after the video have already taken a little of
    // it. Ten minutes later the card reads 00:19:59, and the further twenty end it.
    EXPECT_TRUE(Shows("00:29:59"));

    clock->Advance(10 * Minute);
    Frame();
    EXPECT_TRUE(Shows("00:19:59"));
    EXPECT_FALSE(Interactable("instantIncome4h"));

    clock->Advance(20 * Minute);
    Frames(0.1);
    EXPECT_TRUE(Interactable("instantIncome4h")) << "free again without a tap";
    // The timer must go away when it ends and not stay at zero.
    EXPECT_FALSE(Shows("00:00:00"));
}

TEST_F(ShopScreenTest, AnUnaffordablePriceIsDimmedAndSaysWhatIsMissing) {
    StartWith({"place1", "place2", "place3"}, 5000, 0);
    Open("automation");
    EXPECT_FALSE(Interactable("automate3"));
    EXPECT_TRUE(Shows("2.2K more"));
    // The wallet holds 5000 and the card asks for 2.2K more, so 2200 closes the gap exactly:
    // having just the price is enough.
    Logic().CurrencyModule().Receive("Soft", 2200);
    Frame();
    EXPECT_TRUE(Interactable("automate3"));
    EXPECT_FALSE(Shows("2.2K more"));

    ShowTab("multipliers");  // a hard price too dear stays offered and leads to the diamonds
    EXPECT_TRUE(Interactable("place1x3"));
    EXPECT_TRUE(Shows("20 more"));
    // The tap buys nothing here; it moves the shop to the "real" category, where diamonds are to
    // be had.
    Buy("place1x3");
    EXPECT_THAT(Cards(), ElementsAre("freeDiamonds", "noAds"));
    EXPECT_FALSE(Tab("real").IsInteractable());
}

TEST_F(ShopScreenTest, ACategoryWithNothingToBuySaysSo) {
    StartWith({}, 100, 100);
    Open("automation");  // every gardener needs its place built
    EXPECT_TRUE(Cards().empty());
    EXPECT_TRUE(Shows("Nothing to buy here right now."));
    // The multipliers still have something to sell without any place built, so the message has to
    // disappear with the change of tab.
    ShowTab("multipliers");
    EXPECT_FALSE(Cards().empty());
    EXPECT_FALSE(Shows("Nothing to buy here right now."));
}

TEST_F(ShopScreenTest, AnotherCategorySlidesInFromTheTopARelistStaysWhereItWas) {
    StartWith({"place1", "place2", "place3", "place4", "place5", "place6"}, 0, 1000);
    Open("multipliers");
    // Read right after the tab is opened, while the slide still runs; half a second later it must
    // be over.
    EXPECT_LT(Alpha("place1x3"), 1) << "sliding in";
    Frames(0.5);
    EXPECT_EQ(Alpha("place1x3"), 1);

    engine::ScrollView& list = *shop.Scroll()->List();
    // Any offset but 0 would do: the list has to stand away from its top for a jump to be noticed.
    list.SetOffset({0, 300});
    Frame();
    // The item sold leaves the category, so the list is made again, and this must keep both the
    // offset and the full alpha.
    Buy("place3x3");
    ASSERT_TRUE(Bought("place3x3"));
    EXPECT_EQ(list.Offset().y, 300) << "the list did not jump";
    EXPECT_EQ(Alpha("place1x3"), 1) << "no slide for the same category";

    ShowTab("boosts");
    EXPECT_EQ(list.Offset().y, 0) << "another category starts at its top";
}

TEST_F(ShopScreenTest, TheCloseButtonLeadsBackToTheMainScreen) {
    StartWith({"place1"}, 0, 0);
    Open("hot");
    Tap(*shop.Object().FindDescendant("CloseButton"));
    EXPECT_TRUE(gui.IsShown<MainScreenModel>());
    EXPECT_FALSE(gui.IsShown<ShopScreenModel>());
}

TEST_F(ShopScreenTest, TheTutorialsPurchaseStepIsDoneOnItsCard) {
    PlayerState state;
    // The save is put together by hand, without StartWith, because it has to hold a tutorial step.
    state.TutorialStep = "purchase-automate1";
    for (const char* place : {"place1", "place2"}) {
        state.Generators[place].IsActive = true;
        state.Generators[place].LastCollectTime = clock->Now();
    }
    (*state.Currency.Currencies)["Soft"] = 100;
    store->Set(DataReader::STATE_KEY, DataReader::GetData(state));
    Start();
    gui.Get<MainScreenModel>()->OpenShop();
    Frame();
    model = gui.Get<ShopScreenModel>();
    const IInterfaceMarker& marker = InterfaceMarkersHolder::Instance().Get("purchase-automate1");
    // Comparing the alive tokens checks that both are the very same object, where a name or a
    // position could also fit another card's button.
    EXPECT_EQ(marker.AliveToken().lock(), Card("automate1").PurchaseButton()->Object().AliveToken().lock())
        << "the tutorial points at the card's buy button";

    Buy("automate1");
    EXPECT_TRUE(Bought("automate1"));
    // Buying through the marked card also completes the tutorial, so the step has taken notice of
    // the purchase.
    EXPECT_TRUE(Logic().State()->TutorialComplete);
}

}  // namespace
}  // namespace hb
