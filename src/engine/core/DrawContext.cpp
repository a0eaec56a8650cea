/*
 * Turns local-space quads, fans, shapes and text into the window-pixel commands of a DrawList.
 * Positions go through localToWindow_ and colours through Shade, and the results are appended to
 * shared vertex, index, shape and text arrays that commands refer to by offset. Plain triangles
 * may extend the last command, while ShapeCommand opens a new one that its caller must fill before
 * anything else is appended. The clip is copied into a command when it is created, so a later
 * SetClip leaves it alone.
 */
#include "engine/core/DrawContext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hb::engine {

// Averages the lengths of the two transformed axes, so rotation does not affect it: axis scales 2
// and 4 give 3. It serves sizes that have one value for both directions, such as font size,
// outline width and corner radius.
float DrawContext::PixelsPerUnit() const {
    const float xAxis = Vec2{localToWindow_.a, localToWindow_.b}.Length();
    const float yAxis = Vec2{localToWindow_.c, localToWindow_.d}.Length();
    return (xAxis + yAxis) / 2;
}

DrawCommand& DrawContext::TrianglesCommand(int textureId) {
    if (!list_.commands.empty()) {
        DrawCommand& last = list_.commands.back();
        // Only the last command can grow, because its vertices and indices must stay contiguous
        // and the drawing order must hold. Clip rectangles matter only when clipping is on.
        if (last.kind == DrawCommand::Kind::Triangles && last.textureId == textureId &&
            last.hasClip == hasClip_ && (!hasClip_ || last.clip == clip_)) {
            return last;
        }
    }
    DrawCommand& command = list_.commands.emplace_back();
    command.kind = DrawCommand::Kind::Triangles;
    command.textureId = textureId;
    // The offsets mark the current ends of the arrays; the counts stay 0 until Append or AppendFan
    // raises them.
    command.firstVertex = static_cast<std::uint32_t>(list_.vertices.size());
    command.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
    command.hasClip = hasClip_;
    command.clip = clip_;
    return command;
}

namespace {

// Two triangles sharing the diagonal from top left to bottom right, in the corner order of
// QuadCorners.
constexpr std::uint32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

/// Top left, top right, bottom right, bottom left of a y-up rectangle, `uv` top down.
std::array<DrawVertex, 4> QuadCorners(Rect rect, Color color, Rect uv) {
    return {{
        {{rect.x, rect.y + rect.height}, color, {uv.x, uv.y}},
        {{rect.x + rect.width, rect.y + rect.height}, color, {uv.x + uv.width, uv.y}},
        {{rect.x + rect.width, rect.y}, color, {uv.x + uv.width, uv.y + uv.height}},
        {{rect.x, rect.y}, color, {uv.x, uv.y + uv.height}},
    }};
}

/// `rect` grown by `padPx` pixels on every side, at `scales` pixels per unit.
Rect Padded(Rect rect, int padPx, Vec2 scales) {
    // The floor keeps the division finite when an axis is scaled to zero. At 4 pixels per unit, a
    // padding of 2 pixels adds 0.5 units per side.
    const float x = static_cast<float>(padPx) / std::max(scales.x, 1e-6f);
    const float y = static_cast<float>(padPx) / std::max(scales.y, 1e-6f);
    return {rect.x - x, rect.y - y, rect.width + 2 * x, rect.height + 2 * y};
}

}  // namespace

void DrawContext::AddQuad(Rect localRect, Color color, int textureId, Rect uv) {
    AddTriangles(QuadCorners(localRect, color, uv), kQuadIndices, textureId);
}

void DrawContext::AddUnitFan(std::span<const Vec2> unitFan, Rect localRect, Color color, int textureId) {
    // Fewer than three points form no triangle, and the unsigned size() - 2 in AppendFan would
    // wrap around.
    if (unitFan.size() < 3) {
        return;
    }
    AppendFan(TrianglesCommand(textureId), unitFan, localRect, color, {0, 0, 1, 1});
}

