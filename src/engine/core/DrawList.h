#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/PixelShape.h"
#include "engine/core/TextStyle.h"

namespace hb::engine {

/// One frame's drawing, in window pixels with the origin at the top left and y going down.
/// The scene fills it; a backend draws it. Cleared every frame with its capacity kept, so a
/// steady frame allocates nothing.
struct DrawVertex {
    Vec2 position;
    Color color;
    Vec2 uv;  // texture coordinates 0..1; ignored without a texture
};

enum class TextAlign : std::uint8_t { Left, Center, Right };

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
