/*
 * Turns presses into pushes on the speedup module and shows what the module reports back. A press
 * only pushes and plays its own feedback; the needle, the arc and the revenue label change through
 * the subscriptions made at injection. The boosts module drives the heart separately: applying the
 * genie starts the pulse and the blue heart, while its removal or a reset goes through
 * EndGenieLook. The tweens for needle, pulse, scale-back and tap punch are kept as members so that
 * a new one can replace the one still running.
 */
#include "views/scene/SpeedupForClickView.h"

#include "core/text/Formatter.h"
#include "effects/EffectTextures.h"
#include "effects/IEffects.h"
#include "engine/core/Engine.h"
#include "engine/utils/IconLoader.h"
#include "services/logic/IBoostsModule.h"
#include "services/logic/TempSpeedupModule.h"
#include "settings/SoundManager.h"
#include "settings/Vibrator.h"
#include "utils/GameConstants.h"
#include "views/scene/IMainScreenHooks.h"

namespace hb {

// The two modules are required and must be set before Subscribe, which uses them unchecked. Sound,
// vibration and effects are optional, so their uses test for null.
void SpeedupForClickView::Inject(engine::DiContainer& container) {
    m_tempSpeedupModule = &container.Resolve<TempSpeedupModule>();
    m_boostsModule = &container.Resolve<IBoostsModule>();
    m_soundManager = container.TryResolve<SoundManager>();
    m_vibrator = container.TryResolve<Vibrator>();
    m_collectEffectPlayer = container.TryResolve<IEffects>();
    Subscribe();
}

void SpeedupForClickView::Start() {
    const engine::Scene& scene = Object().GetScene();
    if (engine::ParticleSystem* particles = _parts.particles.Get()) {
        // Hearts where the icons are loaded, else the effects' sparkles.
        const int heart = engine::IconLoader::LoadIcon("heart");
        particles->textureId = heart != 0 ? heart : EffectTextures::Sparkle(GetEngine().Textures());
    }
    if (IMainScreenHooks* mainScreen = scene.FindComponent<IMainScreenHooks>()) {
        mainScreen->SetSpeedupEntry(Object());
    }
}

void SpeedupForClickView::Subscribe() {
    // Dropping the old subscriptions first keeps a second injection from handling each event
    // twice.
    _subscriptions.clear();
    _subscriptions.push_back(
        m_tempSpeedupModule->clickCount().Subscribe([this](const int&) { UpdateArrowState(); }));
    _subscriptions.push_back(
        m_tempSpeedupModule->revenueForClick().Subscribe([this](const std::optional<double>& revenue) {
            engine::Text* label = _parts.revenueForClick.Get();
            // An empty revenue leaves the last shown amount in place.
            if (revenue && label != nullptr) {
                label->SetText(Formatter::FormatPrice(*revenue, 5));
            }
        }));
    _subscriptions.push_back(m_boostsModule->BoostApplyed.Subscribe(
        [this](const BoostId& id, std::optional<double> end) { OnBoostApplyed(id, end); }));
    _subscriptions.push_back(
        m_boostsModule->BoostRemoved.Subscribe([this](const BoostId& id) { OnBoostRemoved(id); }));
    _subscriptions.push_back(m_boostsModule->OnReset.Subscribe([this] { EndGenieLook(); }));
    // A genie that is already active has had its event, so the handler is called directly; the
    // missing end time does not matter because the handler ignores it.
    if (m_boostsModule->GenieActive()) {
        OnBoostApplyed(BoostId(GenieId), std::nullopt);
    } else {
        SetGenieHearth(false);
    }
}

void SpeedupForClickView::OnPointerDown(engine::PointerEventData& /*eventData*/) { Clicked(); }

void SpeedupForClickView::Clicked() {
    if (m_tempSpeedupModule == nullptr) {
        return;
    }
    // Comes first, so the particle count and the pitch below are read from the module after this
    // tap.
    m_tempSpeedupModule->Push();
    if (engine::ParticleSystem* particles = _parts.particles.Get()) {
        // The cast drops the fraction: 0.5 throws 10 particles, and anything below 0.05 throws
        // none.
        particles->Emit(static_cast<int>(m_tempSpeedupModule->clickCountFract() * MaxParticles));
    }
    OnClickAction();
    if (engine::SceneObject* face = _parts.face.Get()) {
        // Ends the previous punch before starting another on the same object, so quick taps do not
        // pile up scale changes.
        _tapPunch.Kill(true);
        _tapPunch = GetEngine().Tweens().PunchScale(*face, {0.08f, 0.08f, 0}, 0.18f, 1, 0);
    }
}

void SpeedupForClickView::OnClickAction() {
    if (m_vibrator != nullptr) {
        m_vibrator->Haptic(HapticTypes::Success, false);
    }
    if (m_soundManager != nullptr) {
        m_soundManager->Play(SoundTypes::SoundType::DrinkBottle, Pitch(), false);
    }
    if (m_collectEffectPlayer != nullptr && _parts.throwHearthFromHere) {
        // The start point lies on the canvas, while CollectSoft is given a world position, hence
        // the conversion.
        const Vec3 from = _parts.throwHearthFromHere->Position();
        m_collectEffectPlayer->CollectSoft(GetEngine().Spaces().CanvasToWorld({from.x, from.y}));
    }
}

// Linear between the two limits: a fraction of 0 gives 0.5, 0.5 gives 0.75 and 1 gives 1. Without
// the module it stays at 0.5.
float SpeedupForClickView::Pitch() const {
    const float fract = m_tempSpeedupModule != nullptr ? m_tempSpeedupModule->clickCountFract() : 0.f;
    return pitchFrom + (pitchTo - pitchFrom) * fract;
}

// Sets arc and needle from one fraction so that they stay in step: 0 gives fill 0.25 and 87
// degrees, 0.5 gives 0.5 and 0 degrees, 1 gives 0.75 and -87 degrees. The fraction is stored even
// when both parts are missing, because the next motion starts from it.
void SpeedupForClickView::SetAngleFract(float fract) {
    lastFract = fract;
    if (engine::Image* gradient = _parts.gradient.Get()) {
        gradient->SetFillAmount(gradientFrom + (gradientTo - gradientFrom) * fract);
    }
    if (engine::SceneObject* arrow = _parts.arrow.Get()) {
        arrow->SetLocalRotation(startAngle + (endAngle - startAngle) * fract);
    }
}

// Animates from the fraction now shown, not from the last target, so a tap in the middle of a
// motion turns the needle on without a jump. The old motion is killed first, or two tweens would
// write the same fraction.
void SpeedupForClickView::StartArrowMotion(float targetFract) {
    _arrowMotion.Kill();
    _arrowMotion = GetEngine().Tweens().Float([this] { return GetAngleFract(); },
                                              [this](float fract) { SetAngleFract(fract); }, targetFract,
                                              arrowMoveDuration);
    _arrowMotion.SetTarget(Object());
}

void SpeedupForClickView::UpdateArrowState() {
    if (m_tempSpeedupModule != nullptr) {
        StartArrowMotion(m_tempSpeedupModule->clickCountFract());
    }
}

void SpeedupForClickView::SetGenieHearth(bool state) {
    if (engine::SceneObject* normal = _parts.hearthNormal.Get()) {
        normal->SetActive(!state);
    }
    if (engine::SceneObject* blue = _parts.hearthBlue.Get()) {
        blue->SetActive(state);
    }
}

void SpeedupForClickView::PulsateProc(int bpm) {
    engine::SceneObject* heart = _parts.pulsateMe.Get();
    if (heart == nullptr) {
        return;
    }
    // Half a beat per punch: 120 beats per minute is 2 per second, so a beat lasts 0.5 s and the
    // punch 0.25 s. The rate must be above zero, since it is a divisor.
    const float punchSec = 1.f / (static_cast<float>(bpm) / 60.f) * 0.5f;
    _pulse = GetEngine()
                 .Tweens()
                 .PunchScale(*heart, {0.1f, 0.1f, 0.1f}, punchSec, 1, 1)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .OnComplete([this] { _pulse = {}; });
}

// A running pulse is first ended and the heart brought back to scale 1, and only then does the new
// rate start; otherwise the new punch would take a half-swollen heart as its rest size.
void SpeedupForClickView::StartPulsateHearth(int bpm) {
    if (_pulse.IsActive()) {
        EndHearthC([this, bpm] { PulsateProc(bpm); });
    } else {
        PulsateProc(bpm);
    }
}

void SpeedupForClickView::EndHearthC(std::function<void()> onEnd) {
    // The pulse loops without end, so it has to be killed before the scale-back, or both would
    // write the heart's scale.
    _pulse.Kill();
    _pulse = {};
    engine::SceneObject* heart = _parts.pulsateMe.Get();
    if (heart == nullptr) {
        return;
    }
    _heartBack.Kill();
    _heartBack = GetEngine()
                     .Tweens()
                     .Scale(*heart, {1, 1, 1}, 2 * GameConstants::DefaultAnimationDuration)
                     .OnComplete([heart, onEnd = std::move(onEnd)] {
                         heart->SetLocalScale({1, 1, 1});
                         if (onEnd) {
                             onEnd();
                         }
                     });
}

void SpeedupForClickView::OnBoostApplyed(const BoostId& id, std::optional<double> /*end*/) {
    if (id.Value() == GenieId) {
        StartPulsateHearth(GenieBeatsPerMinute);
        SetGenieHearth(true);
    }
}

void SpeedupForClickView::OnBoostRemoved(const BoostId& id) {
    if (id.Value() == GenieId) {
        EndGenieLook();
    }
}

// A reset calls this without checking whether the genie was on; the heart is then merely scaled to
// 1 and the normal one shown again.
void SpeedupForClickView::EndGenieLook() {
    EndHearthC(nullptr);
    SetGenieHearth(false);
}

}  // namespace hb
