#pragma once

#include "core/math/Vec3.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace hb {

/// Calls for a tap: while its object is active, it hops it up and back every few seconds.
class PeriodicBounce : public engine::Component {
public:
    float periodSec = 3;  // from one hop to the next
    float hopSec = 0.45f;
    Vec3 hop{0, 18, 0};  // local units at the top of the hop

protected:
    void OnEnable() override;

private:
    engine::Routine Bounce();
};

}  // namespace hb
