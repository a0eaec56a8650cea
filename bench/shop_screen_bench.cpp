// Opening the shop on a category of twelve cards, and scrolling that list with a finger at 60
// frames a second, on the headless backend over the game's real start-up (built on the tests'
// scene pieces, tests/scene/ShippedPlatform.h and GameSceneLayers.h). The open is timed from
// the request to the end of the frame that shows the cards (kept cards are activated; the
// first open, which also copies them from the template, is reported apart). The scroll frame
// is a steady frame of a drag: its share of the 16.7 ms budget and its heap allocations,
// counted through a replaced operator new; a steady frame should make none.
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "core/data/DataReader.h"
#include "core/data/PlayerState.h"
#include "scene/GameSceneLayers.h"
#include "scene/Initializator.h"
#include "scene/ShippedPlatform.h"
#include "scene/ShopScreenBuilder.h"
#include "services/logic/StillGameClock.h"
#include "services/logic/TempSpeedupModule.h"
#include "ui/GuiScene.h"
#include "ui/MainScreenModel.h"
#include "ui/ShopScreenModel.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr double kFrameSec = 1.0 / 60;
const char* const kCategory = "multipliers";  // twelve cards once every place is built

/// A player with every place built and plenty to spend, in a game scene with the shop and a
/// stand-in main screen to close it to.
struct ShopBenchScene : hb::testing::ShippedPlatform {
    ShopBenchScene() {
        hb::PlayerState state;
        state.TutorialComplete = true;
        for (int i = 1; i <= 9; ++i) {
            hb::GeneratorData& place = state.Generators["place" + std::to_string(i)];
            place.IsActive = true;
            place.LastCollectTime = clock->Now();
        }
        (*state.Currency.Currencies)["Soft"] = 1e12;
        (*state.Currency.Currencies)["Hard"] = 1e6;
        store->Set(hb::DataReader::STATE_KEY, hb::DataReader::GetData(state));
        hb::engine::SceneObject& main = scene.GetScene().CreateUiObject("Main", &scene.screens);
        main.SetActive(false);
        scene.gui.AddScreen(
            main.AddComponent<hb::testing::RecordingScreen<hb::MainScreenModel>>("main", log));
        initializator.SetGameInstaller(scene.installer);
        initializator.SetTempSpeedupModule(std::make_shared<hb::TempSpeedupModule>(gameClock));
        scene.installer.SetInitializator(initializator);
        scene.installer.InstallBindings();
        model = scene.gui.Get<hb::ShopScreenModel>();
    }
    /// From the request to the end of the frame that shows the cards, in milliseconds.
    double Open() {
        const auto start = std::chrono::steady_clock::now();
        model->SetCategory(hb::CategoryId(kCategory));
        scene.gui.Show<hb::ShopScreenModel>(false);
        scene.Frame(kFrameSec);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    void Close() {
        scene.gui.Show<hb::MainScreenModel>(false);
        scene.Frame(kFrameSec);
    }

    hb::StillGameClock gameClock;
    std::vector<std::string> log;  // the stand-in's calls
    hb::testing::GameSceneLayers scene;
    hb::Initializator& initializator = scene.game.AddComponent<hb::Initializator>();
    hb::ShopScreen& shop = hb::ShopScreenBuilder::Build(scene.context);
    hb::ShopScreenModel* model = nullptr;
};

void BM_OpenShop(benchmark::State& state) {
    ShopBenchScene scene;
    const double firstOpenMs = scene.Open();
    const auto cards = static_cast<double>(scene.shop.Items().size());
    scene.Close();
    for (auto _ : state) {
        state.SetIterationTime(scene.Open() / 1000);
        scene.Close();
    }
    state.counters["cards"] = cards;
    state.counters["first_open_ms"] = firstOpenMs;
}
BENCHMARK(BM_OpenShop)->Unit(benchmark::kMillisecond)->UseManualTime();

/// Where the finger is in frame `frame` of a drag that sweeps the list up and down: window
/// pixels, over the middle of the list, a sweep every four seconds.
hb::Vec2 FingerAt(long long frame) {
    const double phase = static_cast<double>(frame % 240) / 240 * 2 * 3.14159265358979;
    return {270, static_cast<float>(620 - 220 * std::sin(phase))};
}

void BM_ScrollShopFrame(benchmark::State& state) {
    ShopBenchScene scene;
    scene.Open();
    hb::engine::HeadlessEngine& headless = scene.scene.headless;
    long long frame = 0;
    headless.platform.TouchDown(0, FingerAt(frame));
    // Warm-up over two sweeps: hit lists, draw buffers and the drag reach their steady size.
    for (; frame < 480; ++frame) {
        headless.platform.TouchMove(0, FingerAt(frame));
        headless.Step(kFrameSec);
    }
    const hb::engine::ScrollView& list = *scene.shop.Scroll()->List();
    float offset = list.Offset().y;
    double travelled = 0;  // canvas units the list moved while timed
    const long long first = frame;
    const long long before = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        headless.platform.TouchMove(0, FingerAt(frame));
        headless.Step(kFrameSec);
        ++frame;
        const float now = list.Offset().y;
        travelled += std::abs(now - offset);
        offset = now;
    }
    const double elapsedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto frames = static_cast<double>(frame - first);
    const double frameMs = elapsedMs / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before) / frames;
    state.counters["budget_share_pct"] = frameMs / kFrameBudgetMs * 100;
    state.counters["draw_commands"] = static_cast<double>(headless.renderer.LastFrame().commands.size());
    state.counters["cards"] = static_cast<double>(scene.shop.Items().size());
    state.counters["scroll_range"] = scene.shop.Scroll()->List()->MaxOffset().y;
    state.counters["travel_per_frame"] = travelled / frames;
}
BENCHMARK(BM_ScrollShopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
