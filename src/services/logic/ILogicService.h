#pragma once

#include <memory>

#include "core/data/PlayerState.h"

namespace hb {

/// A logic module bound to the player state.
class ILogicService {
public:
    virtual ~ILogicService() = default;

    /// Binds the module to `state`: at start-up and after every prestige reset.
    virtual void Init(std::shared_ptr<PlayerState> state) = 0;
    /// Runs after a prestige reset, once the module is bound to the new state.
    virtual void Reset() = 0;
};

}  // namespace hb
