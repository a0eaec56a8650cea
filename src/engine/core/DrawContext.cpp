#include "engine/core/DrawContext.h"

namespace hb::engine {

float DrawContext::PixelsPerUnit() const {
    const float xAxis = Vec2{localToWindow_.a, localToWindow_.b}.Length();
    const float yAxis = Vec2{localToWindow_.c, localToWindow_.d}.Length();
    return (xAxis + yAxis) / 2;
}

DrawCommand& DrawContext::TrianglesCommand(int textureId) {
    if (!list_.commands.empty()) {
        DrawCommand& last = list_.commands.back();
        if (last.kind == DrawCommand::Kind::Triangles && last.textureId == textureId &&
            last.hasClip == hasClip_ && (!hasClip_ || last.clip == clip_)) {
            return last;
        }
    }
    DrawCommand& command = list_.commands.emplace_back();
    command.kind = DrawCommand::Kind::Triangles;
    command.textureId = textureId;
    command.firstVertex = static_cast<std::uint32_t>(list_.vertices.size());
    command.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
    command.hasClip = hasClip_;
    command.clip = clip_;
    return command;
}

void DrawContext::AddQuad(Rect localRect, Color color, int textureId, Rect uv) {
    const DrawVertex corners[4] = {
        {{localRect.x, localRect.y + localRect.height}, color, {uv.x, uv.y}},
        {{localRect.x + localRect.width, localRect.y + localRect.height}, color, {uv.x + uv.width, uv.y}},
        {{localRect.x + localRect.width, localRect.y}, color, {uv.x + uv.width, uv.y + uv.height}},
        {{localRect.x, localRect.y}, color, {uv.x, uv.y + uv.height}},
    };
    static constexpr std::uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(corners, kIndices, textureId);
}

void DrawContext::AddUnitFan(std::span<const Vec2> unitFan, Rect localRect, Color color, int textureId) {
    if (unitFan.size() < 3) {
        return;
    }
    DrawCommand& command = TrianglesCommand(textureId);
    const auto base = static_cast<std::uint32_t>(list_.vertices.size() - command.firstVertex);
    const Color shaded = Shade(color);
    for (const Vec2& point : unitFan) {
        const Vec2 local{localRect.x + point.x * localRect.width, localRect.y + point.y * localRect.height};
        list_.vertices.push_back({localToWindow_.Apply(local), shaded, {point.x, 1 - point.y}});
    }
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
    if (localVertices.empty() || indices.empty()) {
        return;
    }
    DrawCommand& command = TrianglesCommand(textureId);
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

void DrawContext::AddText(std::string_view utf8, Rect localRect, Color color, float fontSize,
                          TextAlign align) {
    if (utf8.empty()) {
        return;
    }
    DrawCommand& command = list_.commands.emplace_back();
    command.kind = DrawCommand::Kind::Text;
    command.textOffset = static_cast<std::uint32_t>(list_.text.size());
    command.textLength = static_cast<std::uint32_t>(utf8.size());
    command.rect = localToWindow_.ApplyBounds(localRect);
    command.color = Shade(color);
    command.fontSize = fontSize * PixelsPerUnit();
    command.align = align;
    command.hasClip = hasClip_;
    command.clip = clip_;
    list_.text.append(utf8);
}

void DrawContext::SetClip(Rect windowRect) {
    hasClip_ = true;
    clip_ = windowRect;
}

}  // namespace hb::engine
