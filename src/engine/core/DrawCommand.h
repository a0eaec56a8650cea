#pragma once

#include <cstdint>

#include "core/math/Color.h"
#include "core/math/Rect.h"
#include "engine/core/TextAlign.h"
#include "engine/core/TextStyle.h"

namespace hb::engine {

/// One step of a DrawList: a batch of triangles or a box of text.
struct DrawCommand {
    enum class Kind : std::uint8_t {
        Triangles,  // vertices[firstVertex..+vertexCount) indexed by indices[firstIndex..+indexCount)
        Text,       // text[textOffset..+textLength) laid out inside `rect`
        Shape,      // shapes[shapeIndex] rasterised, mapped on like a texture onto the triangles
    };
    Kind kind = Kind::Triangles;
    int textureId = 0;  // 0: plain colour; otherwise an id of the TextureRegistry
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t textOffset = 0;
    std::uint32_t textLength = 0;
    Rect rect;           // text box, window pixels
    Color color;         // text colour
    float fontSize = 0;  // pixels
    TextAlign align = TextAlign::Center;
    TextStyle textStyle;           // text weight, outline and shadow, in pixels
    std::uint32_t shapeIndex = 0;  // Shape commands
    bool hasClip = false;
    Rect clip;  // window pixels; applies when hasClip
};

}  // namespace hb::engine
