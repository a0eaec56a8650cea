#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/CommonBalanceData.h"
#include "core/ids/Id.h"
#include "core/reactive/Event.h"
#include "core/reactive/Observable.h"
#include "core/reactive/Subscription.h"
#include "services/ads/IAdsService.h"
#include "services/logic/IBoostsModule.h"
#include "services/logic/ICurrencyModule.h"
#include "services/logic/IGeneratorsModule.h"
#include "services/logic/IRequirementModule.h"
#include "services/shop/IRewardsModule.h"
#include "services/tutorial/TutorialExecutor.h"
#include "ui/IViewModel.h"
#include "ui/PlayerStateSource.h"
#include "utils/ITimeUtils.h"
#include "utils/Unsubcriber.h"

namespace hb {

class SimpleGuiManager;

/// The model of the main screen: balances and the prestige bonus, the can-reborn hint, the genie
/// boost's end, the doubled-income check, upgrade mode, the entry points the tutorial has opened
/// and the navigation to the other screens. Created once by the start-up; its collaborators must
/// outlive it.
class MainScreenModel : public IViewModel {
public:
    static constexpr const char* GenieId = "Genie";
    /// The place whose upgrade panel opens when the chosen one is not built.
    static constexpr const char* DefaultGeneratorId = "place1";
    /// The place the tap accelerator stands on.
    static constexpr const char* AcceleratorPlaceId = "place3";

    /// Which entry points of the main screen the tutorial has opened.
    struct EntryPoints {
        bool shop = false;
        bool upgrade = false;
        bool genie = false;
        bool speedup = false;  // the tap accelerator: opened once, and its place built
    };

    MainScreenModel(IGeneratorsModule& generatorModule, ICurrencyModule& currencyModule,
                    IBoostsModule& boostsModule, IRequirementModule& requirement,
                    const CommonBalanceData& commonBalance, IAdsService& ads, ITimeUtils& time,
                    SimpleGuiManager& guiManager, PlayerStateSource playerState,
                    TutorialExecutor& tutorialExecutor, IRewardsModule& rewardsModule);
    ~MainScreenModel() override;
    MainScreenModel(const MainScreenModel&) = delete;
    MainScreenModel& operator=(const MainScreenModel&) = delete;

    /// A place's cycle got shorter (re-raised from the generators module).
    Event<const PlaceId&, bool> Speedup;
    /// The tutorial finished a step or a reward was granted: the entry points may have changed.
    Event<> EntryPointsChanged;

    /// End of the running genie boost (ms stamp); none while it does not run.
    Observable<std::optional<double>>& GenieEndTime() { return _genieEndTime; }
    /// The prestige income bonus as a fraction: 1.5 is +150%.
    Observable<double>& PrestigeMul() { return _prestigeMul; }
    /// Whether the can-reborn hint is shown.
    Observable<bool>& showCanReborn() { return _showCanReborn; }
    /// Currency type -> balance.
    CurrencyObservables& Currencies() { return _currencyModule.Currencies(); }
    ITimeUtils& Time() { return _time; }

    /// The hint: the reset is allowed, no genie runs and no prestige currency is held yet.
    void CheckShowCanReborn();
    bool RebornSatisfied() const;
    /// RebornSatisfied, refreshing the hint on the way.
    bool CanReborn();
    /// The doubled-income check of the last showing is now.
    void ResetDeltaTimeFromLastShow();
    /// Opens the doubled-income dialog when the player was away longer than the balance's delay
    /// and offline income is pending. Otherwise, unless that dialog is open, drops the pending
    /// record, so that it never holds back the record of a later absence. Either way the check
    /// time becomes now.
    void TryShowDuplicateIncome();
    void UpdateGenie();
    /// Puts every generator into or out of upgrade state; entering it asks for an interstitial.
    void SetUpdrageState(bool state);

    void RebornClick();
    void PrestigeInfo();
    /// The shop on its hard-currency category.
    void ShowMoreHard();
    void ShowGenie();
    /// The shop on its summary category, then an interstitial.
    void OpenShop();

    /// The entry points by the tutorial's progress and the accelerator, in the live state; a
    /// player without a stored step is at the tutorial's first step.
    EntryPoints VisibleEntryPoints() const;
    /// The place whose upgrade panel opens: `lastChoosed` when built, else DefaultGeneratorId.
    std::string UpgradeGeneratorId(const std::string& lastChoosed) const;
    /// The icon name of the generator on the place.
    const std::string& PlaceIcon(const PlaceId& placeId) const;

private:
    void RefreshPrestigeMul();
    void OnBoostChanged(const BoostId& boostId);
    void OnBoostsReset();
    void RequestInterstitial();

    IGeneratorsModule& _generatorModule;
    ICurrencyModule& _currencyModule;
    IBoostsModule& _boostsModule;
    IRequirementModule& _requirement;
    const CommonBalanceData& _commonBalance;
    IAdsService& _ads;
    ITimeUtils& _time;
    SimpleGuiManager& _guiManager;
    PlayerStateSource _playerState;

    Observable<std::optional<double>> _genieEndTime;
    Observable<double> _prestigeMul{0.0};
    Observable<bool> _showCanReborn{false};
    std::vector<Subscription> _subscriptions;
    Unsubcriber _rewardReceived;
};

}  // namespace hb
