/*
 * Checks the shipped documents against each other and against the localization tables, so that a
 * data edit which breaks a reference fails here and not in the game. Balance and shop are read
 * once for the suite and then only read by the tests. The tests follow the ids from one document
 * to another: places, boosts, speed-ups, tutorial steps, rewards and text keys. They read through
 * DataReader directly, without the load tasks or ServiceHolder.
 */
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/data/BalanceData.h"
#include "core/data/DataReader.h"
#include "core/data/ShopData.h"
#include "localization/LocalizationKeys.h"
#include "platform/LocalizationTables.h"
#include "platform/TextResources.h"

namespace hb {
namespace {

const std::filesystem::path kAssets = HEARTBLOOM_ASSETS_DIR;

template <class T>
T ReadAsset(std::string_view name) {
    // The resource name has no extension: "Balance" stands for Balance.json.
    return DataReader::GetObject<T>(TextResources(kAssets).Load(name), name);
}

/// Walks the shipped documents once; each test checks one kind of reference.
class ShippedAssetsTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The documents are static because the framework
    // builds a new fixture object for each test.
    static void SetUpTestSuite() {
        balance = new BalanceData(ReadAsset<BalanceData>("Balance"));
        shop = new ShopData(ReadAsset<ShopData>("Shop"));
    }
    static void TearDownTestSuite() {
        delete balance;
        delete shop;
    }

    static bool IsPlace(const std::string& id) { return balance->Places.count(id) > 0; }

    /// Every text key the documents and the code look up.
    static std::set<std::string> UsedKeys() {
        // A set, so a key used in several places is looked up once per table. It starts from the
        // keys declared in code and grows by those that the documents name.
        std::set<std::string> keys(LocalizationKeys::All.begin(), LocalizationKeys::All.end());
        keys.insert({"Free", "InactiveWindowButton"});
        for (const auto& [id, place] : balance->Places) {
            keys.insert({place.Name, place.Description});
            for (int skill = 0; skill < 4; ++skill) {
                // Built from the place id and not stored in the balance: place1 needs place1Skill0
                // to place1Skill3.
                keys.insert(id + "Skill" + std::to_string(skill));
            }
        }
        for (const auto& [id, boost] : balance->Boosts) {
            // A message is needed only when the boost books a reminder; other boosts may leave it
            // out.
            if (boost.NotifyEnd) {
                keys.insert(boost.NotificationsMessage);
            }
        }
        for (const auto& [id, step] : balance->Tutorial) {
            // Added without a condition, so each step has to name a text that the tables hold.
            keys.insert(step.Message);
        }
        for (const auto& [categoryId, category] : shop->Categories) {
            for (const auto& [itemId, item] : category.Items) {
                keys.insert({item.Name, item.Description});
            }
        }
        return keys;
    }

