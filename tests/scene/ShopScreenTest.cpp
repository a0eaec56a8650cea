#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "scene/GameSceneFixture.h"
#include "scene/ShopScreenBuilder.h"
#include "services/tutorial/TutorialExecutor.h"
#include "ui/MainScreenModel.h"
#include "ui/ShopScreenModel.h"

namespace hb {
namespace {

using ::testing::ElementsAre;

constexpr double Minute = 60 * 1000.0;
constexpr double Day = 24 * 60 * Minute;

// The shop screen in a game scene, started with the real start-up chain.
struct ShopScene {
    ShopScene() {
        shop.SetNotify([this](const std::string& icon, const std::string& text) {
            notified.push_back(icon + ": " + text);
        });
    }
    void Start() {
        f.Start();
        main = f.gui.Get<MainScreenModel>();
        model = f.gui.Get<ShopScreenModel>();
    }
    /// Opens the shop from the main screen and shows the tab of `category`, as a player does.
    void Open(const char* category) {
        main->OpenShop();
        f.Frames(2);  // the strip of tabs is laid out and shows the first
        if (std::string(category) != ShopScreenModel::SummaryCategory) {
            ShowTab(category);
            f.Tap(Tab(category).Object());
        }
    }
    /// Scrolls the strip of tabs to `category`'s, as a finger would.
    void ShowTab(const char* category) {
        shop.Scroll()->Tabs()->ScrollTo(Tab(category).Object());
        f.Frame();
    }
    engine::Button& Tab(const std::string& id) const {
        for (const ShopScreen::CategoryData& tab : shop.Categories()) {
            if (tab._id == id) {
                return *tab.CategoryButton;
            }
        }
        throw std::out_of_range("no tab " + id);
    }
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
    ShopItem& Card(const std::string& id) const {
        for (ShopItem* card : shop.Items()) {
            if (card->Id() == id) {
                return *card;
            }
        }
        throw std::out_of_range("no card " + id);
    }
    void Buy(const std::string& id) { f.Tap(Card(id).PurchaseButton()->Object()); }
    bool Bought(const std::string& id) { return f.Logic().State()->PruchasedItems.contains(id); }
    bool Interactable(const std::string& id) { return Card(id).PurchaseButton()->IsInteractable(); }

