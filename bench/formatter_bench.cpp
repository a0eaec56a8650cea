// FormatPrice(x, 5) over amounts from 0.5 to 1e21 against snprintf("%.3f") of the same numbers
// into a std::string. The ratio of the two times is the figure to watch (target: at most 3).
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/text/Formatter.h"

namespace {

/// Log-uniform amounts, so every thousands step up to "cc" is met about equally often.
const std::vector<double>& Amounts() {
    static const std::vector<double> amounts = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> exponent(-0.3, 21.0);
        std::vector<double> values(1024);
        for (double& value : values) {
            value = std::pow(10.0, exponent(random));
        }
        return values;
    }();
    return amounts;
}

void FormatPrice(benchmark::State& run) {
    for (auto _ : run) {
        for (double amount : Amounts()) {
            std::string text = hb::Formatter::FormatPrice(amount, 5);
            benchmark::DoNotOptimize(text.data());
        }
    }
    run.SetItemsProcessed(run.iterations() * static_cast<std::int64_t>(Amounts().size()));
}
BENCHMARK(FormatPrice);

void Snprintf(benchmark::State& run) {
    for (auto _ : run) {
        for (double amount : Amounts()) {
            char buffer[64];
            const int length = std::snprintf(buffer, sizeof buffer, "%.3f", amount);
            std::string text(buffer, static_cast<std::size_t>(length));
            benchmark::DoNotOptimize(text.data());
        }
    }
    run.SetItemsProcessed(run.iterations() * static_cast<std::int64_t>(Amounts().size()));
}
BENCHMARK(Snprintf);

}  // namespace

BENCHMARK_MAIN();
