#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/VectorArt.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlHaptics.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"

namespace hb {

/// An SDL window and the backends an engine runs on in it: the renderer with the fonts and the
/// SVG art of `art/` under the assets folder, the text measurer, sound and haptics. --window
/// sets its size; with --frames or --script its clock moves exactly 1/60 s a frame and frames
/// never wait, so that runs repeat.
class GameWindow {
public:
    /// Throws std::runtime_error when SDL has no video or no window.
    GameWindow(const CommandLine& options, const std::string& title, const std::filesystem::path& assets);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Whether frames follow the fixed step rather than the real clock.
    bool FixedStep() const { return fixedStep_; }
    engine::Engine& GetEngine() { return engine_; }
    engine::SdlRenderer& Renderer() { return renderer_; }

    /// Saves the next frame drawn as a PNG file.
    void RequestScreenshot(std::string pngPath) { renderer_.RequestScreenshot(std::move(pngPath)); }
    /// Why the screenshot asked for last was not saved; empty when it was or none was asked for.
    std::string ScreenshotFailure() const;
    /// Runs `frames` frames, the last one saved to `screenshot` when given; `beforeFrame`, when
    /// set, runs before each. Returns the screenshot's failure, if any (a window closed early
    /// leaves it unsaved).
    std::string RunFrames(int frames, const std::optional<std::string>& screenshot,
                          const std::function<void()>& beforeFrame = nullptr);

private:
    bool fixedStep_;
    engine::SdlPlatform platform_;
    engine::SdlFont font_;
    engine::SdlRenderer renderer_;
    engine::VectorArt art_;
    engine::SdlTextMeasurer textMeasurer_;
    engine::SdlAudio audio_;
    engine::SdlHaptics haptics_;
    engine::Engine engine_;
};

}  // namespace hb
