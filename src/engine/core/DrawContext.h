#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/math/Color.h"
#include "core/math/Rect.h"
#include "core/math/Vec2.h"
#include "engine/core/Affine2.h"
#include "engine/core/DrawCommand.h"
#include "engine/core/DrawList.h"
#include "engine/core/DrawVertex.h"
#include "engine/core/ITextMeasurer.h"
#include "engine/core/NineSlice.h"
#include "engine/core/TextAlign.h"
#include "engine/core/TextStyle.h"
#include "engine/core/TextureRegistry.h"
#include "engine/core/VectorShape.h"

namespace hb::engine {

/// What Component::Draw gets: the frame's draw list and helpers that take positions in the
/// drawing object's local space (canvas units for UI objects, world units for world objects)
/// and write window pixels. Colours are multiplied by the drawing component's tint and the
/// inherited group alpha. Consecutive shapes with the same texture and clip share one command.
class DrawContext {
public:
    DrawContext(DrawList& list, const TextureRegistry& textures, const ITextMeasurer& textMeasurer)
        : list_(list), textures_(textures), textMeasurer_(textMeasurer) {}

    DrawList& List() { return list_; }
    const TextureRegistry& Textures() const { return textures_; }
    const ITextMeasurer& TextMeasurer() const { return textMeasurer_; }
    /// The drawing object's local space -> window pixels.
    const Affine2& LocalToWindow() const { return localToWindow_; }
    /// Window pixels per local unit (the mean of both axes).
    float PixelsPerUnit() const;
    /// Product of the group alphas from the root down to the drawing object.
    float Alpha() const { return alpha_; }

    /// A rectangle; `uv` picks the texture part (x,y its top left, 0..1).
    void AddQuad(Rect localRect, Color color, int textureId = 0, Rect uv = {0, 0, 1, 1});
    /// A triangle fan in the unit square ((0,0) bottom left, y up; fan[0] is the hub), mapped
    /// onto `localRect`, with the texture mapped the same way.
    void AddUnitFan(std::span<const Vec2> unitFan, Rect localRect, Color color, int textureId = 0);
    /// Triangles: `localVertices` positions are local, `indices` index into them.
    void AddTriangles(std::span<const DrawVertex> localVertices, std::span<const std::uint32_t> indices,
                      int textureId = 0);
    /// A nine-slice of a texture over `localRect`: `border` local units, `uvBorder` texture
    /// fractions (see NineSlice).
    void AddSlicedQuad(Rect localRect, SliceBorder border, SliceBorder uvBorder, Color color, int textureId);
    /// One line of text laid out in `localRect`; `fontSize` and the style's lengths in local units.
    void AddText(std::string_view utf8, Rect localRect, Color color, float fontSize, TextAlign align,
                 const TextStyle& style = {});

    /// A vector shape filling `localRect`, its shadow around it, rasterised by the backend at
    /// the pixel size it is shown at. `tint` multiplies its colours (and the group alpha), so a
    /// colour tween reuses the raster. A negative width or height mirrors it.
    void AddShape(const VectorShape& shape, Rect localRect, Color tint = {});
    /// The same as a nine-slice of a small raster whose corners hold the rounding: resizing
    /// never rasterises again. For rounded rectangles without a gradient; others are drawn whole.
    void AddSlicedShape(const VectorShape& shape, Rect localRect, Color tint = {});
    /// Only the part of the shape under a triangle fan of the unit square (see AddUnitFan),
    /// without the shadow: partial fills of a shape share the whole shape's raster.
    void AddShapeFan(const VectorShape& shape, Rect localRect, std::span<const Vec2> unitFan,
                     Color tint = {});

    /// Clips everything added afterwards to a window-pixel rectangle, until ClearClip.
    void SetClip(Rect windowRect);
    void ClearClip() { hasClip_ = false; }

    /// Set by the drawing pass before each object's components draw.
    void BeginObject(const Affine2& localToWindow, float alpha) {
        localToWindow_ = localToWindow;
        alpha_ = alpha;
    }
    /// Set by the drawing pass before each component draws (Component::DrawTint).
    void SetTint(Color tint) { tint_ = tint; }

private:
    /// `color` times the tint and the group alpha.
    Color Shade(Color color) const {
        return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * alpha_};
    }
    /// The triangles command to append to: the last one when it matches, else a new one.
    DrawCommand& TrianglesCommand(int textureId);
    /// A new Shape command for `shape` drawn over `sizePx` pixels (`slicedPx` > 0: the corner
    /// size of a sliced raster); returns its pixel form.
    PixelShape& ShapeCommand(const VectorShape& shape, Vec2 sizePx, Vec2 slicedPx);
    /// Adds `localVertices` (local positions) and `indices` to `command`.
    void Append(DrawCommand& command, std::span<const DrawVertex> localVertices,
                std::span<const std::uint32_t> indices);
    /// Adds a fan of the unit square mapped onto `localRect`, the texture part `uv` (top down)
    /// mapped the same way.
    void AppendFan(DrawCommand& command, std::span<const Vec2> unitFan, Rect localRect, Color color, Rect uv);
    /// Window pixels per local unit along the local x and y axes.
    Vec2 AxisScales() const;

    DrawList& list_;
    const TextureRegistry& textures_;
    const ITextMeasurer& textMeasurer_;
    Affine2 localToWindow_;
    float alpha_ = 1;
    Color tint_;
    bool hasClip_ = false;
    Rect clip_;
};

}  // namespace hb::engine
