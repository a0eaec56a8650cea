/*
 * Checks how a player state is created, reset and migrated. CreateNew takes its generators from
 * the places of a balance, CopyNew carries part of an old state into a new one, and the two
 * migrations turn older fields into current ones. Each test builds a small balance with Places,
 * changes a state in memory and compares the fields afterwards. Key order matters throughout,
 * because the places keep the order in which the balance lists them and one migration decides by
 * position.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/PlayerState.h"
#include "core/log/Logger.h"

namespace hb {
namespace {

// The ids stay in the order given, not sorted, so a test can choose which place comes first,
// second or third.
BalanceData Places(std::initializer_list<const char*> ids) {
    BalanceData balance;
    for (const char* id : ids) {
        balance.Places[id] = {};
    }
    return balance;
}

std::vector<std::string> Keys(const OrderedMap<GeneratorData>& generators) {
    std::vector<std::string> keys;
    for (const auto& [id, generator] : generators) {
        keys.push_back(id);
    }
    return keys;
}

TEST(PlayerState, CreateNewHasOneUnbuiltGeneratorPerPlaceInOrder) {
    // The three numbers land in different fields: 2 becomes Prestige, 7 becomes Hard and 9 becomes
    // Exp. Only the Prestige amount also counts as earned, so TotalEarned holds 2 for it but 0 for
    // Hard.
    const auto state = PlayerState::CreateNew(Places({"b", "a", "c"}), 2, 7, 9);
    EXPECT_EQ(Keys(state->Generators), (std::vector<std::string>{"b", "a", "c"}));
    for (const auto& [id, generator] : state->Generators) {
        EXPECT_FALSE(generator.IsActive);
        EXPECT_EQ(generator.GetGeneratorLevel(), 0);
    }
    EXPECT_EQ(*state->Currency.Currencies, (OrderedMap<double>{{"Soft", 0}, {"Hard", 7}, {"Prestige", 2}}));
    EXPECT_EQ(state->Currency.TotalEarned, (OrderedMap<double>{{"Soft", 0}, {"Hard", 0}, {"Prestige", 2}}));
    EXPECT_EQ(state->Exp, 9);
    EXPECT_TRUE(state->Settings->sfxState());
    EXPECT_TRUE(state->Settings->hapticState);
    EXPECT_FALSE(state->TutorialStep);
}

// One item with a day limit and one without, because that is what decides whether a purchase stamp
// outlives the reset.
ShopData DayLimitedShop() {
    ShopData shop;
    shop.Categories["boosts"].Items["daily"].Id = "daily";
    shop.Categories["boosts"].Items["daily"].DayLimit = 3;
    shop.Categories["boosts"].Items["once"].Id = "once";
    return shop;
}

TEST(PlayerState, CopyNewKeepsOnlyWhatSurvivesAReset) {
    const BalanceData balance = Places({"p1", "p2", "p3"});
    auto old = PlayerState::CreateNew(balance, 2, 7, 4);
    (*old->Currency.Currencies)["Soft"] = 1000;
    old->Currency.TotalEarned["Soft"] = 5000;
    old->Generators["p1"].IsActive = true;
    old->Generators["p1"].GeneratorLevels = {3, 0, 0, 0};
    old->BoostStartTime["Genie"] = 10;
    old->BoostsAmount["allx2"] = 1;
    old->PruchasedItems = {{"daily", 100}, {"once", 200}};
    old->PurchaseCounts = {{"daily", 2}};
    old->TutorialStep = "openShop";
    old->TutorialComplete = true;
    old->AdsDisabled = true;
    old->AcceleratorOpened = true;
    old->RebornCounter = 3;
    old->LastIngameTime = 99;

    // The 5 is added to the Prestige already owned, 2 + 5 = 7, while Hard stays at 7 and Soft
    // falls from 1000 to 0.
    const auto next = PlayerState::CopyNew(*old, balance, DayLimitedShop(), 5);
    EXPECT_EQ(*next->Currency.Currencies, (OrderedMap<double>{{"Soft", 0}, {"Hard", 7}, {"Prestige", 7}}));
    // Since both states hold one currency map, the reset of Soft is visible through the old state
    // too; its 1000 can't be read back after this call.
    EXPECT_EQ(next->Currency.Currencies, old->Currency.Currencies);  // the same map
    EXPECT_EQ(next->Currency.TotalEarned.at("Soft"), 0);
    EXPECT_EQ(Keys(next->Generators), (std::vector<std::string>{"p1", "p2", "p3"}));
    EXPECT_FALSE(next->Generators.at("p1").IsActive);
    EXPECT_EQ(next->Generators.at("p1").GetGeneratorLevel(), 0);
    EXPECT_TRUE(next->BoostStartTime.empty());
    EXPECT_TRUE(next->BoostsAmount.empty());
    // "once" has no DayLimit, so its stamp of 200 is dropped, whereas "daily" keeps both its stamp
    // and its count.
    EXPECT_EQ(next->PruchasedItems, (OrderedMap<double>{{"daily", 100}}));
    EXPECT_EQ(next->PurchaseCounts, (OrderedMap<int>{{"daily", 2}}));
    EXPECT_EQ(next->TutorialStep, "openShop");
    EXPECT_TRUE(next->TutorialComplete);
    EXPECT_TRUE(next->AdsDisabled);
    EXPECT_TRUE(next->AcceleratorOpened);
    EXPECT_EQ(next->RebornCounter, 3);
    EXPECT_EQ(next->LastIngameTime, 0);
    EXPECT_EQ(next->Exp, 0);
    EXPECT_EQ(next->Settings, old->Settings);  // the same record
}

TEST(PlayerState, LevelMigrationFillsSkillsInOrderUpToTheirCaps) {
    struct Case {
        int oldLevel;
        std::vector<int> levels;
    };
    // The caps are 25, 25, 50 and 100, 200 in all. An old level of 60 fills the first two skills,
    // 60 - 25 - 25 = 10, and leaves 10 for the third.
    const Case cases[] = {
        {30, {25, 5, 0, 0}},      {60, {25, 25, 10, 0}},
        {200, {25, 25, 50, 100}}, {250, {25, 25, 50, 100}},  // the last 50 are dropped
        {0, {0, 0, 0, 0}},        {-4, {0, 0, 0, 0}},
    };
    const BalanceData balance = Places({"p"});
    for (const Case& c : cases) {
        auto state = PlayerState::CreateNew(balance, 0, 0, 0);
        state->Generators["p"].GeneratorLevel = c.oldLevel;
        state->CheckGeneratorLevelMigration(balance);
        EXPECT_EQ(state->Generators["p"].GeneratorLevels, c.levels) << c.oldLevel;
        // A level that was spread over the skills is set to 0, so a second run finds nothing left
        // to spread. Zero and negative levels are left as they are.
        EXPECT_EQ(state->Generators["p"].GeneratorLevel, c.oldLevel > 0 ? 0 : c.oldLevel);
    }
}

TEST(PlayerState, LevelMigrationErrorIsLoggedAndStopsWhereItWas) {
    BalanceData balance = Places({"a", "b"});
    // The 2 levels of "a" fit into the two caps, so that place is finished. The 3 levels of "b"
    // leave one over with no third cap to take it, which raises the error after "a" is already
    // done.
    balance.Common.MaxGeneratorLevels = {1, 1};  // fewer caps than skills
    auto state = PlayerState::CreateNew(balance, 0, 0, 0);
    state->Generators["a"].GeneratorLevel = 2;
    state->Generators["b"].GeneratorLevel = 3;
    state->Generators["b"].GeneratorLevels = {0, 0, 0, 0};

    LogCapture log;
    state->CheckGeneratorLevelMigration(balance);
    EXPECT_TRUE(log.Contains("Migration exception: "));
    EXPECT_EQ(state->Generators["a"].GeneratorLevels, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(state->Generators["a"].GeneratorLevel, 0);
}

TEST(PlayerState, AcceleratorMigrationLooksFromTheThirdPlaceOn) {
    const BalanceData balance = Places({"p1", "p2", "p3", "p4"});
    // Each row lists the built places and the expected flag. With p1 and p2 built, nothing from
    // the third position on is active, so the accelerator stays closed.
    const std::pair<std::vector<const char*>, bool> cases[] = {
        {{"p1", "p2"}, false},
        {{"p3"}, true},
        {{"p4"}, true},
        {{}, false},
    };
    for (const auto& [built, opened] : cases) {
        auto state = PlayerState::CreateNew(balance, 0, 0, 0);
        for (const char* id : built) {
            state->Generators[id].IsActive = true;
        }
        state->CheckAcceleratorMigration(balance);
        EXPECT_EQ(state->AcceleratorOpened, opened) << built.size();
    }
}

TEST(PlayerState, MissingPlacesAreAddedInBalanceOrder) {
    // "old" is not in the later balance. It must not be deleted, only moved behind the places the
    // balance knows, and p2 must keep its progress.
    auto state = PlayerState::CreateNew(Places({"p2", "old"}), 0, 0, 0);
    state->Generators["p2"].IsActive = true;

    const auto added = state->AddMissingGenerators(Places({"p1", "p2", "p3"}));
    EXPECT_EQ(added, (std::vector<std::string>{"p1", "p3"}));
    EXPECT_EQ(Keys(state->Generators), (std::vector<std::string>{"p1", "p2", "p3", "old"}));
    EXPECT_TRUE(state->Generators.at("p2").IsActive);
}

}  // namespace
}  // namespace hb
