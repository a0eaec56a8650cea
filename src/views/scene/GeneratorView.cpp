/*
 * Presents one garden place and turns pointer input into collecting or building. Start launches
 * Initialize, which waits for the logic service, fills in price and names, and binds the model
 * through AddGenerator. From then on subscriptions refresh the parts, while FixedUpdate polls the
 * production progress. Until the model is bound _model is null, and the methods that need it
 * return early.
 */
#include "views/scene/GeneratorView.h"

#include <algorithm>
#include <optional>

#include "core/data/CurrencyType.h"
#include "core/ids/Id.h"
#include "core/text/Formatter.h"
#include "effects/IEffects.h"
#include "engine/core/Engine.h"
#include "engine/core/SortingLayer.h"
#include "localization/Localization.h"
#include "services/ads/IAdsService.h"
#include "services/logic/IGenerator.h"
#include "services/logic/LogicService.h"
#include "settings/SoundManager.h"
#include "settings/Vibrator.h"
#include "views/scene/IMainScreenHooks.h"
#include "views/scene/UpgradePanel.h"

namespace hb {

using engine::SortingLayer;

namespace {

// Ignores an empty reference, so a scene may leave out parts.
void SetActive(const engine::ObjectRef& object, bool active) {
    if (engine::SceneObject* found = object.Get()) {
        found->SetActive(active);
    }
}

}  // namespace

GeneratorView::GeneratorView(Parts parts) : _parts(std::move(parts)) {}

// Logic and ads are required and used without a check later on, apart from the wait in Initialize.
// Sound, vibration and effects may be null and are checked at each use.
void GeneratorView::Inject(engine::DiContainer& container) {
    _logic = &container.Resolve<LogicService>();
    m_ads = &container.Resolve<IAdsService>();
    m_soundManager = container.TryResolve<SoundManager>();
    m_vibrator = container.TryResolve<Vibrator>();
    m_effects = container.TryResolve<IEffects>();
}

void GeneratorView::Start() {
    const engine::Scene& scene = Object().GetScene();
    m_mainScreen = scene.FindComponent<IMainScreenHooks>();
    Object().StartRoutine(Initialize());
    // The heart pulses from the start; the currency subscription made in AddGenerator later
    // decides whether it goes on.
    StartPulsate();
    RegisterToMainScreen();
}

engine::Routine GeneratorView::Initialize() {
    // Waits for at least one end of frame even when the logic is already there, then goes on
    // waiting until it has been injected.
    do {
        co_await engine::WaitEndOfFrame{};
    } while (_logic == nullptr);
    const hb::PlaceId place(_parts.placeId);
    if (CurrencyView* cost = _parts.purchaseCost.Get()) {
        cost->Object().SetActive(true);
        cost->SetData(_logic->PlacePrize(place));
    }
    SetActive(_parts.upgradeView, false);
    IGenerator& model = _logic->Generators().GetGenerator(place);
    const std::string name = Localization::GetValue(model.Name());
    for (const engine::ComponentRef<engine::Text>& label : _parts.nameLabels) {
        if (engine::Text* text = label.Get()) {
            text->SetText(name);
        }
    }
    AddGenerator(model);
}

// Hands the main screen a callback under this place's id, with which it can open the upgrade panel
// for this garden.
void GeneratorView::RegisterToMainScreen() {
    if (m_mainScreen != nullptr) {
        m_mainScreen->RegisterHowCallUpdate([this] { OpenUpgradePanelForMeExternal(); }, _parts.placeId);
    }
}

void GeneratorView::AddGenerator(IGenerator& model) {
    // Set before subscribing, because the handlers below read _model. Emptying the old list lets a
    // second call replace the earlier subscriptions instead of adding to them.
    _model = &model;
    _subscriptions.clear();
    ResolveProgressBar();
    _subscriptions.push_back(
        model.Speedup.Subscribe([this](const hb::PlaceId&, bool) { ResolveProgressBar(); }));
    // Each upgrade level is observed on its own, so a change to one is enough to refresh the
    // income and the upgrade progress.
    for (Observable<int>& level : model.Levels()) {
        _subscriptions.push_back(level.Subscribe([this](const int&) { RecalculateDisplayedRevenue(); }));
    }
    _subscriptions.push_back(model.Stored().Subscribe([this](const double& stored) {
        const bool any = stored > 0;
        SetActive(_parts.readyToCollectIndicator, any);
        if (CurrencyView* amount = _parts.recievedAmount.Get()) {
            amount->Object().SetActive(any);
            // A hidden badge forgets its amount: it comes back showing the new one at once, not
            // counting from what it showed before it was collected or the garden started again.
            amount->SetData(any ? std::optional<double>(stored) : std::nullopt);
        }
    }));
    // Building swaps the placeholder for the garden and also changes the marker's id, since an
    // unbuilt place is marked for building and a built one for collecting.
    _subscriptions.push_back(model.IsActive().Subscribe([this](const bool& built) {
        SetActive(_parts.view, built);
        SetActive(_parts.placeholder, !built);
        NameMarker(built);
        RecalculateDisplayedRevenue();
    }));
    _subscriptions.push_back(model.BoostChanges.Subscribe([this] { RecalculateDisplayedRevenue(); }));
    _subscriptions.push_back(model.IsAutmated().Subscribe([this](const bool&) { ResolveProgressBar(); }));
    _subscriptions.push_back(
        model.IsUpgradeState().Subscribe([this](const bool& state) { SetUpgradeView(state); }));
    // Read once and captured by value, so the handler compares every later balance with this
    // price.
    const double price = _logic->PlacePrize(hb::PlaceId(_parts.placeId));
    _subscriptions.push_back(_logic->CurrencyModule()
                                 .Currencies()
                                 .at(CurrencyType::Soft)
                                 .Subscribe([this, price](const double& soft) {
                                     // Having exactly the price is enough: with a price of 100, a
                                     // balance of 100 hides the border, lights the place and keeps
                                     // the heart pulsing, while 99 does the opposite.
                                     const bool affordable = soft >= price;
                                     SetActive(_parts.border, !affordable);
                                     SetActive(_parts.light, affordable);
                                     SetPulsateHeart(affordable);
                                 }));
    if (WorldButton* choose = _parts.chooseUpgradeMeButton.Get()) {
        _subscriptions.push_back(choose->OnClick().Subscribe([this] { OpenUpgradePanelForMe(); }));
    }
}

// Builds the marker id from a prefix and the place id from its first digit on. When the id has no
// digit, find_first_of returns npos; the clamp to the length then gives an empty number, where
// substr would otherwise throw.
void GeneratorView::NameMarker(bool built) {
    InterfaceMarker* marker = _parts.marker.Get();
    if (marker == nullptr) {
        return;
    }
    // "place3" -> "3"
    const std::string number =
        _parts.placeId.substr(std::min(_parts.placeId.find_first_of("0123456789"), _parts.placeId.size()));
    marker->SetId((built ? CollectMarkerPrefix : BuildMarkerPrefix) + number);
    // A marker that is off is only renamed, so this never switches one on.
    if (marker->IsActiveAndEnabled()) {
        marker->SetEnabled(false);  // enabling again registers it under its new id
        marker->SetEnabled(true);
    }
}

void GeneratorView::ResolveProgressBar() {
    if (_model == nullptr) {
        return;
    }
    // The fast bar needs both a produce time strictly below FAST_TIME and automation; a quick
    // garden tended by hand keeps the normal bar. Speedup and automation changes both lead here.
    const bool fast = _model->GetProduceTime() < FAST_TIME && _model->IsAutmated().Value();
    SetActive(_parts.progressBarFast, fast);
    SetActive(_parts.progressBarNormal, !fast);
}

void GeneratorView::RecalculateDisplayedRevenue() {
    if (_model == nullptr) {
        return;
    }
    if (engine::Image* progress = _parts.upgradedProgress.Get()) {
        progress->SetFillAmount(_model->GetFullUpgradeFract());
    }
    if (engine::Text* label = _parts.upgradeProgressLabel.Get()) {
        label->SetText(Formatter::FormatPrice(_model->GetIncomePerSecond(), 5));
    }
}

// Polls the progress each fixed step instead of subscribing; the clamp keeps the fill within 0 to
// 1.
void GeneratorView::FixedUpdate(float /*fixedDtSec*/) {
    if (_model == nullptr) {
        return;
    }
    if (engine::Image* fill = _parts.fillProgress.Get()) {
        fill->SetFillAmount(std::clamp(_model->GetProgress(), 0.f, 1.f));
    }
}

void GeneratorView::StartPulsate() {
    engine::SceneObject* heart = _parts.placeholderHeart.Get();
    // Every balance change may call this, so a running pulse is left alone rather than restarted
    // or stacked.
    if (pulsation.IsActive() || heart == nullptr) {
        return;
    }
    pulsation = GetEngine().Tweens().PunchScale(*heart, toSize, 1, 5, 1).SetLoops(-1);
}

void GeneratorView::StopPulsate() {
    if (!pulsation.IsActive()) {
        return;
    }
    // Killed without completing, which can leave the heart in mid-pulse; the scale is therefore
    // reset by hand below.
    pulsation.Kill();
    pulsation = {};
    if (engine::SceneObject* heart = _parts.placeholderHeart.Get()) {
        heart->SetLocalScale(myOne);
    }
}

void GeneratorView::SetPulsateHeart(bool state) {
    if (state) {
        StartPulsate();
    } else {
        StopPulsate();
    }
}

// An unbuilt place has no normal or upgrade view to swap, so only its placeholder gives way while
// upgrade mode is on.
void GeneratorView::SetUpgradeView(bool status) {
    if (_model == nullptr || !_model->IsActive().Value()) {
        SetActive(_parts.placeholder, !status);
        return;
    }
    SetActive(_parts.normalView, !status);
    SetActive(_parts.upgradeView, status);
}

// Lifts the character and its carpet to the UI layer and back. Order 1 against 0 keeps the
// character above the carpet when both are on that layer.
void GeneratorView::SetForward(bool state) {
    if (engine::SceneObject* character = _parts.character.Get()) {
        character->SetSorting(state ? SortingLayer::UI : SortingLayer::Character, 1);
    }
    if (engine::SceneObject* carpet = _parts.carpet.Get()) {
        carpet->SetSorting(state ? SortingLayer::UI : SortingLayer::Default, 0);
    }
    SetActive(_parts.selection, state);
}

// Acts on the press, not on a completed click: a built garden is collected, an unbuilt one is
// bought.
void GeneratorView::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (_model == nullptr) {
        return;
    }
    if (_model->IsActive().Value()) {
        ProcessInput();
    } else {
        PurchaseGenerator();
    }
}

