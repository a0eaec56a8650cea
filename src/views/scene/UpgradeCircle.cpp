/*
 * Runs one upgrade circle: its availability look, level, price and progress, and the feedback for
 * buying, being refused and reaching the maximum. The owner supplies the data: Init sets the look
 * and the upgrade callback, SetState supplies the getters, and UpdateState redraws from them.
 * Start connects the button's events, so a click travels through OnClick to the owner's callback.
 * CheckGetMaxJustNow compares against its own previous result to celebrate a maximum just reached.
 */
#include "views/scene/UpgradeCircle.h"

#include <algorithm>
#include <string>

#include "core/data/CurrencyType.h"
#include "effects/IEffects.h"
#include "engine/core/Engine.h"
#include "services/logic/LogicService.h"
#include "settings/SoundManager.h"
#include "settings/Vibrator.h"
#include "utils/GameConstants.h"

namespace hb {

void UpgradeCircle::Inject(engine::DiContainer& container) {
    m_soundManager = container.TryResolve<SoundManager>();
    m_vibrator = container.TryResolve<Vibrator>();
    m_placeUpgradedFX = container.TryResolve<IEffects>();
}

void UpgradeCircle::Start() {
    if (CurrencyButton* button = _parts.currencyButton.Get()) {
        _buttonSubscriptions.push_back(button->onClick.Subscribe([this] { OnClick(); }));
        _buttonSubscriptions.push_back(button->notAllowedOnClick.Subscribe([this] { NotAllowedClick(); }));
        _buttonSubscriptions.push_back(
            button->allowedChanged.Subscribe([this](bool allowed) { AllowRepeat(allowed); }));
    }
}

Subscription UpgradeCircle::Init(bool available, bool enoughMoney, bool alreadyBuyed,
                                 const std::string& title, LogicService& logic,
                                 std::function<void()> onUpgrade, Vec3 generatorPosition) {
    SetAvailable(available, enoughMoney, alreadyBuyed);
    if (engine::Text* label = _parts.titleLabel.Get()) {
        label->SetText(title);
    }
    m_onUpgrade = std::move(onUpgrade);
    m_generatorPosition = generatorPosition;
    CurrencyButton* button = _parts.currencyButton.Get();
    // The button's link to the soft currency is returned, not kept here, so the caller holds it;
    // without a button the subscription is empty.
    return button != nullptr ? button->Init(logic.CurrencyModule().Currencies().at(CurrencyType::Soft), true)
                             : Subscription();
}

// Three looks result: available shows the price at full opacity; already bought but unavailable is
// opaque with neither price nor lock; neither of the two is faded and locked.
void UpgradeCircle::SetAvailable(bool available, bool enoughMoney, bool alreadyBuyed) {
    if (engine::CanvasGroup* group = _parts.group.Get()) {
        group->SetAlpha(available || alreadyBuyed ? 1.f : notAllowedAlpha);
    }
    if (engine::SceneObject* price = _parts.price.Get()) {
        price->SetActive(available);
    }
    if (engine::SceneObject* locked = _parts.locked.Get()) {
        locked->SetActive(!available && !alreadyBuyed);
    }
    // Both flags must be stored before AllowRepeat, which reads them.
    _available = available;
    _alreadyBuyed = alreadyBuyed;
    AllowRepeat(enoughMoney);
}

// The button's allowedChanged event brings only its own yes or no, so the stored flags are
// combined with it here. Stop ends a repeat in progress as soon as one condition fails.
void UpgradeCircle::AllowRepeat(bool enoughMoney) {
    if (RepeatButton* repeat = _parts.repeatButton.Get()) {
        const bool allowed = _available && enoughMoney && !_alreadyBuyed;
        repeat->SetEnabled(allowed);
        if (!allowed) {
            repeat->Stop();
        }
    }
}

// Must run before UpdateState, CheckGetMaxJustNow or a click, since they call the getters
// unchecked and an empty std::function throws.
void UpgradeCircle::SetState(std::function<int()> getCurrentLevel, std::function<int()> getMaxLevel,
                             std::function<double()> getUpdatePrice) {
    m_getCurrentLevel = std::move(getCurrentLevel);
    m_getMaxLevel = std::move(getMaxLevel);
    m_getUpdatePrice = std::move(getUpdatePrice);
}

void UpgradeCircle::UpdateState() {
    const int current = m_getCurrentLevel();
    const int max = m_getMaxLevel();
    if (engine::Text* level = _parts.levelLabel.Get()) {
        level->SetText(std::to_string(current));
    }
    if (CurrencyButton* button = _parts.currencyButton.Get()) {
        button->SetPrice(m_getUpdatePrice());
    }
    // Level 3 of 10 fills 0.3. A maximum of 0 counts as full, which avoids the division and shows
    // the crown.
    SetProgress(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 1.f);
}

void UpgradeCircle::SetProgress(float fract) {
    const bool full = fract >= 1;
    if (engine::SceneObject* crown = _parts.fullUpgradedCrown.Get()) {
        crown->SetActive(full);
    }
    if (engine::SceneObject* shine = _parts.fullUpgradedShine.Get()) {
        shine->SetActive(full);
    }
    if (engine::Image* filled = _parts.filled.Get()) {
        filled->SetFillAmount(fract);
    }
}

// Celebrates only when the previous check was for the same item and found it not full. Checks at 9
// of 10 and then 10 of 10 play the effects once; a third check stays silent, as does switching to
// another item that is already full.
void UpgradeCircle::CheckGetMaxJustNow(const std::string& itemId) {
    const bool full = m_getCurrentLevel() == m_getMaxLevel();
    if (full && lastStateFor == itemId && lastState.has_value() && !*lastState) {
        PlayGetMaxJustNowEffects();
    }
    lastStateFor = itemId;
    lastState = full;
}

void UpgradeCircle::PlayGetMaxJustNowEffects() {
    if (m_vibrator != nullptr) {
        m_vibrator->Haptic(HapticTypes::Success, true);
    }
    if (m_soundManager != nullptr) {
        m_soundManager->Play(SoundTypes::SoundType::Success, 1, false);
    }
    if (m_placeUpgradedFX != nullptr) {
        m_placeUpgradedFX->PlaceUpgraded(GetEngine().Spaces().CanvasToWorld(m_generatorPosition.XY()));
    }
    engine::TweenManager& tweens = GetEngine().Tweens();
    if (engine::SceneObject* crown = _parts.fullUpgradedCrown.Get()) {
        // The crown grows from nothing, and its shake starts only when the growth completes.
        crown->SetLocalScale({0, 0, 1});
        tweens.Scale(*crown, {1, 1, 1}, 0.3f).SetEase(Ease::OutBack).OnComplete([&tweens, crown] {
            tweens.ShakePosition(*crown, 0.3f, 10, 100, 90, true);
        });
    }
    if (engine::SceneObject* shine = _parts.fullUpgradedShine.Get()) {
        tweens.ShakeRotation(*shine, 0.6f, 20, 10, 90, true);
    }
}

void UpgradeCircle::OnClick() {
    // Stops clicks at the maximum before the callback, the sound or the vibration.
    if (m_getCurrentLevel() >= m_getMaxLevel()) {
        return;
    }
    if (m_onUpgrade) {
        m_onUpgrade();
    }
    if (m_soundManager != nullptr) {
        // The pitch is read after the callback, so a level it has raised already counts.
        m_soundManager->Play(SoundTypes::SoundType::UpgradePop, Pitch(), false);
    }
    if (m_vibrator != nullptr) {
        m_vibrator->Haptic(HapticTypes::MediumImpact, true);
    }
}

void UpgradeCircle::NotAllowedClick() {
    engine::SceneObject* content = _parts.circleContent.Get();
    if (content == nullptr) {
        return;
    }
    GetEngine()
        .Tweens()
        .PunchScale(*content, {0.02f, 0.02f, 0.02f}, GameConstants::DefaultAnimationDuration, 10, 1)
        .OnComplete([content] {
            content->SetLocalScale({1, 1, 1});
        });
}

// Rises linearly with the level; the clamp holds a level beyond the maximum at pitchTo, and a
// maximum of 0 gives pitchTo as well.
float UpgradeCircle::Pitch() const {
    const int max = m_getMaxLevel();
    const float fract =
        max > 0 ? std::clamp(static_cast<float>(m_getCurrentLevel()) / static_cast<float>(max), 0.f, 1.f)
                : 1.f;
    return pitchFrom + (pitchTo - pitchFrom) * fract;
}

}  // namespace hb