void DrawContext::AppendFan(DrawCommand& command, std::span<const Vec2> unitFan, Rect localRect, Color color,
                            Rect uv) {
    // Indices count from the command's first vertex, so this must be read before vertices are
    // added: a command starting at 100 in an array of 108 gives base 8.
    const auto base = static_cast<std::uint32_t>(list_.vertices.size() - command.firstVertex);
    const Color shaded = Shade(color);
    for (const Vec2& point : unitFan) {
        const Vec2 local{localRect.x + point.x * localRect.width, localRect.y + point.y * localRect.height};
        // Fan points are fractions of the rectangle with y up, while texture rows run down, so
        // point.y = 1 takes the top row.
        const Vec2 texel{uv.x + point.x * uv.width, uv.y + (1 - point.y) * uv.height};
        list_.vertices.push_back({localToWindow_.Apply(local), shaded, texel});
    }
    // Every triangle starts at point 0: five points give (0,1,2), (0,2,3) and (0,3,4), which is (5
    // - 2) * 3 = 9 indices.
    for (std::uint32_t i = 1; i + 1 < unitFan.size(); ++i) {
        list_.indices.push_back(base);
        list_.indices.push_back(base + i);
        list_.indices.push_back(base + i + 1);
    }
    command.vertexCount += static_cast<std::uint32_t>(unitFan.size());
    command.indexCount += static_cast<std::uint32_t>((unitFan.size() - 2) * 3);
}

void DrawContext::AddTriangles(std::span<const DrawVertex> localVertices,
                               std::span<const std::uint32_t> indices, int textureId) {
    // Returning before TrianglesCommand avoids opening an empty command.
    if (localVertices.empty() || indices.empty()) {
        return;
    }
    Append(TrianglesCommand(textureId), localVertices, indices);
}

void DrawContext::Append(DrawCommand& command, std::span<const DrawVertex> localVertices,
                         std::span<const std::uint32_t> indices) {
    const auto base = static_cast<std::uint32_t>(list_.vertices.size() - command.firstVertex);
    for (const DrawVertex& vertex : localVertices) {
        list_.vertices.push_back({localToWindow_.Apply(vertex.position), Shade(vertex.color), vertex.uv});
    }
    for (std::uint32_t index : indices) {
        list_.indices.push_back(base + index);
    }
    command.vertexCount += static_cast<std::uint32_t>(localVertices.size());
    command.indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawContext::AddSlicedQuad(Rect localRect, SliceBorder border, SliceBorder uvBorder, Color color,
                                int textureId) {
    NineSlice::Vertices vertices;
    // The slices are built in local units and transformed afterwards, so the borders scale and
    // turn with the object.
    NineSlice::Build(localRect, border, {0, 0, 1, 1}, uvBorder, color, vertices);
    AddTriangles(vertices, NineSlice::TriangleIndices(), textureId);
}

void DrawContext::AddText(std::string_view utf8, Rect localRect, Color color, float fontSize, TextAlign align,
                          const TextStyle& style) {
    if (utf8.empty()) {
        return;
    }
    DrawCommand& command = list_.commands.emplace_back();
    command.kind = DrawCommand::Kind::Text;
    command.textOffset = static_cast<std::uint32_t>(list_.text.size());
    // Length in bytes, not characters.
    command.textLength = static_cast<std::uint32_t>(utf8.size());
    // A rotated box becomes its axis-aligned bounds; the command carries no rotation.
    command.rect = localToWindow_.ApplyBounds(localRect);
    command.color = Shade(color);
    const float pixelsPerUnit = PixelsPerUnit();
    command.fontSize = fontSize * pixelsPerUnit;
    command.align = align;
    command.textStyle = style;
    command.textStyle.outlineWidth = style.outlineWidth * pixelsPerUnit;
    // Outline and shadow colours are faded by alpha_ directly instead of going through Shade.
    command.textStyle.outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * alpha_);
    // Local y points up and window y down, hence the sign change.
    command.textStyle.shadowOffset = {style.shadowOffset.x * pixelsPerUnit,
                                      -style.shadowOffset.y * pixelsPerUnit};
    command.textStyle.shadowColor = style.shadowColor.WithAlpha(style.shadowColor.a * alpha_);
    command.hasClip = hasClip_;
    command.clip = clip_;
    list_.text.append(utf8);
}

