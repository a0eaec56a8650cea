#pragma once

#include <vector>

#include "core/math/Vec2.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace hb {

/// A celebration that plays whenever its object shows: the hero art pops in, bursts of confetti
/// fly out of it and the confetti emitters rain down; hidden, the confetti is cleared.
class Celebration : public engine::Component {
public:
    /// A looping emitter of `rgba` squares under this object, centred at `centre` (from its
    /// bottom left), spawning within `radius`; `fall` canvas units per second squared pulls them
    /// down.
    engine::ParticleSystem& AddConfetti(Vec2 centre, float radius, float size, float fall, unsigned rgba);
    /// `count` `rgba` squares flung out from `centre` at every show, falling back.
    engine::ParticleSystem& AddBurst(Vec2 centre, int count, float size, unsigned rgba);
    /// The art that pops in.
    void SetHero(engine::SceneObject& hero) { _hero = hero; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Emitter {
        engine::ComponentRef<engine::ParticleSystem> particles;
        int burst = 0;  // emitted at once on show; 0: a looping rain
    };

    engine::ParticleSystem& Add(Vec2 centre, unsigned rgba, int burst);

    std::vector<Emitter> _emitters;
    engine::ObjectRef _hero;
    engine::Tween _pop;
};

}  // namespace hb
