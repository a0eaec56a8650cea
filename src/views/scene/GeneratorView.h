#pragma once

#include <string>
#include <vector>

#include "core/math/Vec3.h"
#include "core/reactive/Subscription.h"
#include "effects/CharacterAnimController.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/events/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/utils/DiContainer.h"
#include "views/elements/CurrencyView.h"
#include "views/elements/InterfaceMarker.h"
#include "views/elements/WorldButton.h"

namespace hb {

class IAdsService;
class IEffects;
class IGenerator;
class IMainScreenHooks;
class LogicService;
class SoundManager;
class UpgradePanel;
class Vibrator;

/// The view of one place: the empty plot with its build price until the place is built, then
/// the building with its keeper, the production progress and what is stored. A press on an
/// empty place asks to build it (the build confirmation answers); a press on a built place
/// collects, and so does a held finger or mouse moving onto it, so that one swipe collects a
/// row. In upgrade mode a built place shows its upgrade view, whose button opens the shared
/// upgrade panel for it.
///
/// Sits on the place's world object with its collider and its interface marker. Inert until the
/// scene is injected; from then on it follows the place's generator. The marker is called
/// "buildPlace-<n>" while the place is empty and "collect-<n>" once it is built (place<n>).
class GeneratorView : public engine::Component,
                      public engine::IInjectable,
                      public engine::IPointerDownHandler,
                      public engine::IPointerEnterHandler {
public:
    static constexpr double FAST_TIME = 300.0;  // ms: automated cycles shorter than this show the fast bar
    static constexpr const char* GeneratorKind = "generator1";
    static constexpr const char* InterstitialPlacement = "Default";
    static constexpr const char* BuildMarkerPrefix = "buildPlace-";
    static constexpr const char* CollectMarkerPrefix = "collect-";
    /// The punch of the empty place's heart while it can be built, and its rest scale.
    static constexpr Vec3 toSize{0.01f, 0.1f, 0.1f};
    static constexpr Vec3 myOne{1, 1, 1};

    /// What the scene made for the view.
    struct Parts {
        std::string placeId;                 // "place1" ...
        engine::ObjectRef view;              // shown while built
        engine::ObjectRef normalView;        // part of `view` outside upgrade mode
        engine::ObjectRef upgradeView;       // part of `view` in upgrade mode
        engine::ObjectRef placeholder;       // shown while empty
        engine::ObjectRef placeholderHeart;  // pulses while the place can be built
        engine::ObjectRef light;             // the empty place's highlight: affordable
        engine::ObjectRef border;            // its plain border: not affordable
        engine::ComponentRef<CurrencyView> purchaseCost;
        engine::ComponentRef<CurrencyView> recievedAmount;
        engine::ObjectRef readyToCollectIndicator;  // shown while something is stored
        engine::ComponentRef<engine::Image> fillProgress;
        engine::ObjectRef progressBarNormal;
        engine::ObjectRef progressBarFast;
        engine::ComponentRef<engine::Image> upgradedProgress;
        engine::ComponentRef<engine::Text> upgradeProgressLabel;  // income per second
        engine::ComponentRef<WorldButton> chooseUpgradeMeButton;
        engine::ObjectRef character;  // the keeper
        engine::ObjectRef carpet;     // under the keeper
        engine::ObjectRef building;   // the plot's art, punched by a collect
        engine::ObjectRef selection;  // marks the place while its upgrade panel is open
        engine::ComponentRef<CharacterAnimController> characterAnimator;
        engine::ObjectRef collectView;  // where collected hearts fly from
        engine::ComponentRef<InterfaceMarker> marker;
        engine::ComponentRef<UpgradePanel> upgradePanel;
        std::vector<engine::ComponentRef<engine::Text>> nameLabels;  // the place's name
    };

    explicit GeneratorView(Parts parts);

    void Inject(engine::DiContainer& container) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;

    /// The choose button: the main screen remembers this place and opens its panel.
    void OpenUpgradePanelForMe();
    /// Opens the shared upgrade panel for this place (how the main screen calls it).
    void OpenUpgradePanelForMeExternal();
    /// True: the keeper and its carpet are drawn above the interface, and the place is marked
    /// as the one the upgrade panel shows.
    void SetForward(bool state);
    void SetUpgradeView(bool status);
    void SetPulsateHeart(bool state);
    void StartPulsate();
    void StopPulsate();
    void ResolveProgressBar();
    void RecalculateDisplayedRevenue();
    void AddGenerator(IGenerator& model);
    /// Collects when built and something can be collected.
    void ProcessInput();
    void PurchaseGenerator();
    void ShowCollect();

    const std::string& GetPlaceId() const { return _parts.placeId; }
    /// The place's generator; nullptr until the view is initialised.
    IGenerator* Model() const { return _model; }

protected:
    void Start() override;
    void FixedUpdate(float fixedDtSec) override;

private:
    engine::Routine Initialize();
    void RegisterToMainScreen();
    void NameMarker(bool built);

    Parts _parts;
    LogicService* _logic = nullptr;
    IGenerator* _model = nullptr;
    SoundManager* m_soundManager = nullptr;
    Vibrator* m_vibrator = nullptr;
    IAdsService* m_ads = nullptr;
    IMainScreenHooks* m_mainScreen = nullptr;
    IEffects* m_effects = nullptr;
    engine::Tween pulsation;
    engine::Tween _collectPunch;
    std::vector<Subscription> _subscriptions;
};

}  // namespace hb
