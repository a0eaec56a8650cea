/*
 * Draws a region of a texture, which may reach beyond 0..1, as a grid of quads. SplitAxis cuts
 * each axis into spans that need no wrapping by the renderer, and Draw emits one quad for every
 * row and column pair. If either axis has no spans, nothing is drawn.
 */
#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DrawContext.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

void RawImage::SplitAxis(float from, float to, std::vector<Span>& spans) const {
    spans.clear();
    const float length = to - from;
    // Rejects a zero or NaN length, by which the spans are divided.
    if (!(std::abs(length) > 0)) {
        return;
    }
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    auto add = [&](float a, float b, float textureA, float textureB) {
        // The length keeps its sign, so a reversed range mirrors the picture: from 1 to 0, texture
        // 0..1 lands on start 1, end 0.
        spans.push_back({(a - from) / length, (b - from) / length, textureA, textureB});
    };
    if (wrap_ == TextureWrap::Clamp) {
        // Cuts at the texture's edges. A range of -0.5 to 1.5 gives spans 0..0.25, 0.25..0.75 and
        // 0.75..1; the outer two hold a single texture coordinate, which stretches the edge.
        const float cuts[4] = {low, std::clamp(0.f, low, high), std::clamp(1.f, low, high), high};
        for (int i = 0; i < 3; ++i) {
            // Skips empty pieces, such as both outer ones when the range lies within 0..1.
            if (cuts[i + 1] > cuts[i]) {
                add(cuts[i], cuts[i + 1], std::clamp(cuts[i], 0.f, 1.f), std::clamp(cuts[i + 1], 0.f, 1.f));
            }
        }
        return;
    }
    float tile = std::floor(low);
    // A range of 0.5 to 2.5 yields texture pieces 0.5..1, 0..1 and 0..0.5. The count bounds the
    // work, and whatever lies past kMaxTiles tiles stays undrawn.
    for (int count = 0; tile < high && count < kMaxTiles; ++count, tile += 1) {
        const float a = std::max(low, tile);
        const float b = std::min(high, tile + 1);
        add(a, b, a - tile, b - tile);
    }
}

void RawImage::Draw(DrawContext& context) {
    const RectTransform* rectTransform = Object().GetRectTransform();
    if (rectTransform == nullptr || GetColor().a <= 0) {
        return;
    }
    const Rect rect = rectTransform->LocalRect();
    SplitAxis(uvRect_.x, uvRect_.x + uvRect_.width, columns_);
    SplitAxis(uvRect_.y, uvRect_.y + uvRect_.height, rows_);
    static constexpr std::uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    const Color color = GetColor();
    for (const Span& row : rows_) {
        const float bottom = rect.y + row.start * rect.height;
        const float top = rect.y + row.end * rect.height;
        // The draw list's texture coordinates run top down.
        const float vBottom = 1 - row.from;
        const float vTop = 1 - row.to;
        for (const Span& column : columns_) {
            const float left = rect.x + column.start * rect.width;
            const float right = rect.x + column.end * rect.width;
            const DrawVertex corners[4] = {
                {{left, top}, color, {column.from, vTop}},
                {{right, top}, color, {column.to, vTop}},
                {{right, bottom}, color, {column.to, vBottom}},
                {{left, bottom}, color, {column.from, vBottom}},
            };
            // Corners run clockwise from the top left, and the two triangles share the diagonal
            // from there to the bottom right.
            context.AddTriangles(corners, kIndices, textureId_);
        }
    }
}

}  // namespace hb::engine
