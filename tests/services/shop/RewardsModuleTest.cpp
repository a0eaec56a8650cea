/*
 * Grants shop rewards through the real rewards module and checks their effects against a fake
 * wallet and recording boosts. Each test fills the shop data, asks for a reward by id and compares
 * one call log, which holds wallet, boost and subscriber entries in the order they happened. The
 * fixture binds the module to a player state and subscribes to its announcement before each test.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "services/shop/RewardsModule.h"
#include "services/shop/ShopFakes.h"

namespace hb {
namespace {

class RewardsModuleTest : public testing::Test {
protected:
    void SetUp() override {
        module.Init(state);
        received = module.SubscribeReceivedReward([this] { log.push_back("received"); });
    }
    void TearDown() override { received.Dispose(); }

    /// Adds a reward paying `amount` of `type`.
    Reward& AddReward(const std::string& id, const std::string& type, double amount) {
        Reward& reward = shop.Rewards[id];
        reward.Currency = Currency{type, amount, ""};
        return reward;
    }

    // Members are built from top to bottom, so the log and shop data exist before the fakes and
    // the module that take them.
    CallLog log;
    ShopData shop;
    FakeWallet wallet{log};
    RecordingBoosts boosts{log};
    std::shared_ptr<PlayerState> state = std::make_shared<PlayerState>();
    RewardsModule module{shop, wallet, boosts};
    Unsubcriber received{nullptr};
};

TEST_F(RewardsModuleTest, GrantsEveryPartThenAnnouncesOnce) {
    Reward& pack = AddReward("pack", "Hard", 25);
    pack.BoostId = "x2";
    pack.SpeedupId = "skip1h";
    pack.DisableAds = true;
    module.RecieveRewrad("pack");

    EXPECT_EQ(log, (CallLog{"receive Hard", "boost x2 written", "speedup skip1h", "received"}));
    EXPECT_EQ(wallet.Balance("Hard"), 25);
    EXPECT_TRUE(state->AdsDisabled);
}

TEST_F(RewardsModuleTest, BadRewardAppliesNothing) {
    Reward& flowers = AddReward("flowers", "Prestige", 5);
    flowers.BoostId = "x2";
    flowers.DisableAds = true;
    // Hard can be granted, so only the unknown id can make this reward fail.
    AddReward("lostBoost", "Hard", 5).BoostId = "gone";
    AddReward("lostSpeedup", "Hard", 5).SpeedupId = "gone";
    boosts.unknownIds = {"gone"};
    const struct {
        const char* id;
        const char* message;
    } cases[] = {
        {"flowers", "Reward \"flowers\" pays currency \"Prestige\"; only Soft and Hard can be granted"},
        {"missing", "Unknown reward \"missing\""},
        {"lostBoost", "Reward \"lostBoost\" grants the unknown boost \"gone\""},
        {"lostSpeedup", "Reward \"lostSpeedup\" grants the unknown speed-up \"gone\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        try {
            module.RecieveRewrad(c.id);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // The last two rewards would pay 5 Hard, so an empty log shows that ids are checked before the
    // wallet is touched.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(state->AdsDisabled);
}

TEST_F(RewardsModuleTest, DisposedSubscriberHearsNoMore) {
    AddReward("soft", "Soft", 10);
    // TearDown disposes the same subscription again, so a second Dispose has to be harmless.
    received.Dispose();
    module.RecieveRewrad("soft");
    EXPECT_EQ(log, (CallLog{"receive Soft"}));
}

}  // namespace
}  // namespace hb
