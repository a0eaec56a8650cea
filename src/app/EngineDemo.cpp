/*
 * Builds an SDL window, renderer, audio and haptics as locals, hands them to an engine and shows
 * the demo scene in it. Without a frame count the engine runs its own loop; with one, frames are
 * stepped by hand so that the last can be captured. A standard exception thrown on the way becomes
 * a message on the error stream and the failure status.
 */
#include "app/EngineDemo.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <ostream>

#include "core/data/SettingsData.h"
#include "effects/audio/GameAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/VectorArt.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlHaptics.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "platform/TextResources.h"
#include "scene/EngineDemoScene.h"
#include "scene/SchedulerTicker.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {

using namespace engine;

int EngineDemo::Run() {
    try {
        SdlPlatform::Settings window;
        window.title = "Heartbloom engine demo";
        if (options_.Frames) {
            window.fixedStepSec = 1.0 / 60;  // the same frames on every run
        }
        // A width or a height on its own changes nothing: the window takes a size only when both
        // are set.
        if (options_.WindowWidth && options_.WindowHeight) {
            window.width = *options_.WindowWidth;
            window.height = *options_.WindowHeight;
        }
        // From here on the order of the locals is also their lifetime: they are destroyed in
        // reverse, so the scene and the engine go before the renderer, the font and the window
        // they were built on.
        SdlPlatform platform(window);
        SdlFont font(FontLocator::FindFaces(""));
        SdlRenderer::Settings drawing;
        drawing.vsync = !options_.Frames;  // a fixed-step run never waits for the display
        SdlRenderer renderer(platform.Window(), font, drawing);
        // The platform is told what the renderer reports, not what was asked for in the settings.
        platform.SetVsync(renderer.Vsync());
        VectorArt art;
        const TextResources artFiles(
            std::filesystem::path(options_.AssetsDir.value_or(defaultAssets_)) / "art", ".svg");
        for (const std::string& name : artFiles.Names()) {
            art.Add(name, artFiles.Load(name));
        }
        renderer.SetVectorArt(&art);
        SdlTextMeasurer textMeasurer(font);
        SdlAudio audio;
        SdlHaptics haptics;
        Engine engine({platform, renderer, textMeasurer, &audio, &haptics});
        // The sound players return to their pool through the scheduler, ticked in the frame.
        TimeUtils clock;
        Scheduler::Init(clock);
        Scheduler::Start();
        engine.GetScene().CreateObject("SchedulerTicker").AddComponent<SchedulerTicker>();
        GameAudio gameAudio(engine, std::make_shared<SettingsData>());
        EngineDemoScene scene(engine, &gameAudio.Sounds());
        if (options_.Page) {
            // The option counts pages from 1 and ShowPage from 0, so --page 1 becomes 0.
            scene.ShowPage(*options_.Page - 1);
        }
        if (!options_.Frames) {
            engine.Run();
            return 0;
        }
        // Frames count from 1: with --frames 3 the screenshot is requested just before the third
        // RunFrame.
        for (int frame = 1; frame <= *options_.Frames; ++frame) {
            if (frame == *options_.Frames && options_.Screenshot) {
                renderer.RequestScreenshot(*options_.Screenshot);
            }
            if (!engine.RunFrame()) {
                break;
            }
        }
        if (options_.Screenshot && (renderer.ScreenshotPending() || !renderer.ScreenshotError().empty())) {
            err_ << "heartbloom: the screenshot was not saved: "
                 << (renderer.ScreenshotError().empty() ? "the window closed first"
                                                        : renderer.ScreenshotError())
                 << "\n";
            return FailureExitCode;
        }
        return 0;
    } catch (const std::exception& e) {
        err_ << "heartbloom: the engine demo cannot run: " << e.what() << "\n";
        return FailureExitCode;
    }
}

}  // namespace hb
