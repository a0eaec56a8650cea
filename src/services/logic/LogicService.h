#pragma once

#include <memory>
#include <string>

#include "core/data/BalanceData.h"
#include "core/data/PlayerState.h"
#include "core/data/ShopData.h"
#include "core/reactive/Observable.h"
#include "core/reactive/Subscription.h"
#include "services/logic/BoostsModule.h"
#include "services/logic/CurrencyModule.h"
#include "services/logic/GeneratorsModule.h"
#include "services/logic/RequirementModule.h"
#include "services/shop/RewardsModule.h"
#include "services/shop/ShopModule.h"
#include "utils/ITimeUtils.h"
#include "utils/Scheduler.h"
#include "utils/Unsubcriber.h"

namespace hb {

class IAdsService;
class TempSpeedupModule;

/// The facade of the game logic: builds every logic module once, binds them to the player
/// state, runs the offline catch-up, saves, and owns the prestige reset. Created once per run
/// by the start-up chain; the balance, shop data, clock, ad services and click speed-up must
/// outlive it, and the scheduler must have its clock.
///
/// The state is saved after every purchase, reward and build, every `AutosaveIntervalMs` of
/// play and at every prestige reset; each save is one transaction of the preferences store.
/// A save that fails (a full disk) is logged once per streak of failures and play goes on; the
/// next save tries again.
class LogicService {
public:
    static constexpr double AutosaveIntervalMs = 30'000;

    /// `ads` serves the shop's ad-priced items; `adService` follows the boosts and reads the
    /// live state through this service until it is destroyed (start-up passes the same service
    /// for both).
    LogicService(const BalanceData& balance, std::shared_ptr<PlayerState> state, const hb::ShopData& shopData,
                 ITimeUtils& timeUtils, IAdsService& ads, TempSpeedupModule& tempSpeedupModule,
                 IAdsService& adService);
    ~LogicService();
    LogicService(const LogicService&) = delete;
    LogicService& operator=(const LogicService&) = delete;

    ICurrencyModule& CurrencyModule() { return *_currency; }
    IRewardsModule& RewardsModule() { return *_rewards; }
    IShopModule& ShopModule() { return *_shop; }
    IBoostsModule& BoostsModule() { return *_boosts; }
    IGeneratorsModule& Generators() { return *_generators; }
    IRequirementModule& Requirements() { return *_requirements; }

    /// The live player state; replaced by every prestige reset. Read it here rather than keep
    /// the state of start-up.
    const std::shared_ptr<PlayerState>& State() const { return _state; }
    const BalanceData& Balance() const { return _balance; }
    const hb::ShopData& Shop() const { return _shopData; }
    /// Prestige currency paid by the latest reset of this run; 0 before the first.
    Observable<double>& LastPrestige() { return _lastPrestige; }

    /// Binds every module to `state`, removes the boosts that ended meanwhile after simulating
    /// up to each end, simulates up to now and starts production.
    void SetState(std::shared_ptr<PlayerState> state);
    void Save();
    /// Why the latest save failed; empty once a save succeeds.
    const std::string& SaveFailure() const { return _saveFailure; }
    /// `generatorId` is not read: a place has one kind of generator. Throws
    /// std::invalid_argument "Place {0} already taken" for a built place.
    void BuildGenerator(const PlaceId& placeId, const GeneratorId& generatorId);
    /// The prestige reset; does nothing unless `CanReborn`.
    void Reborn();
    double PlacePrize(const PlaceId& placeId) const;
    bool CanReborn() const;

private:
    /// Saves on the next scheduler pass, once the current call (a build) has finished.
    void SaveSoon();
    void ScheduleAutosave();
    /// Every generator that gets built saves the state.
    void FollowBuilds();

    const BalanceData& _balance;
    const hb::ShopData& _shopData;
    ITimeUtils& _timeUtils;
    IAdsService& _adService;
    std::shared_ptr<PlayerState> _state;
    Observable<double> _lastPrestige{0.0};

    // Declared in construction order: later modules hold references to earlier ones.
    std::unique_ptr<hb::RequirementModule> _requirements;
    std::unique_ptr<hb::CurrencyModule> _currency;
    std::unique_ptr<hb::BoostsModule> _boosts;
    std::unique_ptr<hb::RewardsModule> _rewards;
    std::unique_ptr<hb::ShopModule> _shop;
    std::unique_ptr<GeneratorsModule> _generators;

    bool _binding = false;  // inside SetState: loading records is no build
    std::string _saveFailure;
    ScheduleHandle _pendingSave;
    ScheduleHandle _autosave;
    std::unique_ptr<Unsubcriber> _rewardSaves;
    std::vector<Subscription> _subscriptions;
};

}  // namespace hb
