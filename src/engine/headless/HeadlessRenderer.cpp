/*
 * Copies each draw list into a kept one, so text and visibility can be queried after the frame.
 * Commands refer to their text by offset and length in the frame's shared text buffer, so the
 * queries make sense only for commands of the last frame.
 */
#include "engine/headless/HeadlessRenderer.h"

#include <algorithm>

#include "engine/core/RectIntersection.h"

namespace hb::engine {

void HeadlessRenderer::Render(const DrawList& list, const TextureRegistry& /*textures*/) {
    // Assignment reuses last_'s buffers, so steady frames allocate nothing.
    last_.commands.assign(list.commands.begin(), list.commands.end());
    last_.vertices.assign(list.vertices.begin(), list.vertices.end());
    last_.indices.assign(list.indices.begin(), list.indices.end());
    last_.text.assign(list.text);
    last_.shapes.assign(list.shapes.begin(), list.shapes.end());
    last_.clearColor = list.clearColor;
    ++frames_;
}

// The view points into last_.text, so it must not be kept across the next Render. An offset beyond
// the end of the buffer throws std::out_of_range.
std::string_view HeadlessRenderer::TextOf(const DrawCommand& command) const {
    return std::string_view(last_.text).substr(command.textOffset, command.textLength);
}

bool HeadlessRenderer::DrewText(std::string_view text) const {
    return std::any_of(last_.commands.begin(), last_.commands.end(), [&](const DrawCommand& command) {
        return command.kind == DrawCommand::Kind::Text && TextOf(command) == text;
    });
}

bool HeadlessRenderer::ShowsText(std::string_view text) const {
    return std::any_of(last_.commands.begin(), last_.commands.end(), [&](const DrawCommand& command) {
        if (command.kind != DrawCommand::Kind::Text || TextOf(command) != text) {
            return false;
        }
        // Without a clip the command's own rectangle decides, so text of zero width or height
        // counts as hidden there too.
        const Rect visible = command.hasClip ? Intersection(command.rect, command.clip) : command.rect;
        return visible.width > 0 && visible.height > 0;
    });
}

}  // namespace hb::engine
