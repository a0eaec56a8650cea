#pragma once

#include <functional>

#include "core/data/PlayerState.h"

namespace hb {

/// The live player state: a prestige reset replaces the state object, so screen models ask for
/// it on every use rather than keep the one of start-up.
using PlayerStateSource = std::function<PlayerState&()>;

}  // namespace hb
