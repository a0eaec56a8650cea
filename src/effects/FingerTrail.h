#pragma once

#include "engine/core/Cloneable.h"

namespace hb {

/// A ribbon under the finger: keeps its UI object under the first finger or the pressed mouse
/// and lets the object's TrailRenderer emit only then, so that the ribbon fades once the
/// finger lifts. A new stroke starts a new ribbon.
class FingerTrail : public engine::Cloneable<FingerTrail> {
protected:
    void Update(float dtSec) override;
};

}  // namespace hb