    static inline BalanceData* balance = nullptr;
    static inline ShopData* shop = nullptr;
};

TEST_F(ShippedAssetsTest, NinePlacesGrowingInPriceAndIncome) {
    ASSERT_EQ(balance->Places.size(), 9u);
    int index = 0;
    const PlaceBalanceData* previous = nullptr;
    for (const auto& [id, place] : balance->Places) {
        // The first entry must be place1 and the ninth place9, without gaps. With keys sorted as
        // text, a place10 would come right after place1, so this check depends on ids with one
        // digit.
        EXPECT_EQ(id, "place" + std::to_string(++index));
        EXPECT_GT(place.IncomeTime, 0) << id;
        EXPECT_GT(place.IncomeFactor, 0) << id;
        if (previous) {
            EXPECT_GT(place.Price, previous->Price) << id;
            // Compares income per unit of time, so a later place may pay less often as long as its
            // rate is higher.
            EXPECT_GT(place.IncomeAmount / place.IncomeTime, previous->IncomeAmount / previous->IncomeTime)
                << id;
        }
        // Points at the entry in the map, not at a copy, because the loop binds by reference; it
        // stays valid in the next round.
        previous = &place;
    }
    EXPECT_EQ(balance->Common.MaxGeneratorLevels.size(), 4u);
}

TEST_F(ShippedAssetsTest, BoostsAndSpeedupsNameRealPlaces) {
    const auto& genie = balance->Boosts.at("Genie");
    EXPECT_TRUE(genie.Duration);
    EXPECT_FALSE(genie.RateMultiplier.empty());
    for (const auto& [id, boost] : balance->Boosts) {
        // Goes over pointers so that one loop checks both maps without copying them.
        for (const auto* map : {&boost.RateMultiplier, &boost.TimeMultiplier}) {
            for (const auto& [place, factor] : *map) {
                EXPECT_TRUE(IsPlace(place)) << id << " names " << place;
                EXPECT_GT(factor, 0) << id;
            }
        }
        for (const auto& [place, on] : boost.Automation) {
            EXPECT_TRUE(IsPlace(place)) << id << " names " << place;
        }
        // Reads as "if NotifyEnd is set, there must be a message". The same "not A or B" form is
        // used for the conditional rules in the tests below.
        EXPECT_TRUE(!boost.NotifyEnd || !boost.NotificationsMessage.empty()) << id;
    }
    for (const char* id : {"instantIncome4h", "instantIncome24h", "instantIncome7d"}) {
        // ASSERT ends the test here with the id in its message; the at() call below would throw
        // instead.
        ASSERT_TRUE(balance->Speedups.count(id)) << id;
        for (const auto& [place, seconds] : balance->Speedups.at(id).SpeedupTime) {
            EXPECT_TRUE(IsPlace(place)) << id << " names " << place;
        }
    }
    ASSERT_TRUE(balance->Common.ResetRequirement);
    EXPECT_TRUE(IsPlace(balance->Common.ResetRequirement->PlaceTaken));
}

TEST_F(ShippedAssetsTest, TutorialIsOneChainToAFinalStep) {
    for (const char* id : {"buildPlace-1", "buildPlace-2", "openShop", "purchase-automate1"}) {
        EXPECT_TRUE(balance->Tutorial.count(id)) << id;
    }
    std::set<std::string> seen;
    std::string id = balance->Common.StartTutorialStep;
    // Follows NextStep from the starting step until it is empty. Both ASSERTs are needed to stop:
    // a missing step has no entry to read, and a loop would keep the walk running. For a to b to
    // a, the third insert finds "a" already in the set and fails.
    while (!id.empty()) {
        ASSERT_TRUE(balance->Tutorial.count(id)) << "missing step " << id;
        ASSERT_TRUE(seen.insert(id).second) << "the script loops at " << id;
        const TutorialStep& step = balance->Tutorial.at(id);
        const Trigger& done = step.Done;
        // A step without any of the three triggers could not end and would hold up the tutorial.
        EXPECT_TRUE(!done.PlaceTaken.empty() || done.CurrencyReached || !done.ButtonClicked.empty()) << id;
        EXPECT_TRUE(done.PlaceTaken.empty() || IsPlace(done.PlaceTaken)) << id;
        if (done.CurrencyReached) {
            EXPECT_EQ(done.CurrencyReached->Type, "Soft") << id;
        }
        // Holds in both directions: a final step has no successor, and a step without a successor
        // must be marked final.
        EXPECT_EQ(step.IsFinalStep, step.NextStep.empty()) << id;
        id = step.NextStep;
    }
    // The walk visits a step at most once, so equal counts mean that no step lies off the chain.
    EXPECT_EQ(seen.size(), balance->Tutorial.size()) << "steps no chain reaches";
}

TEST_F(ShippedAssetsTest, ShopItemsRewardsAndRequirementsResolve) {
    const std::set<std::string> priceTypes{"Soft", "Hard", "Prestige", "Ads"};
    for (const auto& [categoryId, category] : shop->Categories) {
        for (const auto& [itemId, item] : category.Items) {
            EXPECT_EQ(item.Id, itemId);
            // ASSERT, because the lines below read through the price.
            ASSERT_TRUE(item.Price) << itemId;
            EXPECT_TRUE(priceTypes.count(item.Price->Type)) << itemId;
            EXPECT_TRUE(item.Price->Type != "Ads" || !item.Price->ValueStr.empty())
                << itemId << " has no placement";
            EXPECT_TRUE(shop->Rewards.count(item.Reward)) << itemId << " grants " << item.Reward;
            EXPECT_TRUE(!item.Requirement || IsPlace(item.Requirement->PlaceTaken)) << itemId;
            // A daily limit has a meaning only for an item that can be bought more than once.
            EXPECT_TRUE(!item.DayLimit || item.MultiPurchase)
                << itemId << ": a day limit on a single purchase";
        }
    }
    for (const auto& [rewardId, reward] : shop->Rewards) {
        // An empty id means that the reward grants no boost; a filled one must exist in the
        // balance. Speed-ups follow the same rule.
        EXPECT_TRUE(reward.BoostId.empty() || balance->Boosts.count(reward.BoostId)) << rewardId;
        EXPECT_TRUE(reward.SpeedupId.empty() || balance->Speedups.count(reward.SpeedupId)) << rewardId;
        EXPECT_TRUE(!reward.Currency || reward.Currency->Type == "Soft" || reward.Currency->Type == "Hard")
            << rewardId;
    }
    EXPECT_TRUE(shop->Rewards.count("newGeneratorReward"));
    // at() throws when the category or item is missing, which fails the test as well.
    EXPECT_EQ(shop->Categories.at("special").Items.at("genie").Price->Type, "Ads");
    EXPECT_TRUE(shop->Categories.count("real"));
    // The tutorial's last step presses the card of this item.
    EXPECT_TRUE(shop->Categories.at("automation").Items.count("automate1"));
}

TEST_F(ShippedAssetsTest, EveryTableHoldsEveryUsedKey) {
    const std::set<std::string> used = UsedKeys();
    // Counted so that an empty directory cannot pass: the loop would then check nothing.
    int tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "localization")) {
        ++tables;
        const LocalizationTables::Terms terms = LocalizationTables::ReadFile(entry.path());
        for (const std::string& key : used) {
            EXPECT_TRUE(terms.count(key)) << entry.path().filename() << " lacks " << key;
        }
        // Values are filled in by placeholder, so a translation that drops one would show its text
        // without the number. For ShopLeftToday the second one is checked.
        EXPECT_NE(terms.at("InactiveWindowButton").find("{0}"), std::string::npos) << entry.path();
        EXPECT_NE(terms.at("ShopLeftToday").find("{1}"), std::string::npos) << entry.path();
    }
    EXPECT_GE(tables, 2);
}

}  // namespace
}  // namespace hb
