#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "core/data/CurrencyType.h"
#include "core/data/PlayerState.h"
#include "services/ads/DummyAdService.h"
#include "services/logic/IGameClock.h"
#include "services/logic/LogicService.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/tutorial/PlaceTakenExecutor.h"
#include "services/tutorial/TutorialExecutor.h"
#include "services/tutorial/WaitCurrencyExecutor.h"
#include "support/MemoryPreferencesStore.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb::fuzz {

/// Plays a new game on documents that passed their checks along every path their references
/// feed: the tutorial's steps met at once, each place built and upgraded with a full wallet,
/// each boost and speed-up applied, every shop item bought, one prestige reset. A reference
/// that does not hold surfaces as std::out_of_range, which is a finding; the refusals of play
/// (an empty wallet, a maximum level, an item not for sale now) are not.
class PlayThrough {
public:
    PlayThrough(const BalanceData& balance, const ShopData& shop) {
        Scheduler::Reset();
        Scheduler::Init(_time);
        DataReader::SetStore(_store, [] { return 0.0; });
        _logic = std::make_unique<LogicService>(balance, PlayerState::CreateNew(balance, 0, 0, 0), shop,
                                                _time, _ads, _speedup, _ads);
    }
    ~PlayThrough() {
        _tutorial.reset();
        _logic.reset();
        Scheduler::Reset();
        DataReader::Reset();
    }

    void Run() {
        const BalanceData& balance = _logic->Balance();
        if (!balance.Tutorial.empty()) {  // none: start-up only logs that there is no tutorial
            Expect("the tutorial", [&] { StartTutorial(balance); });
        }
        // Plain names, not structured bindings: clang 14 cannot capture those.
        for (const auto& entry : balance.Places) {
            const std::string& placeId = entry.first;
            Expect("building " + placeId, [&] {
                FillWallet();
                _logic->BuildGenerator(PlaceId(placeId), GeneratorId(placeId));
            });
            Expect("upgrading " + placeId,
                   [&] { _logic->Generators().GetGenerator(PlaceId(placeId)).Upgrade(1); });
        }
        for (const auto& entry : balance.Boosts) {
            const std::string& boostId = entry.first;
            Expect("boost " + boostId, [&] { _logic->BoostsModule().ApplyBoost(BoostId(boostId), true); });
        }
        for (const auto& entry : balance.Speedups) {
            const std::string& speedupId = entry.first;
            Expect("speed-up " + speedupId,
                   [&] { _logic->BoostsModule().ApplySpeedup(SpeedupId(speedupId)); });
        }
        for (const std::vector<ShopCategoryItem>& category : _logic->ShopModule().GetCategories()) {
            for (const ShopCategoryItem& item : category) {
                Expect("buying " + item.Id, [&] {
                    FillWallet();
                    _logic->ShopModule().Purchase(item, [] {});
                });
            }
        }
        Expect("the reset", [&] { _logic->Reborn(); });
    }

private:
    /// A still game clock for the click speed-up.
    struct StillClock : IGameClock {
        float Time() const override { return 0; }
    };

    template <class Action>
    static void Expect(const std::string& what, Action action) {
        try {
            action();
        } catch (const std::out_of_range& error) {
            Fail(what + " stopped play: " + error.what());
        } catch (const std::exception&) {
            // a refusal of play
        }
    }

    void FillWallet() {
        for (const char* type : {CurrencyType::Soft, CurrencyType::Hard, CurrencyType::Prestige}) {
            _logic->CurrencyModule().Receive(type, 1e12);
        }
    }

    void StartTutorial(const BalanceData& balance) {
        std::vector<std::unique_ptr<ITutorialStepExecutor>> executors;
        executors.push_back(std::make_unique<PlaceTakenExecutor>(_logic->Generators()));
        executors.push_back(std::make_unique<WaitCurrencyExecutor>(_logic->CurrencyModule()));
        _tutorial =
            std::make_unique<TutorialExecutor>(std::move(executors), std::make_shared<BalanceData>(balance),
                                               [this]() -> PlayerState& { return *_logic->State(); });
        _tutorial->StartTutorial();
    }

    ManualTimeUtils _time{1.7e12};
    StillClock _clock;
    TempSpeedupModule _speedup{_clock};
    DummyAdService _ads;
    testing::MemoryPreferencesStore _store;
    std::unique_ptr<LogicService> _logic;
    std::unique_ptr<TutorialExecutor> _tutorial;  // kept: its executors follow the game
};

}  // namespace hb::fuzz
