#pragma once

#include "engine/core/Component.h"

namespace hb {

/// The full-screen flowers transition: covers the screen while the game changes under it (the
/// prestige reset) and uncovers it again.
class IFlowersEffect : public engine::Component {
public:
    /// Starts the covering animation.
    virtual void Show() = 0;
    /// Starts the uncovering animation.
    virtual void Hide() = 0;
};

}  // namespace hb
