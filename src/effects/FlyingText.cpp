/*
 * Computes a label's height, scale and alpha from its age as a share of its life. Say resets the
 * age and activates the object, Update advances it, and both draw through Apply.
 */
#include "effects/FlyingText.h"

#include <algorithm>

#include "engine/anim/EaseValue.h"
#include "engine/core/CloneMap.h"

namespace hb {

using namespace engine;

namespace {

// Shares of the life: popping up, and when the fading begins.
constexpr float kPopShare = 0.2f;
constexpr float kFadeInShare = 0.12f;
constexpr float kFadeOutFrom = 0.45f;

}  // namespace

void FlyingText::Say(std::string_view text, Vec2 canvasPoint) {
    if (Text* label = _label.Get()) {
        label->SetText(text);
    }
    // With a ceiling of 1000 and a rise of 150, text said at 900 starts at 850 and ends at 1000.
    // The default infinite ceiling leaves the point as it is.
    _from = {canvasPoint.x, std::min(canvasPoint.y, ceiling - rise)};
    _age = 0;
    _speaking = true;
    Object().SetActive(true);
    // Draws the first state at once, since a reused label may still have the place and alpha of
    // its last life.
    Apply(0);
}

void FlyingText::Update(float dtSec) {
    if (!_speaking) {
        return;
    }
    _age += dtSec;
    const float t = lifeSec > 0 ? std::min(_age / lifeSec, 1.f) : 1;
    Apply(t);
    if (t < 1) {
        return;
    }
    _speaking = false;
    if (Pool* pool = _pool.Get()) {
        pool->Push(Object());
    } else {
        Object().SetActive(false);
    }
}

void FlyingText::Apply(float t) {
    SceneObject& object = Object();
    object.SetPosition({_from.x, _from.y + rise * EaseValue(Ease::OutCubic, t), 0});
    const float pop = 0.6f + 0.4f * EaseValue(Ease::OutBack, t / kPopShare);
    object.SetLocalScale({pop, pop, 1});
    // The ease arguments here and above leave the range 0 to 1 for part of the life, so the look
    // relies on EaseValue holding its end values. Fading out starts at t = 0.45; at 0.725 the
    // alpha is 0.75.
    const float fadeIn = EaseValue(Ease::OutQuad, t / kFadeInShare);
    const float fadeOut = 1 - EaseValue(Ease::InQuad, (t - kFadeOutFrom) / (1 - kFadeOutFrom));
    if (CanvasGroup* group = _group.Get()) {
        group->SetAlpha(std::min(fadeIn, fadeOut));
    }
}

void FlyingText::RemapReferences(const CloneMap& map) { map.Remap(_label); }

}  // namespace hb
