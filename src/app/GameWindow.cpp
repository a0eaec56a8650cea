/*
 * Opens the game window, joins the drawing, text, sound and haptics backends to an engine, and
 * runs batches of frames that can end in a screenshot. Whether the run has a fixed step is settled
 * first, and that one answer sets both the platform's clock and the renderer's vsync.
 */
#include "app/GameWindow.h"

#include <utility>

#include "engine/sdl/FontLocator.h"
#include "platform/TextResources.h"

namespace hb {
namespace {

engine::SdlPlatform::Settings WindowSettings(const CommandLine& options, const std::string& title,
                                             bool fixedStep) {
    engine::SdlPlatform::Settings window;
    window.title = title;
    if (fixedStep) {
        window.fixedStepSec = 1.0 / 60;  // the same frames on every run
    }
    // A size needs both numbers; one alone leaves the default size.
    if (options.WindowWidth && options.WindowHeight) {
        window.width = *options.WindowWidth;
        window.height = *options.WindowHeight;
    }
    return window;
}

engine::SdlRenderer::Settings DrawingSettings(bool fixedStep) {
    engine::SdlRenderer::Settings drawing;
    drawing.vsync = !fixedStep;  // a fixed-step run never waits for the display
    return drawing;
}

}  // namespace

// The initializers run in the order of the fields in the class, and each needs those before it:
// both settings read fixedStep_, the renderer takes the window and the font, and the engine takes
// all the backends. Moving a field can hand over an object that is not built yet.
GameWindow::GameWindow(const CommandLine& options, const std::string& title,
                       const std::filesystem::path& assets)
    : fixedStep_(options.Frames.has_value() || options.Script.has_value()),
      platform_(WindowSettings(options, title, fixedStep_)),
      font_(engine::FontLocator::FindFaces("")),
      renderer_(platform_.Window(), font_, DrawingSettings(fixedStep_)),
      textMeasurer_(font_),
      engine_({platform_, renderer_, textMeasurer_, &audio_, &haptics_}) {
    const TextResources artFiles(assets / "art", ".svg");
    for (const std::string& name : artFiles.Names()) {
        art_.Add(name, artFiles.Load(name));
    }
    renderer_.SetVectorArt(&art_);
    platform_.SetVsync(renderer_.Vsync());
}

// A recorded error comes before a request that is still pending.
std::string GameWindow::ScreenshotFailure() const {
    if (!renderer_.ScreenshotError().empty()) {
        return renderer_.ScreenshotError();
    }
    return renderer_.ScreenshotPending() ? "the window closed first" : "";
}

std::string GameWindow::RunFrames(int frames, const std::optional<std::string>& screenshot,
                                  const std::function<void()>& beforeFrame) {
    for (int frame = 1; frame <= frames; ++frame) {
        if (beforeFrame) {
            beforeFrame();
        }
        // A request saves the next frame drawn, so it waits for the last turn: with 3 frames, two
        // have run before it.
        if (frame == frames && screenshot) {
            RequestScreenshot(*screenshot);
        }
        if (!engine_.RunFrame()) {
            break;
        }
    }
    return ScreenshotFailure();
}

}  // namespace hb
