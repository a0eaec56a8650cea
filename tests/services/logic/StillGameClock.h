#pragma once

#include "services/logic/IGameClock.h"

namespace hb {

/// A game clock that never moves from 0.
class StillGameClock : public IGameClock {
public:
    float Time() const override { return 0; }
};

}  // namespace hb
