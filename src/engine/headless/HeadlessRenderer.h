#pragma once

#include <string_view>

#include "core/math/Vec2.h"
#include "engine/core/DrawCommand.h"
#include "engine/core/IRenderer.h"
#include "engine/core/TextureRegistry.h"

namespace hb::engine {

/// Draws nothing: keeps a copy of the last frame's draw list for tests to read.
class HeadlessRenderer : public IRenderer {
public:
    explicit HeadlessRenderer(Vec2 windowSize = {540, 960}) : windowSize_(windowSize) {}

    Vec2 WindowSize() const override { return windowSize_; }
    void Render(const DrawList& list, const TextureRegistry& textures) override;

    void SetWindowSize(Vec2 windowPx) { windowSize_ = windowPx; }
    const DrawList& LastFrame() const { return last_; }
    int FramesRendered() const { return frames_; }
    /// The text of a Text command of the last frame.
    std::string_view TextOf(const DrawCommand& command) const;
    /// Whether the last frame drew a text command with exactly `text`.
    bool DrewText(std::string_view text) const;
    /// Whether it drew one that its clip leaves (partly) visible.
    bool ShowsText(std::string_view text) const;

private:
    Vec2 windowSize_;
    DrawList last_;
    int frames_ = 0;
};

}  // namespace hb::engine
