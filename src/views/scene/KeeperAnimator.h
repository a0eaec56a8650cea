#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace hb {

/// A place's keeper in motion, on its skeleton: at rest it breathes (a flying keeper also
/// hovers), a tap on its place makes it hop, and it waves when it appears. The skeleton's
/// moveScale sets how far it moves, in its local units.
class KeeperAnimator : public engine::Component {
public:
    enum class Style { Walker, Flyer };

    static constexpr const char* RestAnimation = "keeperRest";
    static constexpr const char* HopAnimation = "keeperHop";
    static constexpr const char* WaveAnimation = "keeperWave";
    static constexpr float RestSec = 2.0f;  // one breath: scale 1.00 -> 1.03 -> 1.00
    static constexpr float WelcomeDelaySec = 0.1f;

    /// Adds the keeper's animations to `skeleton`, which must outlive this component.
    KeeperAnimator(engine::SkeletonAnimation& skeleton, Style style);

    void SetIdle();
    void SetClicked();
    void SetWelcome();

protected:
    void Start() override { SetIdle(); }
    void OnEnable() override;

private:
    /// Plays `animation` once, then rests again.
    void PlayOnce(const char* animation);

    engine::ComponentRef<engine::SkeletonAnimation> _skeleton;
};

}  // namespace hb
