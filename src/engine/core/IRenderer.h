#pragma once

#include "core/math/Vec2.h"
#include "engine/core/DrawList.h"
#include "engine/core/TextureRegistry.h"

namespace hb::engine {

/// Draws a frame's draw list. Sizes are window pixels.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual Vec2 WindowSize() const = 0;
    virtual void Render(const DrawList& list, const TextureRegistry& textures) = 0;
};

}  // namespace hb::engine
