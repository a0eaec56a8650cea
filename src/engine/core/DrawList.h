#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/math/Color.h"
#include "engine/core/DrawCommand.h"
#include "engine/core/DrawVertex.h"
#include "engine/core/PixelShape.h"
#include "engine/core/TextStyle.h"

namespace hb::engine {

/// One frame's drawing, in window pixels with the origin at the top left and y going down.
/// The scene fills it; a backend draws it. Cleared every frame with its capacity kept, so a
/// steady frame allocates nothing.
struct DrawList {
    std::vector<DrawCommand> commands;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;  // relative to the command's firstVertex
    std::string text;                    // UTF-8 of every text command, back to back
    std::vector<PixelShape> shapes;      // of the Shape commands
    Color clearColor{0.98f, 0.90f, 0.92f, 1};

    void Clear() {
        commands.clear();
        vertices.clear();
        indices.clear();
        text.clear();
        shapes.clear();
    }
};

}  // namespace hb::engine
