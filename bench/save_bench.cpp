// Save round trip of a full player state (nine places, thirty purchase records, ten boosts):
// DataReader::GetData then GetObject, against a bare RapidJSON parse and write of the same text.
// The ratio of the two times is the figure to watch (target: at most 2).
//
// A save with its backups (StateStorage::Save: the state and the backup of the save it replaces
// in one SQLite transaction) against a save without (the state alone), both into a store in a
// scratch directory, each save a changed state 30 s of game time after the previous one.
// Target: the ratio under 1.5.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <unistd.h>

#include "core/data/DataReader.h"
#include "core/data/PlayerState.h"
#include "core/data/SaveBackups.h"
#include "core/data/StateStorage.h"
#include "platform/SqlitePreferencesStore.h"

namespace {

using namespace hb;

std::shared_ptr<PlayerState> FullState() {
    BalanceData balance;
    for (int place = 1; place <= 9; ++place) {
        balance.Places["place" + std::to_string(place)] = {};
    }
    auto state = PlayerState::CreateNew(balance, 1234, 56, 0);
    double stamp = 1'766'400'000'123;
    for (auto entry = state->Generators.begin(); entry != state->Generators.end(); ++entry) {
        GeneratorData& generator = entry.value();
        generator.IsActive = true;
        generator.GeneratorLevels = {25, 25, 17, 0};
        generator.StoredCurrency = 1.2345678901234e17 / (stamp - 1'766'399'999'000);
        generator.LastCollectTime = stamp;
        generator.IsAutomated = true;
        stamp += 777;
    }
    (*state->Currency.Currencies)["Soft"] = 9.87654321e21;
    state->Currency.TotalEarned["Soft"] = 3.3333333333333e25;
    for (int item = 0; item < 30; ++item) {
        const std::string id = "item" + std::to_string(item);
        state->PruchasedItems[id] = stamp + item * 1000.5;
        if (item % 3 == 0) {
            state->PurchaseCounts[id] = item % 5;
        }
    }
    for (int boost = 0; boost < 10; ++boost) {
        const std::string id = "boost" + std::to_string(boost);
        if (boost % 2 == 0) {
            state->BoostStartTime[id] = stamp - boost * 60'000;
        } else {
            state->BoostsAmount[id] = boost;
        }
    }
    state->TutorialStep = "openShop";
    state->AcceleratorOpened = true;
    state->LastIngameTime = stamp;
    return state;
}

void SaveRoundTrip(benchmark::State& run) {
    const auto state = FullState();
    for (auto _ : run) {
        const std::string text = DataReader::GetData(*state);
        PlayerState loaded = DataReader::GetObject<PlayerState>(text, DataReader::STATE_KEY);
        benchmark::DoNotOptimize(loaded.RebornCounter);
    }
    run.SetLabel(std::to_string(DataReader::GetData(*state).size()) + " bytes");
}
BENCHMARK(SaveRoundTrip);

/// Full precision as the reader parses (a save must read back its exact doubles); the default
/// flags for comparison.
template <unsigned ParseFlags>
void BareRapidJson(benchmark::State& run) {
    const std::string text = DataReader::GetData(*FullState());
    for (auto _ : run) {
        rapidjson::Document document;
        document.Parse<ParseFlags>(text.data(), text.size());
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer> writer(out);
        document.Accept(writer);
        benchmark::DoNotOptimize(out.GetSize());
    }
}
BENCHMARK(BareRapidJson<rapidjson::kParseFullPrecisionFlag>)->Name("BareRapidJson");
BENCHMARK(BareRapidJson<rapidjson::kParseDefaultFlags>)->Name("BareRapidJsonDefaultFlags");

/// A store in a directory of its own, removed afterwards.
class ScratchStore {
public:
    ScratchStore()
        : _dir(std::filesystem::temp_directory_path() /
               ("heartbloom-save-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_dir);
        store = SqlitePreferencesStore::OpenInDirectory(_dir);
    }
    ~ScratchStore() {
        store.reset();
        std::filesystem::remove_all(_dir);
    }

    std::unique_ptr<SqlitePreferencesStore> store;

private:
    std::filesystem::path _dir;
};

void SaveWithoutBackups(benchmark::State& run) {
    ScratchStore scratch;
    const auto state = FullState();
    for (auto _ : run) {
        state->LastIngameTime += 30'000;
        scratch.store->Set(DataReader::STATE_KEY, DataReader::GetData(*state));
    }
}
BENCHMARK(SaveWithoutBackups);

void SaveWithBackups(benchmark::State& run) {
    ScratchStore scratch;
    double nowMs = 1'766'400'000'000;
    StateStorage storage(*scratch.store, [&nowMs] { return nowMs; });
    const auto state = FullState();
    storage.Save(*state);
    for (auto _ : run) {
        state->LastIngameTime += 30'000;
        nowMs += 30'000;
        storage.Save(*state);
    }
    run.SetLabel(std::to_string(SaveBackups(*scratch.store).NewestFirst().size()) + " backups");
}
BENCHMARK(SaveWithBackups);

}  // namespace

BENCHMARK_MAIN();
