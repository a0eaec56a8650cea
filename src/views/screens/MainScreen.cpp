/*
 * Connects the main screen's buttons, balances and prestige gauge to its model, and switches
 * between the normal and the upgrade panel. Init makes the subscriptions; later changes arrive
 * through them, through Update, or through Show and the return from the background. Upgrade mode
 * lives in _upgradeState, and UpdateUpdateView passes it to the panels and the model. Places
 * register callbacks by id, and CallUpgrade runs the one for the chosen place, which is how
 * entering the mode opens an upgrade panel.
 */
#include "views/screens/MainScreen.h"

#include <utility>

#include "core/data/CurrencyType.h"
#include "core/log/Logger.h"
#include "core/text/Formatter.h"
#include "engine/anim/LoopType.h"
#include "engine/core/Engine.h"
#include "localization/Localization.h"
#include "localization/LocalizationKeys.h"

namespace hb {
namespace {

void SetActive(engine::SceneObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

void MainScreen::SetParts(const Parts& parts) {
    _parts = parts;
    if (_parts.prestigeHand != nullptr) {
        // Noted before any bounce moves the hand, because ShowCanReborn returns it here each time.
        _handRest = _parts.prestigeHand->LocalPosition();
    }
}

void MainScreen::SetSpeedupEntry(engine::SceneObject& speedupPanel) {
    _speedupGO = speedupPanel;
    // Works before or after Init: without a model the entry is only stored, and Init brings its
    // visibility up to date.
    if (_model != nullptr) {
        ActualizeVisibleElements();
    }
}

// Puts the view in the plain genie button's place. It must run after SetParts, which overwrites
// _parts, and before Init, which starts the view and connects whichever button is left.
void MainScreen::UseGenieView(GenieView& genie) {
    _parts.genieView = &genie;
    if (_parts.genieButton == nullptr || _parts.openGenie == nullptr) {
        return;
    }
    engine::SceneObject& button = _parts.genieButton->Object();
    engine::SceneObject& view = genie.Object();
    view.SetParent(_parts.openGenie);
    view.Layout().SetAnchors(button.Layout().AnchorMin(), button.Layout().AnchorMax());
    view.Layout().SetAnchoredPosition(button.Layout().AnchoredPosition());
    button.SetActive(false);
    // Makes Connect in Init skip the hidden button.
    _parts.genieButton = nullptr;
}

// Falls back from the "Icon" child to the whole balance view, then to the screen itself, so
// callers get an object in every case.
engine::SceneObject& MainScreen::SoftBalanceIcon() {
    if (_parts.softCurrency != nullptr) {
        if (engine::SceneObject* icon = _parts.softCurrency->Object().FindChild("Icon")) {
            return *icon;
        }
        return _parts.softCurrency->Object();
    }
    return Object();
}

void MainScreen::Init(IViewModelProvider& viewModelProvider) {
    _model = viewModelProvider.Get<MainScreenModel>();
    if (_model == nullptr) {
        Logger::Error("[Gui] MainScreen has no MainScreenModel");
        return;
    }
    // Drops the links of an earlier Init, which would otherwise make each click count twice.
    _subscriptions.clear();
    if (engine::Text* label = _parts.prestigeMul) {
        _subscriptions.push_back(_model->PrestigeMul().Subscribe(
            [label](const double& value) { label->SetText(Formatter::FormatBonusPercents(value)); }));
    }
    const std::pair<const char*, CurrencyView*> balances[] = {
        {CurrencyType::Soft, _parts.softCurrency},
        {CurrencyType::Hard, _parts.hardCurrency},
        {CurrencyType::Prestige, _parts.prestigeCurrency}};
    for (const auto& [type, view] : balances) {
        if (view != nullptr) {
            _subscriptions.push_back(_model->Currencies().at(type).Subscribe(
                [view](const double& amount) { view->SetData(amount); }));
        }
    }
    Connect(_parts.upgradeButton, [this] { UpgradeClicked(); });
    Connect(_parts.cancelUpgradeButton, [this] { UpgradeClicked(); });
    // Set directly instead of through UpdateUpdateView, which would also write the mode to the
    // model and could open a place's panel.
    SetActive(_parts.normalPanel, !_upgradeState);
    SetActive(_parts.upgradePanel, _upgradeState);
    _subscriptions.push_back(_model->Speedup.Subscribe([this](const PlaceId& placeId, bool fromUpgrade) {
        // Only a speedup that came from an upgrade is announced.
        if (fromUpgrade && _parts.notifications != nullptr) {
            _parts.notifications->SpeedupNotify(
                _model->PlaceIcon(placeId),
                Localization::GetValue(LocalizationKeys::MainSpeedupNotification));
        }
    }));
    Connect(_parts.shopButton, [this] { _model->OpenShop(); });
    Connect(_parts.genieButton, [this] { _model->ShowGenie(); });
    if (GenieView* genie = _parts.genieView) {
        genie->Init(_model->GenieEndTime(), _model->Time(), [this] { _model->ShowGenie(); });
    }
    Connect(_parts.rebornButton, [this] { _model->RebornClick(); });
    Connect(_parts.prestigeInfoButton, [this] { _model->PrestigeInfo(); });
    Connect(_parts.moreHardButton, [this] { _model->ShowMoreHard(); });
    if (engine::Animator* animator = _parts.prestigeAnimator) {
        _subscriptions.push_back(_model->PrestigeMul().Subscribe([animator](const double& value) {
            animator->SetFloat(PercentageParameter, static_cast<float>(value));
        }));
    }
    _subscriptions.push_back(
        _model->showCanReborn().Subscribe([this](const bool& show) { ShowCanReborn(show); }));
    StartControlShowHideElements();
}

void MainScreen::Connect(engine::Button* button, std::function<void()> onClick) {
    if (button != nullptr) {
        _subscriptions.push_back(button->OnClick().Subscribe(std::move(onClick)));
    }
}

void MainScreen::Show() {
    BaseSceneScreen::Show();
    if (_model == nullptr) {
        return;
    }
    ActualizeVisibleElements();  // the tutorial may have moved on while another screen showed
    _model->TryShowDuplicateIncome();
    _model->UpdateGenie();
}

void MainScreen::Update(float /*dtSec*/) {
    engine::Animator* animator = _parts.prestigeAnimator;
    if (_model == nullptr || animator == nullptr) {
        return;
    }
    animator->SetFloat(PercentageParameter, static_cast<float>(_model->PrestigeMul().Value()));
    animator->SetBool(RequirementSatisfiedParameter, _model->CanReborn());
}

// On the way back only: the moment the game left is kept as it saves.
void MainScreen::OnApplicationFocus(bool hasFocus) {
    if (_model == nullptr || !hasFocus) {
        return;
    }
    // After the start-up behaviour's catch-up of this frame, which fills the offline record.
    Object().StartRoutine(TryShowDuplicateIncomeNextFrame());
}

void MainScreen::OnApplicationPause(bool paused) {
    // The flag reads the other way round from focus: false means the game is back.
    if (_model == nullptr || paused) {
        return;
    }
    Object().StartRoutine(TryShowDuplicateIncomeNextFrame());
}

engine::Routine MainScreen::TryShowDuplicateIncomeNextFrame() {
    // Callers check _model before starting this routine; it does not check again after the wait.
    co_await engine::WaitFrame{};
    _model->TryShowDuplicateIncome();
}

void MainScreen::RegisterHowCallUpdate(std::function<void()> callUpdate, const std::string& id) {
    // Registering an id again replaces its former callback.
    _callUpgradeGenerator[id] = std::move(callUpdate);
}

void MainScreen::OpenUpgrade(const std::string& placeId) {
    // Remembered so that the next switch to upgrade mode can offer this place to
    // UpgradeGeneratorId as the last choice.
    lastChoosedGeneratorId = placeId;
    CallUpgrade(placeId);
}

void MainScreen::UpgradeClosed() {
    // Set, not toggled, so a call while the mode is already off cannot turn it on.
    _upgradeState = false;
    UpdateUpdateView();
}

void MainScreen::UpgradeClicked() {
    _upgradeState = !_upgradeState;
    UpdateUpdateView();
}

void MainScreen::UpdateUpdateView() {
    SetActive(_parts.normalPanel, !_upgradeState);
    SetActive(_parts.upgradePanel, _upgradeState);
    if (_model == nullptr) {
        return;
    }
    // The model learns of the mode before a place's callback runs. Leaving the mode runs no
    // callback here.
    _model->SetUpdrageState(_upgradeState);
    if (_upgradeState) {
        SetGeneratorUpgradeState();
    }
}

void MainScreen::SetGeneratorUpgradeState() {
    if (_model != nullptr) {
        CallUpgrade(_model->UpgradeGeneratorId(lastChoosedGeneratorId));
    }
}

void MainScreen::CallUpgrade(const std::string& placeId) {
    const auto registered = _callUpgradeGenerator.find(placeId);
    if (registered == _callUpgradeGenerator.end()) {
        Logger::Warning("[Gui] No upgrade panel is registered for " + placeId);
        return;
    }
    registered->second();
}

void MainScreen::ActualizeVisibleElements() {
    // Needs a model: each caller checks for one or runs only after Init found it.
    const MainScreenModel::EntryPoints entries = _model->VisibleEntryPoints();
    SetActive(_parts.openShop, entries.shop);
    SetActive(_parts.openUpgrade, entries.upgrade);
    SetActive(_parts.openGenie, entries.genie);
    SetActive(_speedupGO.Get(), entries.speedup);
}

void MainScreen::ActualizeVisibleElementsDelayed() {
    if (Object().ActiveInHierarchy()) {
        // Visibility is read when the delay ends, so it reflects the state at that time and not at
        // the change.
        Object().Invoke(EntryPointsDelaySec, [this] { ActualizeVisibleElements(); });
    }  // otherwise the next Show catches up
}

void MainScreen::StartControlShowHideElements() {
    ActualizeVisibleElements();
    _subscriptions.push_back(
        _model->EntryPointsChanged.Subscribe([this] { ActualizeVisibleElementsDelayed(); }));
}

void MainScreen::ShowCanReborn(bool show) {
    engine::TweenManager& tweens = GetEngine().Tweens();
    if (engine::SceneObject* hand = _parts.prestigeHand) {
        // The bounce loops without end, so only this kill stops it. Returning to rest afterwards
        // matters: a hand stopped halfway would otherwise keep its offset.
        tweens.KillTweensOf(*hand);
        hand->SetLocalPosition(_handRest);
        hand->SetActive(show);
        if (show) {
            // Yoyo runs the move forwards and then backwards, so one full bounce takes 0.9 s.
            tweens.LocalMove(*hand, _handRest + Vec3{0, HandBounceUnits, 0}, 0.45f)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(Ease::InOutSine);
        }
    }
    if (engine::Animator* gauge = _parts.prestigeAnimator) {
        engine::SceneObject& pulsing = gauge->Object();
        tweens.KillTweensOf(pulsing);
        // Back to full size, so a pulse cut short at 1.05, say, neither stays on the gauge nor
        // becomes the start of the next one.
        pulsing.SetLocalScale({1, 1, 1});
        if (show) {
            tweens.Scale(pulsing, {1.07f, 1.07f, 1.07f}, 0.5f)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(Ease::InOutBounce);
        }
    }
}

}  // namespace hb