// Lets a held finger or left mouse button collect from gardens it slides over. ProcessInput
// ignores unbuilt places, so sliding never buys one.
void GeneratorView::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    const engine::InputState& input = GetEngine().Input();
    if (input.mouseDown[0] || !input.touches.empty()) {
        ProcessInput();
    }
}

void GeneratorView::ProcessInput() {
    // Nothing below, neither haptics, sound nor the ad request, happens unless there is something
    // to collect.
    if (_model == nullptr || !_model->IsActive().Value() || !_model->CanCollect()) {
        return;
    }
    if (m_vibrator != nullptr) {
        m_vibrator->Haptic(HapticTypes::HeavyImpact, false);
    }
    if (m_soundManager != nullptr) {
        m_soundManager->Play(SoundTypes::SoundType::Collect, 1, false);
    }
    m_ads->Show(AdType::Interstitial, InterstitialPlacement, nullptr);
    // Read before Collect, so that the floating text shows the amount as it was when collected.
    const double value = _model->Stored().Value();
    _model->Collect();
    ShowCollect();
    // Both anchor parts must exist, because their canvas positions are converted to world space
    // for the effects.
    if (m_effects != nullptr && _parts.collectView && _parts.readyToCollectIndicator) {
        const engine::SpaceConverter spaces = GetEngine().Spaces();
        m_effects->CollectSoft(spaces.CanvasToWorld(_parts.collectView->Position().XY()));
        // The gain rises from the middle of the badge that showed it.
        m_effects->ShowFloatingText(spaces.CanvasToWorld(_parts.readyToCollectIndicator->Position().XY()),
                                    std::string("+").append(Formatter::FormatPrice(value, 5)));
    }
}