    testing::GameSceneFixture f;
    ShopScreen& shop = ShopScreenBuilder::Build(f.context);
    MainScreenModel* main = nullptr;
    ShopScreenModel* model = nullptr;
    std::vector<std::string> notified;  // "icon: name" of every purchase announced
};

TEST(ShopScreen, OpensOnTheCategoryOfEachWayIn) {
    ShopScene s;
    s.f.SavePlayer({"place1"}, 100, 0);
    s.Start();
    s.main->OpenShop();
    s.f.Frame();
    EXPECT_TRUE(s.f.gui.IsShown<ShopScreenModel>());
    EXPECT_FALSE(s.Tab("hot").IsInteractable()) << "the tab on show";
    EXPECT_TRUE(s.Tab("real").IsInteractable());
    EXPECT_THAT(s.Cards(), ElementsAre("automate1", "place1x3", "timex2", "instantIncome24h"));
    EXPECT_EQ(s.Cards(), s.Listed());
    EXPECT_TRUE(s.f.Shows("Gardener: Rose Bed"));

    s.main->ShowMoreHard();
    s.f.Frame();
    EXPECT_FALSE(s.Tab("real").IsInteractable());
    EXPECT_TRUE(s.Tab("hot").IsInteractable());
    EXPECT_THAT(s.Cards(), ElementsAre("freeDiamonds", "noAds"));
    EXPECT_TRUE(s.f.Shows("Free diamonds"));
    EXPECT_FALSE(s.f.Shows("Gardener: Rose Bed"));
}

TEST(ShopScreen, APriceInTheWalletIsPaidAndTheOneTimeItemLeavesTheList) {
    const struct {
        const char* category;
        const char* item;
        const char* currency;
        const char* price;
        const char* notification;
    } cases[] = {{"automation", "automate1", "Soft", "25", "automate1: Gardener: Rose Bed"},
                 {"multipliers", "place1x3", "Hard", "20", "place1x3: Rose Bed x3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ShopScene s;
        s.f.SavePlayer({"place1"}, 100, 100);
        s.Start();
        s.Open(c.category);
        ASSERT_THAT(s.Cards(), ::testing::Contains(c.item));
        EXPECT_TRUE(s.f.Shows(c.price));
        s.Buy(c.item);

        EXPECT_EQ(s.f.Balance(c.currency), 100 - std::stod(c.price));
        EXPECT_TRUE(s.Bought(c.item));
        EXPECT_THAT(s.Cards(), ::testing::Not(::testing::Contains(c.item))) << "sold once";
        EXPECT_THAT(s.notified, ElementsAre(c.notification));
        EXPECT_EQ(s.Cards(), s.Listed());
    }
}

TEST(ShopScreen, AnAdPricedItemPaysOnlyForAVideoWatchedToTheEnd) {
    const struct {
        bool watched;
        double wantDiamonds;
    } cases[] = {{true, 5}, {false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.watched ? "watched" : "closed early");
        ShopScene s;
        s.f.SavePlayer({"place1"}, 0, 0);
        s.Start();
        s.main->ShowMoreHard();
        s.f.Frame();
        EXPECT_TRUE(s.f.Shows("Free"));
        s.Buy("freeDiamonds");
        ASSERT_EQ(s.f.adNetwork->ShowingRewarded(), "freeDiamonds");
        s.f.Frame();
        EXPECT_FALSE(s.Interactable("freeDiamonds")) << "no second video meanwhile";

        s.f.adNetwork->FinishRewarded(c.watched);
        s.f.Frames(2);
        EXPECT_EQ(s.f.Balance("Hard"), c.wantDiamonds);
        EXPECT_EQ(s.Bought("freeDiamonds"), c.watched);
        EXPECT_TRUE(s.Interactable("freeDiamonds")) << "the next video is ready";
        EXPECT_EQ(s.f.Shows("4/5 left today"), c.watched) << "the day limit's count once bought";
    }
}

TEST(ShopScreen, AnAdPricedCardWaitsWhileNoVideoIsReady) {
    ShopScene s;
    s.f.adNetwork->SetFillRate(0);
    s.f.SavePlayer({"place1"}, 0, 0);
    s.Start();
    s.main->ShowMoreHard();
    s.f.Frame();
    EXPECT_FALSE(s.Interactable("freeDiamonds"));
    EXPECT_TRUE(s.f.Shows("No video yet"));
    s.Buy("freeDiamonds");
    EXPECT_FALSE(s.f.adNetwork->ShowingRewarded());
    EXPECT_EQ(s.f.Balance("Hard"), 0);
}

TEST(ShopScreen, AUsedUpDayLimitShowsItsTimerRefusesAndFreesTheCardWhenTheWindowEnds) {
    ShopScene s;
    s.f.SavePlayer({"place1"}, 0, 100);
    s.Start();
    s.Open("boosts");
    for (int i = 0; i < 3; ++i) {
        s.Buy("timex2");
    }
    EXPECT_EQ(s.f.Balance("Hard"), 40);
    s.f.clock->Advance(1000);
    s.f.Frame();
    EXPECT_FALSE(s.Interactable("timex2"));
    EXPECT_TRUE(s.f.Shows("23:59:59"));
    EXPECT_TRUE(s.f.Shows("0/3 left today"));
    s.Buy("timex2");
    EXPECT_EQ(s.f.Balance("Hard"), 40) << "refused";

    s.f.clock->Advance(Day);
    s.f.Frames(2);
    EXPECT_TRUE(s.Interactable("timex2")) << "free again without a tap";
    EXPECT_TRUE(s.f.Shows("3/3 left today"));
    s.Buy("timex2");
    EXPECT_EQ(s.f.Balance("Hard"), 20);
}

TEST(ShopScreen, ACooldownCountsDownAndFreesTheCard) {
    ShopScene s;
    s.f.SavePlayer({"place1", "place2"}, 0, 0);
    s.Start();
    s.Open("speedups");
    s.Buy("instantIncome4h");
    s.f.adNetwork->FinishRewarded(true);
    s.f.Frames(2);
    ASSERT_TRUE(s.Bought("instantIncome4h"));
    EXPECT_FALSE(s.Interactable("instantIncome4h"));
    EXPECT_TRUE(s.f.Shows("00:30:00"));

    s.f.clock->Advance(10 * Minute);
    s.f.Frame();
    EXPECT_TRUE(s.f.Shows("00:20:00"));
    EXPECT_FALSE(s.Interactable("instantIncome4h"));

    s.f.clock->Advance(20 * Minute + 1);
    s.f.Frames(2);
    EXPECT_TRUE(s.Interactable("instantIncome4h")) << "free again without a tap";
    EXPECT_FALSE(s.f.Shows("00:00:00"));
}

TEST(ShopScreen, AnUnaffordablePriceIsDimmedAndSaysWhatIsMissing) {
    ShopScene s;
    s.f.SavePlayer({"place1", "place2"}, 5000, 0);
    s.Start();
    s.Open("automation");
    EXPECT_FALSE(s.Interactable("automate2"));
    EXPECT_TRUE(s.f.Shows("10K more"));
    s.f.Logic().CurrencyModule().Receive("Soft", 10'000);
    s.f.Frame();
    EXPECT_TRUE(s.Interactable("automate2"));
    EXPECT_FALSE(s.f.Shows("10K more"));

    s.ShowTab("multipliers");
    s.f.Tap(s.Tab("multipliers").Object());  // a hard price too dear stays offered and leads to diamonds
    EXPECT_TRUE(s.Interactable("place1x3"));
    EXPECT_TRUE(s.f.Shows("20 more"));
    s.Buy("place1x3");
    EXPECT_THAT(s.Cards(), ElementsAre("freeDiamonds", "noAds"));
    EXPECT_FALSE(s.Tab("real").IsInteractable());
}

TEST(ShopScreen, ACategoryWithNothingToBuySaysSo) {
    ShopScene s;
    s.f.SavePlayer({}, 100, 100);
    s.Start();
    s.Open("automation");  // every gardener needs its place built
    EXPECT_TRUE(s.Cards().empty());
    EXPECT_TRUE(s.f.Shows("Nothing to buy here right now."));
    s.ShowTab("multipliers");
    s.f.Tap(s.Tab("multipliers").Object());
    EXPECT_FALSE(s.Cards().empty());
    EXPECT_FALSE(s.f.Shows("Nothing to buy here right now."));
}

TEST(ShopScreen, AnotherCategorySlidesInFromTheTopARelistStaysWhereItWas) {
    ShopScene s;
    s.f.SavePlayer({"place1", "place2", "place3", "place4", "place5", "place6"}, 0, 1000);
    s.Start();
    s.Open("multipliers");
    const auto alpha = [&s](const std::string& id) {
        return s.Card(id).Object().GetComponent<engine::CanvasGroup>()->Alpha();
    };
    EXPECT_LT(alpha("place1x3"), 1) << "sliding in";
    s.f.headless->Step(0.5);
    EXPECT_EQ(alpha("place1x3"), 1);

    engine::ScrollView& list = *s.shop.Scroll()->List();
    list.SetOffset({0, 300});
    s.f.Frame();
    s.Buy("place3x3");
    ASSERT_TRUE(s.Bought("place3x3"));
    EXPECT_EQ(list.Offset().y, 300) << "the list did not jump";
    EXPECT_EQ(alpha("place1x3"), 1) << "no slide for the same category";

    s.ShowTab("boosts");
    s.f.Tap(s.Tab("boosts").Object());
    EXPECT_EQ(list.Offset().y, 0) << "another category starts at its top";
}

TEST(ShopScreen, TheCloseButtonLeadsBackToTheMainScreen) {
    ShopScene s;
    s.f.AddStandIn<MainScreenModel>("main");
    s.f.SavePlayer({"place1"}, 0, 0);
    s.Start();
    s.Open("hot");
    s.f.Tap(*s.f.scene.Find("Canvas/Screens/ShopScreen/SafeArea/CloseButton"));
    EXPECT_TRUE(s.f.gui.IsShown<MainScreenModel>());
    EXPECT_FALSE(s.f.gui.IsShown<ShopScreenModel>());
}

TEST(ShopScreen, TheTutorialsPurchaseStepIsDoneOnItsCardAndOnlyThere) {
    ShopScene s;
    PlayerState state;
    state.TutorialStep = "purchase-automate1";
    for (const char* place : {"place1", "place2"}) {
        state.Generators[place].IsActive = true;
        state.Generators[place].LastCollectTime = s.f.clock->Now();
    }
    (*state.Currency.Currencies)["Soft"] = 100;
    (*state.Currency.Currencies)["Hard"] = 100;
    s.f.Save(state);
    s.Start();
    s.main->OpenShop();
    s.f.Frame();
    ASSERT_THAT(s.Cards(), ::testing::Contains("place1x3"));
    s.Buy("place1x3");
    EXPECT_FALSE(s.Bought("place1x3")) << "the tutorial lets only its card through";

    s.Buy("automate1");
    EXPECT_TRUE(s.Bought("automate1"));
    EXPECT_TRUE(s.f.Logic().State()->TutorialComplete);
    EXPECT_TRUE(InputReceiver::Reciever().empty());
}

}  // namespace
}  // namespace hb
