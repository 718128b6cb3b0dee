// The statistics report on large inputs: its speed (bytes processed, so that
// --benchmark_format=json gives bytes_per_second), and the peak memory of a
// run as a multiple of the input's size, the input itself counted (peak_x).
//
// What it must show on a machine of our size (any one core is used):
// - Realistic/MB:10/filter:1, the whole report of 10 MB: <= 70 ms (>= 140 MB/s);
//   Realistic/MB:1 <= 8 ms;
// - FixedCost (a report of a few bytes) <= 2 ms, and the first report of the
//   process, tables built, printed at the start: <= 2 ms;
// - peak_x <= 1.5 in every case;
// - linear: Realistic/MB:20 <= 2.1 x Realistic/MB:10; BracketedNotes (10,000
//   distinct notes), OpenNotes (10,000 notes left open) and Traditional no
//   slower per byte than Realistic of the same size and filter.
// The page's own path around the engine is measured by stats_page_bench.
#include "stat_text_generator.h"

#include "core/stats/statistics.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <map>
#include <new>

namespace {

std::atomic<std::size_t> g_live{0}, g_peak{0};

void note_alloc(void* p)
{
    std::size_t live = g_live.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    std::size_t peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
}

void* counted_alloc(std::size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    note_alloc(p);
    return p;
}

void counted_free(void* p) noexcept
{
    if (!p)
        return;
    g_live.fetch_sub(malloc_usable_size(p));
    std::free(p);
}

} // namespace

void* operator new(std::size_t n) { return counted_alloc(n); }
void* operator new[](std::size_t n) { return counted_alloc(n); }
void operator delete(void* p) noexcept { counted_free(p); }
void operator delete[](void* p) noexcept { counted_free(p); }
void operator delete(void* p, std::size_t) noexcept { counted_free(p); }
void operator delete[](void* p, std::size_t) noexcept { counted_free(p); }

namespace {

enum Kind { kRealistic, kBracketedNotes, kOpenNotes, kTraditional };

const std::string& text_of(Kind kind, std::size_t megabytes)
{
    static std::map<std::pair<int, std::size_t>, std::string> cache;
    std::string& t = cache[{int(kind), megabytes}];
    if (t.empty()) {
        const std::size_t bytes = megabytes << 20;
        const unsigned seed = 1 + unsigned(megabytes);
        t = kind == kBracketedNotes ? stat_text::bracket_heavy_text(bytes, 10000, seed)
            : kind == kOpenNotes    ? stat_text::open_notes_text(bytes, 10000, seed)
            : kind == kTraditional  ? stat_text::traditional_draw_text(bytes, seed)
                                    : stat_text::realistic_draw_text(bytes, seed);
    }
    return t;
}

// Arguments: megabytes, bracket filter (0/1).
void report(benchmark::State& state, Kind kind)
{
    const std::size_t mb = std::size_t(state.range(0));
    const bool filter = state.range(1) != 0;
    const std::string& input = text_of(kind, mb);
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = g_live.load();
        g_peak.store(before);
        std::string report = pikora::run_statistics(input, filter);
        benchmark::DoNotOptimize(report.data());
        peak = std::max(peak, g_peak.load() - before);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * input.size()));
    state.counters["peak_x"] = double(peak + input.size()) / double(input.size());
}

void BM_Realistic(benchmark::State& state) { report(state, kRealistic); }
void BM_BracketedNotes(benchmark::State& state) { report(state, kBracketedNotes); }
void BM_OpenNotes(benchmark::State& state) { report(state, kOpenNotes); }
void BM_Traditional(benchmark::State& state) { report(state, kTraditional); }

// What a report costs beyond its bytes.
void BM_FixedCost(benchmark::State& state)
{
    const std::string input = "01 02\r\n";
    for (auto _ : state) {
        std::string report = pikora::run_statistics(input, state.range(0) != 0);
        benchmark::DoNotOptimize(report.data());
    }
}

BENCHMARK(BM_Realistic)
    ->ArgNames({"MB", "filter"})
    ->ArgsProduct({{1, 10, 20}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BracketedNotes)->ArgNames({"MB", "filter"})->Args({1, 1})->Args({10, 0})->Args({10, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenNotes)->ArgNames({"MB", "filter"})->Args({1, 1})->Args({10, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Traditional)->ArgNames({"MB", "filter"})->Args({1, 1})->Args({10, 0})->Args({10, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedCost)->ArgName("filter")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The tables are built at the first report of the process; tell that cost apart.
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(pikora::run_statistics("01 02\r\n", true));
    const double first_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("first report of the process, tables built: %.2f ms (target <= 2 ms)\n", first_ms);
    benchmark::AddCustomContext("first_report_ms", std::to_string(first_ms));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
