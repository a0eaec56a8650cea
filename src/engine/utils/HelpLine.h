#pragma once

#include "core/math/Color.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"

namespace hb::engine {

/// A guide line for laying out scenes by hand. It has no effect in the running game.
class HelpLine : public Cloneable<HelpLine> {
public:
    Color color;
};

}  // namespace hb::engine
