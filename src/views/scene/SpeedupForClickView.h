#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/ids/Id.h"
#include "core/reactive/Subscription.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/events/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/utils/DiContainer.h"

namespace hb {

class IEffects;
class IBoostsModule;
class SoundManager;
class TempSpeedupModule;
class Vibrator;

/// The tap accelerator: each press pays one second of the whole income (TempSpeedupModule) and
/// the gauge shows how fast the player taps: its needle turns and its arc fills with the taps
/// of the last second, faster tapping throws more particles and raises the tap sound. While the
/// genie boost runs its heart is blue and pulses, also when the game starts with the genie
/// already running; a prestige reset, which ends every boost, ends that look too.
///
/// Sits on the accelerator's world object with its collider. Follows the module from the
/// scene's injection on; gives its object to the main screen, which shows it once the
/// accelerator is open.
class SpeedupForClickView : public engine::Component,
                            public engine::IInjectable,
                            public engine::IPointerDownHandler {
public:
    static constexpr const char* GenieId = "Genie";
    static constexpr float startAngle = 87;  // degrees: the needle at no taps
    static constexpr float endAngle = -87;   // at the most taps
    static constexpr float gradientFrom = 0.25f;
    static constexpr float gradientTo = 0.75f;
    static constexpr float arrowMoveDuration = 0.3f;  // seconds
    static constexpr float pitchFrom = 0.5f;
    static constexpr float pitchTo = 1;
    static constexpr int GenieBeatsPerMinute = 120;
    static constexpr int MaxParticles = 20;  // thrown by a tap at full speed

    /// What the scene made for the view.
    struct Parts {
        engine::ComponentRef<engine::ParticleSystem> particles;
        engine::ObjectRef pulsateMe;                   // the heart that pulses
        engine::ObjectRef arrow;                       // the gauge's needle
        engine::ComponentRef<engine::Image> gradient;  // the gauge's arc, radially filled
        engine::ObjectRef throwHearthFromHere;
        engine::ComponentRef<engine::Text> revenueForClick;
        engine::ObjectRef hearthNormal;
        engine::ObjectRef hearthBlue;
        engine::ObjectRef face;  // punched by every tap
    };

    explicit SpeedupForClickView(Parts parts) : _parts(std::move(parts)) {}

    void Inject(engine::DiContainer& container) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    void Clicked();
    void SetAngleFract(float fract);
    float GetAngleFract() const { return lastFract; }
    void StartArrowMotion(float targetFract);
    void UpdateArrowState();
    float Pitch() const;
    void OnClickAction();
    void SetGenieHearth(bool state);
    void StartPulsateHearth(int bpm);
    void StopPulsateHearth() { EndHearthC(nullptr); }
    void PulsateProc(int bpm);
    /// Stops the pulse and scales the heart back to 1, then runs `onEnd` if given.
    void EndHearthC(std::function<void()> onEnd);
    void OnBoostApplyed(const BoostId& id, std::optional<double> end);
    void OnBoostRemoved(const BoostId& id);

    bool Pulsating() const { return _pulse.IsActive(); }

protected:
    void Start() override;

private:
    void Subscribe();
    void EndGenieLook();

    Parts _parts;
    TempSpeedupModule* m_tempSpeedupModule = nullptr;
    SoundManager* m_soundManager = nullptr;
    Vibrator* m_vibrator = nullptr;
    IBoostsModule* m_boostsModule = nullptr;
    IEffects* m_collectEffectPlayer = nullptr;
    float lastFract = 0;
    engine::Tween _arrowMotion;
    engine::Tween _pulse;
    engine::Tween _heartBack;  // the scale back to 1 after a pulse
    engine::Tween _tapPunch;
    std::vector<Subscription> _subscriptions;
};

}  // namespace hb
