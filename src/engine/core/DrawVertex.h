#pragma once

#include "core/math/Color.h"
#include "core/math/Vec2.h"

namespace hb::engine {

/// A corner of a drawn triangle, in window pixels.
struct DrawVertex {
    Vec2 position;
    Color color;
    Vec2 uv;  // texture coordinates 0..1; ignored without a texture
};

}  // namespace hb::engine
