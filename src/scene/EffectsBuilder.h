#pragma once

#include "effects/GameEffects.h"
#include "scene/GameSceneContext.h"

namespace hb {

/// Builds the game's effects over everything else on the overlay: the hearts that fly to the
/// balance, floating texts, the sparkles of an upgrade, the finger trail and, on top, the
/// flowers transition (covering the screen until the start-up uncovers it). Binds IEffects in
/// the installer's container and gives the manager its flowers effect. The returned service
/// still needs the soft balance's icon (GameEffects::SetSoftBalanceTarget).
class EffectsBuilder {
public:
    /// Drawn above the tutorial overlay; the flowers above both.
    static constexpr int kEffectsOrder = 200;
    static constexpr int kFlowersOrder = 300;

    static GameEffects& Build(GameSceneContext& context);
};

}  // namespace hb
