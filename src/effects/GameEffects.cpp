/*
 * Passes game events at world points on to the effects, which work in canvas units. SetParts
 * supplies those effects, and a call whose part is missing does nothing.
 */
#include "effects/GameEffects.h"

#include "effects/FlyingText.h"
#include "engine/core/Engine.h"

namespace hb {

using namespace engine;

void GameEffects::SetParts(CollectEffectPlayer& collect, Pool& pool, SceneObject& floatingTextSample,
                           PlaceUpgradedFX& upgraded) {
    _collect = collect;
    _pool = pool;
    _floatingTextSample = floatingTextSample;
    _upgraded = upgraded;
}

// The target is stored in the heart player, not here, so a call before SetParts has no effect.
void GameEffects::SetSoftBalanceTarget(SceneObject& target) {
    if (CollectEffectPlayer* collect = _collect.Get()) {
        collect->SetTarget(target);
    }
}

Vec2 GameEffects::ToCanvas(Vec2 worldPoint) const { return GetEngine().Spaces().WorldToCanvas(worldPoint); }

void GameEffects::CollectSoft(Vec2 worldPoint) {
    if (CollectEffectPlayer* collect = _collect.Get()) {
        // Converted once, so all hearts of one collect leave from the same canvas point. Their
        // delays are multiples of the interval: the first starts at once, the third after two
        // intervals.
        const Vec2 start = ToCanvas(worldPoint);
        for (int i = 0; i < heartsPerCollect; ++i) {
            collect->Play(start, static_cast<float>(i) * heartIntervalSec);
        }
    }
}

void GameEffects::ShowFloatingText(Vec2 worldPoint, std::string_view text) {
    Pool* pool = _pool.Get();
    const SceneObject* sample = _floatingTextSample.Get();
    if (pool == nullptr || sample == nullptr) {
        return;
    }
    // No reference to the label is kept: from Say on it runs its own life.
    if (auto* floating = pool->Get(*sample, &Object()).GetComponent<FlyingText>()) {
        floating->Say(text, ToCanvas(worldPoint));
    }
}

void GameEffects::PlaceUpgraded(Vec2 worldPoint) {
    if (PlaceUpgradedFX* upgraded = _upgraded.Get()) {
        upgraded->Play(ToCanvas(worldPoint));
    }
}

}  // namespace hb
