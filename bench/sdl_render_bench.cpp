// Frames per second of whole engine frames drawing the 500-object scene (bench/FrameBenchScene.h)
// and a screen of rounded, shadowed panels with wrapped text (bench/PanelBenchScene.h) through
// the SDL renderer, against an SDL program that only clears and presents the same window. Run
// with SDL_VIDEODRIVER=dummy (software renderer) or under xvfb-run; the ratios are printed at the
// end. The panel run counts the shapes rasterised per timed frame: cached, it is 0.
#include <cstdio>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include <SDL.h>

#include "FrameBenchScene.h"
#include "PanelBenchScene.h"
#include "engine/core/Engine.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"

namespace {

using namespace hb::engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

SdlPlatform::Settings WindowSettings() { return {"sdl_render_bench", kWidth, kHeight, false, false}; }

void BM_ClearAndPresent(benchmark::State& state) {
    SdlPlatform platform(WindowSettings());
    SDL_Renderer* renderer = SDL_CreateRenderer(platform.Window(), -1, 0);
    if (renderer == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 250, 230, 235, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(info.name);
    SDL_DestroyRenderer(renderer);
}
BENCHMARK(BM_ClearAndPresent)->Unit(benchmark::kMillisecond)->UseRealTime();

/// An engine on the SDL backends whose frames never wait, for the scene benchmarks.
struct EngineWindow {
    static SdlPlatform::Settings Settings() {
        SdlPlatform::Settings settings = WindowSettings();
        settings.fixedStepSec = 1.0 / 60;  // frames never wait
        return settings;
    }
    /// Runs frames while the benchmark times them; counts the frame rate and names the renderer.
    void RunFrames(benchmark::State& state) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer.Handle(), &info);
        for (auto _ : state) {
            engine.RunFrame();
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.SetLabel(info.name);
    }

    SdlPlatform platform{Settings()};
    SdlFont font{FontLocator::FindFaces("")};
    SdlRenderer renderer{platform.Window(), font, {}};
    SdlTextMeasurer textMeasurer{font};
    Engine engine{{platform, renderer, textMeasurer}};
};

void BM_Render500Objects(benchmark::State& state) {
    EngineWindow window;
    bench::FrameBenchScene scene(window.engine);
    window.RunFrames(state);
    state.counters["commands"] = static_cast<double>(window.engine.LastDrawList().commands.size());
}
BENCHMARK(BM_Render500Objects)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderPanelsAndText(benchmark::State& state) {
    EngineWindow window;
    bench::PanelBenchScene scene(window.engine);
    window.engine.RunFrame();  // the first frame rasterises every shape and renders every line
    const std::uint64_t warm = window.renderer.ShapeCache().Rasterisations();
    window.RunFrames(state);
    state.counters["rasterised_per_frame"] =
        static_cast<double>(window.renderer.ShapeCache().Rasterisations() - warm) /
        static_cast<double>(state.iterations());
    state.counters["shapes"] = static_cast<double>(window.engine.LastDrawList().shapes.size());
}
BENCHMARK(BM_RenderPanelsAndText)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Prints the usual table, then the scene's frame rate as a share of the bare loop's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.iterations > 0 && run.real_accumulated_time > 0) {
                fps_[run.benchmark_name()] = static_cast<double>(run.iterations) / run.real_accumulated_time;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto bare = fps_.find("BM_ClearAndPresent/real_time");
        if (bare == fps_.end()) {
            return;
        }
        for (const char* name : {"BM_Render500Objects/real_time", "BM_RenderPanelsAndText/real_time"}) {
            if (const auto scene = fps_.find(name); scene != fps_.end()) {
                std::printf("video driver %s: %s %.0f fps, clear+present %.0f fps, ratio %.3f\n",
                            SDL_GetCurrentVideoDriver(), name, scene->second, bare->second,
                            scene->second / bare->second);
            }
        }
    }

private:
    std::map<std::string, double> fps_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video cannot start: %s\n", SDL_GetError());
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