Vec2 DrawContext::AxisScales() const {
    return {Vec2{localToWindow_.a, localToWindow_.b}.Length(),
            Vec2{localToWindow_.c, localToWindow_.d}.Length()};
}

// Copies the shape with its lengths in pixels, sets the raster size and opens a command without
// vertices, which the caller fills through list_.commands.back(). A positive slicedPx.x makes
// slicedPx the inner size instead of sizePx.
PixelShape& DrawContext::ShapeCommand(const VectorShape& shape, Vec2 sizePx, Vec2 slicedPx) {
    constexpr int kMaxSide = 4096;
    const float pixelsPerUnit = PixelsPerUnit();
    PixelShape& pixels = list_.shapes.emplace_back();
    pixels.kind = shape.kind;
    pixels.style = shape.style;
    ShapeStyle& style = pixels.style;
    style.outlineWidth *= pixelsPerUnit;
    style.shadowBlur *= pixelsPerUnit;
    style.shadowOffset = {style.shadowOffset.x * pixelsPerUnit, -style.shadowOffset.y * pixelsPerUnit};
    style.gradientAngleDeg = -style.gradientAngleDeg;
    pixels.cornerRadius = shape.cornerRadius * pixelsPerUnit;
    pixels.thickness = shape.thickness * pixelsPerUnit;
    // Angles change sign because flipping y reverses the direction of turning.
    pixels.startDeg = -shape.startDeg;
    pixels.sweepDeg = -shape.sweepDeg;
    const bool shadow = style.shadowColor.a > 0;
    const float spill =
        shadow ? style.shadowBlur + std::max(std::abs(style.shadowOffset.x), std::abs(style.shadowOffset.y))
               : 0.f;
    // A blur of 6 with offset (2, -4) spills 10 pixels, so the padding is 11. The cap bounds the
    // raster under very large shadows.
    pixels.padding = 1 + static_cast<int>(std::ceil(std::min(spill, 512.f)));  // 1: room for the smooth edge
    const Vec2 inner = slicedPx.x > 0 ? slicedPx : sizePx;
    // The inner size is rounded and kept within 1..kMaxSide before padding is added on both sides:
    // 99.6 with padding 11 gives 100 + 22 = 122.
    pixels.width = std::clamp(static_cast<int>(std::lround(inner.x)), 1, kMaxSide) + 2 * pixels.padding;
    pixels.height = std::clamp(static_cast<int>(std::lround(inner.y)), 1, kMaxSide) + 2 * pixels.padding;
    if (shape.kind == ShapeKind::Svg) {
        // The SVG name is stored in the same text array as drawn text.
        pixels.svgOffset = static_cast<std::uint32_t>(list_.text.size());
        pixels.svgLength = static_cast<std::uint32_t>(shape.svgName.size());
        list_.text.append(shape.svgName);
    }

    DrawCommand& command = list_.commands.emplace_back();
    command.kind = DrawCommand::Kind::Shape;
    command.shapeIndex = static_cast<std::uint32_t>(list_.shapes.size() - 1);
    command.firstVertex = static_cast<std::uint32_t>(list_.vertices.size());
    command.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
    command.hasClip = hasClip_;
    command.clip = clip_;
    return pixels;
}

