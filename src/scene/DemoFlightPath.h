#pragma once

#include <memory>

#include "core/math/Vec2.h"
#include "engine/core/Component.h"

namespace hb {

/// Flies its object along a figure of eight around `centre` (local units of its parent), once
/// every `periodSec`.
class DemoFlightPath : public engine::Component {
public:
    Vec2 centre;
    Vec2 radius{2, 1};
    float periodSec = 4;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DemoFlightPath>(*this);
    }

protected:
    void Update(float dtSec) override;

private:
    float timeSec_ = 0;
};

}  // namespace hb
