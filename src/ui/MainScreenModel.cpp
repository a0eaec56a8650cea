/*
 * Turns changes in the logic modules into values and events for the main screen, and its clicks
 * into screen changes. The constructor subscribes to the prestige balance, the boosts, the
 * generators, the tutorial and the rewards. The handlers recompute the prestige bonus, the reborn
 * hint and the genie's end into observables, or re-raise the change as an event. Entry points and
 * the away check are worked out on request from the live player state, which is fetched anew
 * through _playerState on each call.
 */
#include "ui/MainScreenModel.h"

#include <string>

#include "core/data/CurrencyType.h"
#include "core/log/Logger.h"
#include "core/text/DoubleText.h"
#include "services/logic/Calculator.h"
#include "ui/DuplicateIncomeModel.h"
#include "ui/GenieDialogModel.h"
#include "ui/PrestigeInfoModel.h"
#include "ui/RebornScreenModel.h"
#include "ui/ShopScreenModel.h"
#include "ui/SimpleGuiManager.h"

namespace hb {
namespace {

constexpr const char* InterstitialPlacement = "Default";

const char* BoolText(bool value) { return value ? "true" : "false"; }

}  // namespace

MainScreenModel::MainScreenModel(IGeneratorsModule& generatorModule, ICurrencyModule& currencyModule,
                                 IBoostsModule& boostsModule, IRequirementModule& requirement,
                                 const CommonBalanceData& commonBalance, IAdsService& ads, ITimeUtils& time,
                                 SimpleGuiManager& guiManager, PlayerStateSource playerState,
                                 TutorialExecutor& tutorialExecutor, IRewardsModule& rewardsModule)
    : _generatorModule(generatorModule),
      _currencyModule(currencyModule),
      _boostsModule(boostsModule),
      _requirement(requirement),
      _commonBalance(commonBalance),
      _ads(ads),
      _time(time),
      _guiManager(guiManager),
      _playerState(std::move(playerState)),
      _rewardReceived(rewardsModule.SubscribeReceivedReward([this] { EntryPointsChanged.Invoke(); })) {
    // The bonus depends on both the held prestige currency and the boosts, so this handler and the
    // boost handlers below all end in RefreshPrestigeMul.
    _subscriptions.push_back(
        Currencies().at(CurrencyType::Prestige).Subscribe([this](const double&) { RefreshPrestigeMul(); }));
    _subscriptions.push_back(_generatorModule.Speedup.Subscribe(
        [this](const PlaceId& placeId, bool fromUpgrade) { Speedup.Invoke(placeId, fromUpgrade); }));
    // The optional number sent with the event is ignored: UpdateGenie reads the end time from the
    // module instead, so applying, removing and resetting share one path.
    _subscriptions.push_back(_boostsModule.BoostApplyed.Subscribe(
        [this](const BoostId& boostId, std::optional<double>) { OnBoostChanged(boostId); }));
    _subscriptions.push_back(
        _boostsModule.BoostRemoved.Subscribe([this](const BoostId& boostId) { OnBoostChanged(boostId); }));
    _subscriptions.push_back(_boostsModule.OnReset.Subscribe([this] { OnBoostsReset(); }));
    _subscriptions.push_back(tutorialExecutor.StepDone.Subscribe([this] { EntryPointsChanged.Invoke(); }));
    // Picks up a genie that was already running when the model was built, for which no boost event
    // may follow.
    UpdateGenie();
}

// The reward handler captures `this`, so it is detached here; a reward granted later would
// otherwise call into a destroyed model.
MainScreenModel::~MainScreenModel() { _rewardReceived.Dispose(); }

// Reads the balance itself instead of taking the subscription's value, so that boost handlers,
// which have no balance at hand, can call it too.
void MainScreenModel::RefreshPrestigeMul() {
    const double prestige = Currencies().at(CurrencyType::Prestige).Value();
    _prestigeMul.Set(
        Calculator::GetPrestigeMul(prestige, _commonBalance.PresigeFactor, _boostsModule.PrestigeMul()));
}

// A boost may carry a prestige bonus and ends or starts the genie.
void MainScreenModel::OnBoostChanged(const BoostId& boostId) {
    RefreshPrestigeMul();
    CheckShowCanReborn();
    if (boostId.Value() == GenieId) {
        UpdateGenie();
    }
}

// The prestige reset drops every boost without removing them one by one.
void MainScreenModel::OnBoostsReset() {
    RefreshPrestigeMul();
    CheckShowCanReborn();
    UpdateGenie();
}

bool MainScreenModel::RebornSatisfied() const {
    return _requirement.IsSatisfied(_commonBalance.ResetRequirement);
}

// The hint starts as false and is recomputed only here, on boost changes and on request. With the
// requirement met, no genie and 0 prestige it becomes true; with 1 prestige held it becomes false,
// although CanReborn still returns true.
void MainScreenModel::CheckShowCanReborn() {
    const bool noPrestigeYet = Currencies().at(CurrencyType::Prestige).Value() == 0;
    _showCanReborn.Set(RebornSatisfied() && !_boostsModule.GenieActive() && noPrestigeYet);
}

// The result rests on the requirement alone: a running genie or held prestige hides the hint but
// does not change what is returned.
bool MainScreenModel::CanReborn() {
    CheckShowCanReborn();
    return RebornSatisfied();
}

void MainScreenModel::ResetDeltaTimeFromLastShow() { _playerState().LastIngameTime = _time.Now(); }

void MainScreenModel::TryShowDuplicateIncome() {
    const double delta = _time.Now() - _playerState().LastIngameTime;
    const double simulated = _generatorModule.Simulated().Value();
    // `delta` is in milliseconds and the balance's delay in seconds. With a delay of 300 the limit
    // is 300000: an absence of 600000 ms (10 minutes) counts as long, one of exactly 300000 does
    // not.
    const bool longAway = delta > _commonBalance.DelayBeforeDuplicateIncome * 1000;
    const bool incomePending = simulated > 0;
    Logger::Info("Delta MINUTES from last ingame time: " + DoubleText(delta / 60'000));
    Logger::Info(std::string("Check! ") + BoolText(longAway) + " " + BoolText(incomePending) + " " +
                 DoubleText(simulated));
    if (longAway && incomePending) {
        Logger::Info("Delta more! " + DoubleText(delta));
        _guiManager.Show<DuplicateIncomeModel>(true);
    } else if (!_guiManager.IsShown<DuplicateIncomeModel>()) {
        // An open dialog still offers its record (a rewarded video makes the app lose focus).
        _generatorModule.ClearSimulated();
    }
    // Overwrites the stamp that `delta` was computed from, so it has to come after that read. The
    // next absence is then measured from this check, whichever branch ran.
    ResetDeltaTimeFromLastShow();
}

void MainScreenModel::UpdateGenie() { _genieEndTime.Set(_boostsModule.GetEndTime(BoostId(GenieId))); }

void MainScreenModel::SetUpdrageState(bool state) {
    if (state) {
        RequestInterstitial();
    }
    _generatorModule.SetUpgradeState(state);
}

void MainScreenModel::RebornClick() { _guiManager.Show<RebornScreenModel>(true); }

void MainScreenModel::PrestigeInfo() { _guiManager.Show<PrestigeInfoModel>(true); }

void MainScreenModel::ShowGenie() { _guiManager.Show<GenieDialogModel>(true); }

void MainScreenModel::ShowMoreHard() {
    // The category is set before the screen is shown, so the shop opens on a list already rebuilt.
    // Without a registered shop model only this step is skipped.
    if (ShopScreenModel* shop = _guiManager.Get<ShopScreenModel>()) {
        shop->SetCategory(CategoryId(ShopScreenModel::HardCategory));
    }
    _guiManager.Show<ShopScreenModel>(false);
}

void MainScreenModel::OpenShop() {
    if (ShopScreenModel* shop = _guiManager.Get<ShopScreenModel>()) {
        shop->SetCategory(CategoryId(ShopScreenModel::SummaryCategory));
    }
    _guiManager.Show<ShopScreenModel>(false);
    RequestInterstitial();
}

// The null last argument means the model hears nothing of the ad's outcome; callers carry on
// regardless of it.
void MainScreenModel::RequestInterstitial() {
    _ads.Show(AdType::Interstitial, InterstitialPlacement, nullptr);
}

MainScreenModel::EntryPoints MainScreenModel::VisibleEntryPoints() const {
    // A missing step and a stored empty string are treated alike: both fall back to
    // StartTutorialStep. The optional is dereferenced only when it holds a non-empty step.
    const PlayerState& state = _playerState();
    // A new player has no step stored yet: the tutorial begins at its first.
    const std::string step =
        state.TutorialStep.value_or("").empty() ? _commonBalance.StartTutorialStep : *state.TutorialStep;
    const bool complete = state.TutorialComplete;
    EntryPoints entries;
    // With the tutorial unfinished, "openShop" opens the shop and the upgrades but not the genie,
    // while "buildPlace-1" opens none of the three. Any step other than the two build steps allows
    // upgrades.
    entries.shop = complete || step == "openShop" || step == "purchase-automate1";
    entries.upgrade = complete || (step != "buildPlace-1" && step != "buildPlace-2");
    entries.genie = complete;
    // A prestige reset keeps the accelerator open but leaves its place to be built again.
    const auto accelerator = state.Generators.find(AcceleratorPlaceId);
    // Independent of tutorial completion. The lookup is tested before the record is read, since
    // the place may have no record at all.
    entries.speedup =
        state.AcceleratorOpened && accelerator != state.Generators.end() && accelerator->second.IsActive;
    return entries;
}

// An unknown id and a place that is not active both give the default: "place7" with IsActive false
// returns "place1". The default itself is not checked for being built.
std::string MainScreenModel::UpgradeGeneratorId(const std::string& lastChoosed) const {
    const PlayerState& state = _playerState();
    const auto record = state.Generators.find(lastChoosed);
    return record != state.Generators.end() && record->second.IsActive ? lastChoosed : DefaultGeneratorId;
}

const std::string& MainScreenModel::PlaceIcon(const PlaceId& placeId) const {
    return _generatorModule.GetGenerator(placeId).Icon();
}

}  // namespace hb