void GeneratorView::ShowCollect() {
    if (CharacterAnimController* keeper = _parts.characterAnimator.Get()) {
        keeper->SetClicked();
    }
    if (engine::SceneObject* building = _parts.building.Get()) {
        // Finishes the previous punch, so that fast collecting doesn't start from a scaled
        // building.
        _collectPunch.Kill(true);
        _collectPunch = GetEngine().Tweens().PunchScale(*building, {0.12f, 0.12f, 0}, 0.18f, 1, 0);
    }
}

// Checks no price here and ignores any result; the look changes when the model's IsActive does.
void GeneratorView::PurchaseGenerator() {
    _logic->BuildGenerator(hb::PlaceId(_parts.placeId), GeneratorId(GeneratorKind));
}

// Only asks the main screen, by place id. The panel itself is opened in
// OpenUpgradePanelForMeExternal, the callback registered at start.
void GeneratorView::OpenUpgradePanelForMe() {
    if (m_mainScreen != nullptr) {
        m_mainScreen->OpenUpgrade(_parts.placeId);
    }
}

void GeneratorView::OpenUpgradePanelForMeExternal() {
    UpgradePanel* panel = _parts.upgradePanel.Get();
    engine::SceneObject* character = _parts.character.Get();
    if (panel == nullptr || _model == nullptr || _logic == nullptr) {
        return;
    }
    // The panel is given the character's position, or this object's own when no character is set.
    panel->Open(*_model, character != nullptr ? character->Position() : Object().Position(), *this, *_logic);
}

}  // namespace hb