void DrawContext::AddShape(const VectorShape& shape, Rect localRect, Color tint) {
    // A negative width or height mirrors the raster.
    Rect uv{0, 0, 1, 1};
    if (localRect.width < 0) {
        // The rectangle is made positive and the flip moves into uv: x 10 with width -4 becomes x
        // 6 with width 4, and u runs from 1 to 0.
        localRect = {localRect.x + localRect.width, localRect.y, -localRect.width, localRect.height};
        uv = {1, uv.y, -1, uv.height};
    }
    if (localRect.height < 0) {
        localRect = {localRect.x, localRect.y + localRect.height, localRect.width, -localRect.height};
        uv = {uv.x, 1, uv.width, -1};
    }
    const Vec2 scales = AxisScales();
    const PixelShape& pixels =
        ShapeCommand(shape, {localRect.width * scales.x, localRect.height * scales.y}, {});
    // The quad grows by the raster's own padding, so the shape still fills localRect and its
    // shadow falls outside.
    Append(list_.commands.back(), QuadCorners(Padded(localRect, pixels.padding, scales), tint, uv),
           kQuadIndices);
}

void DrawContext::AddSlicedShape(const VectorShape& shape, Rect localRect, Color tint) {
    // Stretching the middle would distort a gradient or any other kind of shape, so those are
    // rasterised at full size.
    if (shape.kind != ShapeKind::RoundedRect || shape.style.gradient != GradientKind::None) {
        AddShape(shape, localRect, tint);
        return;
    }
    const Vec2 scales = AxisScales();
    const float pixelsPerUnit = PixelsPerUnit();
    // Corners as wide as the rounding, and a two-pixel centre that stretches.
    const float cornerPx =
        std::ceil(std::max(shape.cornerRadius, shape.style.outlineWidth) * pixelsPerUnit) + 1;
    // The raster depends on the corners, not on localRect. Radius 12 and outline 2 at scale 1 give
    // cornerPx 13 and an inner side of 28; with padding 1 the raster is 30 wide, slicePx is 14 and
    // uvX is 14 / 30.
    const PixelShape& pixels = ShapeCommand(shape, {}, {2 * cornerPx + 2, 2 * cornerPx + 2});
    const float slicePx = static_cast<float>(pixels.padding) + cornerPx;
    const Vec2 slice{slicePx / std::max(scales.x, 1e-6f), slicePx / std::max(scales.y, 1e-6f)};
    const float uvX = slicePx / static_cast<float>(pixels.width);
    const float uvY = slicePx / static_cast<float>(pixels.height);
    NineSlice::Vertices vertices;
    NineSlice::Build(Padded(localRect, pixels.padding, scales), {slice.x, slice.y, slice.x, slice.y},
                     {0, 0, 1, 1}, {uvX, uvY, uvX, uvY}, tint, vertices);
    Append(list_.commands.back(), vertices, NineSlice::TriangleIndices());
}

void DrawContext::AddShapeFan(const VectorShape& shape, Rect localRect, std::span<const Vec2> unitFan,
                              Color tint) {
    // Checked before ShapeCommand, which would otherwise leave a command without vertices.
    if (unitFan.size() < 3) {
        return;
    }
    const Vec2 scales = AxisScales();
    const PixelShape& pixels =
        ShapeCommand(shape, {localRect.width * scales.x, localRect.height * scales.y}, {});
    // The fan reaches one pixel past the rectangle, so the smooth rim along its edges stays.
    const Rect covered = Padded(localRect, 1, scales);
    const float width = static_cast<float>(pixels.width);
    const float height = static_cast<float>(pixels.height);
    // Trims the padding the fan does not cover. With padding 11 and width 122 the inset is 10, so
    // uv spans 102 / 122, matching the 100 pixels plus one on each side. Shadow beyond that pixel
    // is cut off.
    const float inset = static_cast<float>(pixels.padding - 1);
    const Rect uv{inset / width, inset / height, 1 - 2 * inset / width, 1 - 2 * inset / height};
    AppendFan(list_.commands.back(), unitFan, covered, tint, uv);
}

// Replaces the previous clip rather than intersecting with it.
void DrawContext::SetClip(Rect windowRect) {
    hasClip_ = true;
    clip_ = windowRect;
}

}  // namespace hb::engine
