#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/reactive/Subscription.h"
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseSceneScreen.h"
#include "ui/MainScreenModel.h"
#include "views/elements/CurrencyView.h"
#include "views/elements/GenieView.h"
#include "views/elements/NotificationsPanel.h"
#include "views/scene/IMainScreenHooks.h"

namespace hb {

/// The home screen over the row of places: the three balances and the prestige bonus with its
/// gauge at the top, the entry points at the bottom (shop, genie, upgrade mode, reborn) as the
/// tutorial opens them, and short notifications when an upgrade makes a place faster. Offers the
/// doubled offline income when shown and one frame after the app regains focus. The scene sets
/// its parts before the manager's Init; the generator views register their upgrade panels.
class MainScreen : public BaseSceneScreen, public IMainScreenHooks {
public:
    static constexpr const char* PercentageParameter = "Percentage";
    static constexpr const char* RequirementSatisfiedParameter = "RequirementSatisfied";
    /// Seconds between a change of the tutorial's progress and the entry points following it.
    static constexpr float EntryPointsDelaySec = 0.1f;
    /// How far the can-reborn hand bobs, canvas units: down, onto its button.
    static constexpr float HandBounceUnits = -24;

    /// What the scene builds for the screen.
    struct Parts {
        // Entry points the tutorial opens.
        engine::SceneObject* openShop = nullptr;
        engine::SceneObject* openUpgrade = nullptr;
        engine::SceneObject* openGenie = nullptr;
        CurrencyView* softCurrency = nullptr;
        CurrencyView* hardCurrency = nullptr;
        CurrencyView* prestigeCurrency = nullptr;
        // Both toggle upgrade mode: the first enters it, the second leaves it.
        engine::Button* upgradeButton = nullptr;
        engine::Button* cancelUpgradeButton = nullptr;
        engine::Button* shopButton = nullptr;
        engine::Button* genieButton = nullptr;
        // The genie's own view, when the scene has one: it stands in the genie entry in place of
        // the plain button and is started by Init.
        GenieView* genieView = nullptr;
        engine::Button* rebornButton = nullptr;
        engine::Button* moreHardButton = nullptr;
        engine::Button* prestigeInfoButton = nullptr;
        // The bottom buttons of normal mode and of upgrade mode.
        engine::SceneObject* normalPanel = nullptr;
        engine::SceneObject* upgradePanel = nullptr;
        NotificationsPanel* notifications = nullptr;
        engine::Text* prestigeMul = nullptr;
        // The gauge's state machine takes Percentage (the bonus) and RequirementSatisfied; its
        // object pulses while the can-reborn hint shows, and the hand points at the reborn button.
        engine::Animator* prestigeAnimator = nullptr;
        engine::SceneObject* prestigeHand = nullptr;
    };

    std::type_index ViewModelType() const override { return typeid(MainScreenModel); }
    void Init(IViewModelProvider& viewModelProvider) override;
    /// Puts `genie` in the genie entry in place of the plain button; Init starts it.
    void UseGenieView(GenieView& genie);
    /// Where collected hearts land: the soft balance's heart (the screen itself without one).
    engine::SceneObject& SoftBalanceIcon();
    /// Shows the screen, then checks for the doubled-income offer and refreshes the genie.
    void Show() override;

    /// Scene set-up.
    void SetParts(const Parts& parts);
    /// Scene set-up: the click speed-up panel, shown once the accelerator is open.
    void SetSpeedupEntry(engine::SceneObject& speedupPanel) override;

    // --- for the generator views and the upgrade panel ---
    /// `callUpdate` opens the upgrade panel of place `id`; every place registers once.
    void RegisterHowCallUpdate(std::function<void()> callUpdate, const std::string& id) override;
    /// Opens the upgrade panel of `placeId` and remembers the place as the last chosen.
    void OpenUpgrade(const std::string& placeId) override;
    /// The upgrade panel was closed: back to normal mode.
    void UpgradeClosed() override;
    bool UpgradeState() const { return _upgradeState; }
    const std::string& LastChoosedGeneratorId() const { return lastChoosedGeneratorId; }

protected:
    void Update(float dtSec) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    void UpgradeClicked();
    void UpdateUpdateView();
    void SetGeneratorUpgradeState();
    void CallUpgrade(const std::string& placeId);
    void ActualizeVisibleElements();
    void ActualizeVisibleElementsDelayed();
    void StartControlShowHideElements();
    void ShowCanReborn(bool show);
    void Connect(engine::Button* button, std::function<void()> onClick);
    /// The doubled-income check, one frame later.
    engine::Routine TryShowDuplicateIncomeNextFrame();

    Parts _parts;  // every part lies below the screen's object
    Vec3 _handRest;
    engine::ObjectRef _speedupGO;
    MainScreenModel* _model = nullptr;
    bool _upgradeState = false;
    std::string lastChoosedGeneratorId = MainScreenModel::DefaultGeneratorId;
    std::unordered_map<std::string, std::function<void()>> _callUpgradeGenerator;
    std::vector<Subscription> _subscriptions;  // live as long as the screen
};

}  // namespace hb
