#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "core/data/DataReader.h"
#include "core/log/Logger.h"
#include "initialization/InitLogicTask.h"
#include "initialization/ServiceHolder.h"
#include "localization/Localization.h"
#include "platform/BuildSettings.h"
#include "services/logic/FakeAdsService.h"
#include "services/logic/LogicService.h"
#include "services/logic/StillGameClock.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/tutorial/InputReceiver.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "statistic/AllStats.h"
#include "support/MemoryPreferencesStore.h"
#include "support/TempDir.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {

/// The start-up chain up to the logic, over real modules: a balance with places p1 (price 10)
/// and p2 (free), the reset requirement p1, and a timed boost "Double" that announces its end.
/// `Run` fills the holder as the earlier tasks do and runs the logic task; tests then run
/// their own tasks. A restart keeps the save and the data directory.
class LogicChainFixture : public ::testing::Test {
protected:
    LogicChainFixture() {
        PlaceBalanceData p1;
        p1.Price = 10;
        p1.IncomeAmount = 1;
        p1.IncomeFactor = 1;
        p1.IncomeTime = 1;
        PlaceBalanceData p2 = p1;
        p2.Price = 0;
        balance->Places["p1"] = p1;
        balance->Places["p2"] = p2;
        balance->Common.ResetRequirement = Requirement{"p1"};
        balance->Common.DefaultMaxIncome = 1e12;
        BoostBalanceData doubled;
        doubled.Duration = 3600;
        doubled.RateMultiplier = {{"p1", 2}};
        doubled.NotifyEnd = true;
        doubled.NotificationsMessage = "push_double_end";
        balance->Boosts["Double"] = doubled;
    }
    void SetUp() override {
        Reset();
        DataReader::SetStore(store, [this] { return clock->Now(); });
    }
    void TearDown() override {
        Reset();
        DataReader::Reset();
    }
    void Reset() {
        ServiceHolder::Reset();
        Scheduler::Reset();
        AllStats::Reset();
        Localization::Reset();
        InterfaceMarkersHolder::ResetInstance();
        InputReceiver::Reciever().clear();
    }

    /// A fresh run of the chain up to the logic, on the stored state when there is one.
    LogicService& Run() {
        Reset();
        ServiceHolder::Time() = clock;
        ServiceHolder::DataDir() = dataDir.Path();
        ServiceHolder::BuildSettings() = std::make_shared<const BuildSettings>(
            BuildSettings::Load(std::filesystem::path(HEARTBLOOM_ASSETS_DIR) / BuildSettings::FileName));
        ServiceHolder::Balance() = balance;
        ServiceHolder::State() = DataReader::LoadStateFormPrefs(*balance);
        auto shop = std::make_shared<ShopData>();
        shop->Rewards["newGeneratorReward"] = Reward{};
        ServiceHolder::ShopData() = shop;
        ServiceHolder::Ads() = ads;
        ServiceHolder::TempSpeedupModule() = std::make_shared<TempSpeedupModule>(gameClock);
        InitLogicTask logicTask;
        logicTask.Start();
        return *ServiceHolder::Logic();
    }
    void Build(const std::string& place) {
        ServiceHolder::Logic()->BuildGenerator(PlaceId(place), GeneratorId());
    }

    std::shared_ptr<BalanceData> balance = std::make_shared<BalanceData>();
    std::shared_ptr<ManualTimeUtils> clock = std::make_shared<ManualTimeUtils>(1'797'973'200'000);
    testing::MemoryPreferencesStore store;
    std::shared_ptr<FakeAdsService> ads = std::make_shared<FakeAdsService>();
    StillGameClock gameClock;
    testing::TempDir dataDir;
    LogCapture log;
};

}  // namespace hb
