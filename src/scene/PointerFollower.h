#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace hb {

/// Keeps a UI object under the first finger or the pressed mouse, and tells its trail to emit
/// only then (a finger trail).
class PointerFollower : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<PointerFollower>(*this);
    }

protected:
    void Update(float dtSec) override;
};

}  // namespace hb
