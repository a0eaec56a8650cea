#pragma once

#include "core/math/Color.h"
#include "engine/core/Component.h"

namespace hb::engine {

/// A guide line for laying out scenes by hand. It has no effect in the running game.
class HelpLine : public Component {
public:
    Color color;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<HelpLine>(*this); }
};

}  // namespace hb::engine
