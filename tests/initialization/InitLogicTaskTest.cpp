/*
 * Runs InitLogicTask against a hand-filled ServiceHolder and checks what it leaves there, and that
 * it throws when something it needs is absent. The task gets no arguments, so the fixture puts
 * balance, state, shop data, clock, ads and speed-up module into the holder before each test.
 * Holder, scheduler and stats are shared by the whole process, which is why they are reset before
 * they are filled.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "initialization/InitLogicTask.h"
#include "initialization/ServiceHolder.h"
#include "services/logic/FakeAdsService.h"
#include "services/logic/LogicService.h"
#include "services/logic/StillGameClock.h"
#include "services/logic/TempSpeedupModule.h"
#include "statistic/AllStats.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

class InitLogicTaskTest : public testing::Test {
protected:
    void SetUp() override {
        Scheduler::Reset();
        ServiceHolder::Reset();
        AllStats::Reset();
        auto balance = std::make_shared<BalanceData>();
        balance->Places["p1"].IncomeTime = 1;
        ServiceHolder::Balance() = balance;
        // The new state is built from the balance, so place p1 has to be in it before this call.
        ServiceHolder::State() = PlayerState::CreateNew(*balance, 0, 0, 0);
        ServiceHolder::ShopData() = std::make_shared<ShopData>();
        ServiceHolder::Time() = clock;
        ServiceHolder::Ads() = ads;
        ServiceHolder::TempSpeedupModule() = std::make_shared<TempSpeedupModule>(gameClock);
    }
    void TearDown() override {
        ServiceHolder::Reset();
        Scheduler::Reset();
    }

    std::shared_ptr<ManualTimeUtils> clock = std::make_shared<ManualTimeUtils>(5'000);
    std::shared_ptr<FakeAdsService> ads = std::make_shared<FakeAdsService>();
    // TearDown empties the holder before the fixture's members are destroyed, so a module that
    // refers to this clock does not outlive it through the holder.
    StillGameClock gameClock;
};

TEST_F(InitLogicTaskTest, PublishesTheLogicBoundToTheLoadedState) {
    InitLogicTask task;
    int done = 0;
    task.Done().Add([&] { ++done; });
    task.Start();

    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(ServiceHolder::Logic());
    EXPECT_EQ(ServiceHolder::Logic()->State(), ServiceHolder::State());
    EXPECT_EQ(ads->subscribed, &ServiceHolder::Logic()->BoostsModule());
    EXPECT_EQ(Scheduler::Now(), 5'000);  // the scheduler runs on the holder's clock
    EXPECT_FALSE(Scheduler::Started());  // that waits for the end of the chain
}

TEST_F(InitLogicTaskTest, FailsClearlyWithoutItsPrerequisites) {
    // The module is absent in both attempts, the ads service only in the second. The same task
    // object is started twice, and neither throw may leave it done or a logic published.
    ServiceHolder::TempSpeedupModule().reset();
    InitLogicTask task;
    EXPECT_THROW(task.Start(), std::logic_error);
    ServiceHolder::Ads().reset();
    EXPECT_THROW(task.Start(), std::logic_error);
    EXPECT_FALSE(task.IsDone());
    EXPECT_FALSE(ServiceHolder::Logic());
}

}  // namespace
}  // namespace hb
