// Frames per second of the SDL renderer drawing a 500-object scene, against an SDL program that
// only clears and presents the same window. Run under xvfb-run (or SDL_VIDEODRIVER=dummy); the
// ratio of the two is printed at the end.
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/core/Backend.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

using namespace hb::engine;

constexpr int kObjects = 500;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

void AddQuad(DrawList& list, Rect rect, Color color, int textureId) {
    DrawCommand command;
    command.textureId = textureId;
    command.firstVertex = static_cast<std::uint32_t>(list.vertices.size());
    command.vertexCount = 4;
    command.firstIndex = static_cast<std::uint32_t>(list.indices.size());
    command.indexCount = 6;
    list.vertices.push_back({{rect.x, rect.y}, color, {0, 0}});
    list.vertices.push_back({{rect.x + rect.width, rect.y}, color, {1, 0}});
    list.vertices.push_back({{rect.x + rect.width, rect.y + rect.height}, color, {1, 1}});
    list.vertices.push_back({{rect.x, rect.y + rect.height}, color, {0, 1}});
    for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) {
        list.indices.push_back(index);
    }
    list.commands.push_back(command);
}

void AddText(DrawList& list, const std::string& text, Rect rect) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.textOffset = static_cast<std::uint32_t>(list.text.size());
    command.textLength = static_cast<std::uint32_t>(text.size());
    command.rect = rect;
    command.color = {0.2f, 0.1f, 0.2f, 1};
    command.fontSize = 18;
    list.text += text;
    list.commands.push_back(command);
}

/// 500 UI objects on a grid of cards: a plain panel, a textured icon and a label for every
/// fifth, some half transparent.
DrawList MakeScene(int iconId) {
    DrawList list;
    constexpr int kColumns = 10;
    const float cellWidth = static_cast<float>(kWidth) / kColumns;
    const float cellHeight = static_cast<float>(kHeight) / (kObjects / kColumns);
    for (int i = 0; i < kObjects; ++i) {
        const Rect cell{static_cast<float>(i % kColumns) * cellWidth, static_cast<float>(i / kColumns) * cellHeight,
                        cellWidth - 2, cellHeight - 2};
        const float shade = static_cast<float>(i % 7) / 7;
        if (i % 5 == 0) {
            AddText(list, "Card " + std::to_string(i), cell);
        } else if (i % 5 == 1) {
            AddQuad(list, cell, {1, 1, 1, 1}, iconId);
        } else {
            AddQuad(list, cell, {0.9f, 0.4f + shade / 2, 0.6f, i % 3 == 0 ? 0.5f : 1.f}, 0);
        }
    }
    return list;
}

Texture MakeIcon() {
    Texture icon{64, 64, std::vector<std::uint8_t>(64 * 64 * 4), 1};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool inside = (x - 32) * (x - 32) + (y - 32) * (y - 32) < 30 * 30;
            std::uint8_t* pixel = &icon.rgba[static_cast<std::size_t>((y * 64 + x) * 4)];
            pixel[0] = 230;
            pixel[1] = static_cast<std::uint8_t>(60 + y * 2);
            pixel[2] = 120;
            pixel[3] = inside ? 255 : 0;
        }
    }
    return icon;
}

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
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(info.name);
    SDL_DestroyRenderer(renderer);
}
BENCHMARK(BM_ClearAndPresent)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Render500Objects(benchmark::State& state) {
    SdlPlatform platform(WindowSettings());
    SdlFont font(FontLocator::Find(""));
    SdlRenderer renderer(platform.Window(), font, {});
    TextureRegistry textures;
    const DrawList scene = MakeScene(textures.Add("icon", MakeIcon()));
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer.Handle(), &info);
    for (auto _ : state) {
        renderer.Render(scene, textures);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["commands"] = static_cast<double>(scene.commands.size());
    state.SetLabel(info.name);
}
BENCHMARK(BM_Render500Objects)->Unit(benchmark::kMillisecond)->UseRealTime();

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
        const auto scene = fps_.find("BM_Render500Objects/real_time");
        if (bare != fps_.end() && scene != fps_.end()) {
            std::printf("video driver %s: scene %.0f fps, clear+present %.0f fps, ratio %.3f\n",
                        SDL_GetCurrentVideoDriver(), scene->second, bare->second, scene->second / bare->second);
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
