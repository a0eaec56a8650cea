/*
 * Runs the game's start-up chain over the real assets and checks what the pause and focus
 * callbacks do to the saved state. The fixture first fills the static service holder with a manual
 * clock, an in-memory preferences store, a temporary data folder and local platform pieces,
 * because the chain builds the remaining services on top of them. Each test then initialises,
 * triggers a callback and compares the store with the live game state.
 */
#include <memory>

#include <gtest/gtest.h>

#include "core/data/DataReader.h"
#include "initialization/Initializator.h"
#include "initialization/ServiceHolder.h"
#include "platform/BuildSettings.h"
#include "platform/LocalAdNetwork.h"
#include "platform/TextResources.h"
#include "services/logic/LogicService.h"
#include "services/logic/StillGameClock.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/tutorial/InputReceiver.h"
#include "support/MemoryPreferencesStore.h"
#include "support/TempDir.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

// The game's own chain over the shipped assets, with the platform pieces a composition root sets.
class GameStartTest : public ::testing::Test {
protected:
    // The holder and the scheduler are static, so both are cleared before the pieces are set;
    // resetting afterwards would drop them again.
    void SetUp() override {
        ServiceHolder::Reset();
        Scheduler::Reset();
        ServiceHolder::Time() = clock;
        ServiceHolder::Preferences() = store;
        ServiceHolder::Resources() = std::make_shared<TextResources>(HEARTBLOOM_ASSETS_DIR);
        ServiceHolder::DataDir() = dir.Path();
        ServiceHolder::BuildSettings() = std::make_shared<BuildSettings>(
            BuildSettings::Load(std::filesystem::path(HEARTBLOOM_ASSETS_DIR) / BuildSettings::FileName));
        ServiceHolder::AdNetwork() = std::make_shared<LocalAdNetwork>();
        ServiceHolder::TempSpeedupModule() = std::make_shared<TempSpeedupModule>(gameClock);
    }
    // Clears the static state the chain has filled, so that the next test in the process starts
    // without it.
    void TearDown() override {
        ServiceHolder::Reset();
        Scheduler::Reset();
        DataReader::Reset();
        InputReceiver::Reciever().clear();  // the tutorial's first step blocks input
    }

    testing::TempDir dir;
    // Time moves only when a test advances it. The tests keep this pointer and the store's to
    // control and inspect what the services use.
    std::shared_ptr<ManualTimeUtils> clock = std::make_shared<ManualTimeUtils>(1'700'000'000'000);
    std::shared_ptr<testing::MemoryPreferencesStore> store =
        std::make_shared<testing::MemoryPreferencesStore>();
    StillGameClock gameClock;
};

TEST_F(GameStartTest, TheChainBuildsEveryServiceThenPauseSaves) {
    Initializator initializator;
    initializator.InitializeNow();
    // Initialisation must be complete at this point, since the checks below use the services it
    // creates.
    ASSERT_TRUE(initializator.Initialized());
    EXPECT_TRUE(Scheduler::Started());
    EXPECT_TRUE(ServiceHolder::Balance() && ServiceHolder::State() && ServiceHolder::ShopData());
    EXPECT_TRUE(ServiceHolder::Ads() && ServiceHolder::Logic() && ServiceHolder::Notifications() &&
                ServiceHolder::Tutorial());

    initializator.OnApplicationPause(false);
    EXPECT_FALSE(store->Has(DataReader::STATE_KEY)) << "resuming saves nothing";
    initializator.OnApplicationPause(true);
    ASSERT_TRUE(store->Has(DataReader::STATE_KEY));
    // The saved text must equal the live state serialised now, which shows that pausing wrote the
    // current state.
    EXPECT_EQ(store->Get(DataReader::STATE_KEY), DataReader::GetData(*ServiceHolder::Logic()->State()));
}

TEST_F(GameStartTest, RegainingFocusCatchesUpLosingItSaves) {
    Initializator initializator;
    initializator.InitializeNow();
    LogicService& logic = *ServiceHolder::Logic();
    // Takes whichever place comes first in the balance data, so the test does not depend on a
    // particular id; the generator is built with the same value as its place.
    const PlaceId first(logic.Balance().Places.begin()->first);
    logic.BuildGenerator(first, GeneratorId(first.Value()));
    IGenerator& generator = logic.Generators().GetGenerator(first);
    // An inactive generator would make the checks on its stored amount meaningless.
    ASSERT_TRUE(generator.IsActive().Value());

    // No frame runs while away: only the focus callback can pay the finished cycle.
    clock->Advance(generator.GetProduceTime() * 3);
    // Three production times have passed on the clock, yet moving the clock alone pays nothing.
    EXPECT_EQ(generator.Stored().Value(), 0);
    initializator.OnApplicationFocus(true);
    EXPECT_GT(generator.Stored().Value(), 0);

    // Losing focus comes after the catch-up, so the saved state includes what the generator has
    // just stored.
    initializator.OnApplicationFocus(false);
    EXPECT_EQ(store->Get(DataReader::STATE_KEY), DataReader::GetData(*logic.State()));
}

}  // namespace
}  // namespace hb
