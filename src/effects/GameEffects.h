#pragma once

#include <string_view>

#include "core/math/Vec2.h"
#include "effects/CollectEffectPlayer.h"
#include "effects/IEffects.h"
#include "effects/PlaceUpgradedFX.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/utils/Pool.h"

namespace hb {

/// The game's effects service on the effects layer: world points become canvas points, a
/// collect sends a few hearts a moment apart, floating texts come from the pool.
class GameEffects : public engine::Component, public IEffects {
public:
    int heartsPerCollect = 3;
    float heartIntervalSec = 0.07f;

    /// Scene set-up: the parts it drives; the floating text sample carries a FlyingText.
    void SetParts(CollectEffectPlayer& collect, engine::Pool& pool, engine::SceneObject& floatingTextSample,
                  PlaceUpgradedFX& upgraded);
    /// Where collected hearts fly: the soft balance's icon on the main screen.
    void SetSoftBalanceTarget(engine::SceneObject& target);

    void CollectSoft(Vec2 worldPoint) override;
    void ShowFloatingText(Vec2 worldPoint, std::string_view text) override;
    void PlaceUpgraded(Vec2 worldPoint) override;

private:
    Vec2 ToCanvas(Vec2 worldPoint) const;

    engine::ComponentRef<CollectEffectPlayer> _collect;
    engine::ComponentRef<engine::Pool> _pool;
    engine::ObjectRef _floatingTextSample;
    engine::ComponentRef<PlaceUpgradedFX> _upgraded;
};

}  // namespace hb
