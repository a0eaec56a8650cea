/*
 * Runs the InitAds task against a service holder filled by hand and checks what it leaves there: a
 * started network and an ad service using the cooldown from the balance, or an error that names
 * the missing service. The holder and the scheduler are static, so the fixture resets both before
 * and after each test.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "initialization/ServiceHolder.h"
#include "platform/LocalAdNetwork.h"
#include "services/ads/InitAds.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

class InitAdsTest : public testing::Test {
protected:
    void SetUp() override {
        ServiceHolder::Reset();
        Scheduler::Reset();
        auto balance = std::make_shared<BalanceData>();
        balance->Ads.ShowCooldown = 45;
        ServiceHolder::Balance() = balance;
        ServiceHolder::State() = std::make_shared<PlayerState>();
        ServiceHolder::Time() = time;
        ServiceHolder::AdNetwork() = network;
        ServiceHolder::BuildSettings() =
            std::make_shared<const BuildSettings>(BuildSettings{"0a1b2c3d", "", ""});
        Scheduler::Init(*time);
    }
    void TearDown() override {
        ServiceHolder::Reset();
        Scheduler::Reset();
    }

    std::shared_ptr<ManualTimeUtils> time = std::make_shared<ManualTimeUtils>(1'000'000);
    std::shared_ptr<LocalAdNetwork> network = std::make_shared<LocalAdNetwork>();
};

TEST_F(InitAdsTest, StartsTheAdServiceWithTheBalanceCooldown) {
    InitAds task;
    bool done = false;
    task.Done().Add([&] { done = true; });
    task.Start();

    EXPECT_TRUE(done);
    EXPECT_TRUE(task.IsDone());
    ASSERT_TRUE(ServiceHolder::Ads());
    EXPECT_TRUE(network->Started());
    // A finished tutorial leaves the cooldown as the reason for the refusal; 45 s from the balance
    // less the 5000 ms passed gives the 40 s in the log.
    ServiceHolder::State()->TutorialComplete = true;
    time->Advance(5000);
    LogCapture logs;
    EXPECT_FALSE(ServiceHolder::Ads()->CanShowAd(AdType::Interstitial, "Default"));
    EXPECT_TRUE(logs.Contains("Ads on cooldown still 40s"));
}

TEST_F(InitAdsTest, NeedsTheNetworkAndTheBuildSettings) {
    const struct {
        const char* missing;
        std::function<void()> remove;
        const char* message;
    } cases[] = {
        {"network", [] { ServiceHolder::AdNetwork().reset(); },
         "[Ads] no ad network is installed in the service holder"},
        {"settings", [] { ServiceHolder::BuildSettings().reset(); },
         "[Ads] the build settings are not loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // Runs again for each row to put back the service the previous row removed; the fixture's
        // own run before the test covers only the first.
        SetUp();
        c.remove();
        InitAds task;
        try {
            task.Start();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // A failed start must not look finished, nor leave an ad service behind.
        EXPECT_FALSE(task.IsDone());
        EXPECT_FALSE(ServiceHolder::Ads());
    }
}

}  // namespace
}  // namespace hb
