/*
 * Checks that the wallet keeps its observable balances and the bound PlayerState in step through
 * receipts, spends, failures and a change of state, and that requirements follow the built flag of
 * a place. The fixture binds a fresh wallet to a fresh state, so each test starts from zero
 * balances. Balance reads the observable side, while the tests read the saved side through
 * `state`.
 */
#include <cmath>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/logic/CurrencyModule.h"
#include "services/logic/RequirementModule.h"

namespace hb {
namespace {

class CurrencyModuleTest : public testing::Test {
protected:
    CurrencyModuleTest() { wallet.Init(state); }

    double Balance(const char* type) { return wallet.Currencies().at(type).Value(); }

    std::shared_ptr<PlayerState> state = std::make_shared<PlayerState>();
    CurrencyModule wallet{1e15};
};

}  // namespace

TEST_F(CurrencyModuleTest, ReceiveAddsToBalanceAndTotalSpendOnlyToBalance) {
    wallet.Receive("Soft", 100);
    wallet.Spend("Soft", 40);
    EXPECT_EQ(Balance("Soft"), 60);
    EXPECT_EQ((*state->Currency.Currencies)["Soft"], 60);
    EXPECT_EQ(state->Currency.TotalEarned["Soft"], 100);
    wallet.Spend("Soft", 60);  // the whole balance
    EXPECT_EQ(Balance("Soft"), 0);
}

// 1e15 is a replacement and not a cap: the first 1e308 is accepted, and only the second, whose sum
// of 2e308 exceeds a double, turns the balance and the total into 1e15.
TEST_F(CurrencyModuleTest, AReceiptThatWouldOverflowLeavesTheOverflowAmount) {
    wallet.Receive("Prestige", 1e308);
    wallet.Receive("Prestige", 1e308);
    EXPECT_EQ(Balance("Prestige"), 1e15);
    EXPECT_EQ(state->Currency.TotalEarned["Prestige"], 1e15);
    // NaN is no finite sum either, so it ends in the same replacement instead of spreading into
    // later balances.
    wallet.Receive("Soft", std::nan(""));
    EXPECT_EQ(Balance("Soft"), 1e15);
}

TEST_F(CurrencyModuleTest, OverspendFailsWithItsMessageAndChangesNothing) {
    wallet.Receive("Soft", 100);
    try {
        wallet.Spend("Soft", 100.01);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Try to spend (100.01) of Soft! It's more then you have 100'");
    }
    EXPECT_EQ(Balance("Soft"), 100);
    EXPECT_EQ((*state->Currency.Currencies)["Soft"], 100);
}

TEST_F(CurrencyModuleTest, OnlyTheThreeStoredTypesReachTheWallet) {
    const auto unknownType = testing::ThrowsMessage<std::out_of_range>(
        testing::StrEq("unknown currency type 'Ads' (parameter 'type')"));
    EXPECT_THAT([&] { wallet.Receive("Ads", 1); }, unknownType);
    EXPECT_THAT([&] { wallet.Spend("Ads", 1); }, unknownType);
    // CanSpend answers true for a type the wallet does not store, although Spend throws for it, so
    // its answer alone does not mean Spend will succeed.
    EXPECT_TRUE(wallet.CanSpend("Ads", 5));
    EXPECT_FALSE(state->Currency.Currencies->contains("Ads"));
    EXPECT_FALSE(state->Currency.TotalEarned.contains("Ads"));
}

TEST_F(CurrencyModuleTest, ObservablesKeepTheirSubscribersAcrossRebinding) {
    std::vector<double> seen;
    Subscription subscription =
        wallet.Currencies().at("Prestige").Subscribe([&](const double& v) { seen.push_back(v); });
    auto next = std::make_shared<PlayerState>();
    (*next->Currency.Currencies)["Prestige"] = 257;
    // Subscribing delivered the current 0 at once; binding the new state then publishes its 257
    // through the same observable, and the receipt of 3 makes 260.
    wallet.Init(next);
    wallet.Receive("Prestige", 3);
    EXPECT_EQ(seen, (std::vector<double>{0, 257, 260}));
    EXPECT_EQ((*next->Currency.Currencies)["Prestige"], 260);
}

TEST(RequirementModule, NeedsTheNamedPlaceBuilt) {
    auto state = std::make_shared<PlayerState>();
    state->Generators.emplace("p1", GeneratorData{});
    RequirementModule requirements;
    requirements.Init(state);
    EXPECT_TRUE(requirements.IsSatisfied(std::nullopt));
    EXPECT_TRUE(requirements.IsSatisfied(Requirement{""}));
    EXPECT_FALSE(requirements.IsSatisfied(Requirement{"p1"}));
    // The module reads the bound state at each call, so changing the record is enough and no
    // second Init is needed.
    state->Generators.at("p1").IsActive = true;
    EXPECT_TRUE(requirements.IsSatisfied(Requirement{"p1"}));
    EXPECT_THROW(requirements.IsSatisfied(Requirement{"nowhere"}), std::out_of_range);
}

}  // namespace hb
