// The statistics report on large inputs: time per report, and the peak of
// the memory a run allocates, as a multiple of the input's size.
//
// What it must show on a machine of our size (8+ cores, any one is used):
// - a 1 MB realistic draw-history text, filter on and off: <= 100 ms a report;
// - 10 MB: <= 12 x the 1 MB time (growth stays linear);
// - 1 MB with 10,000 distinct bracketed notes, filter on: <= 1 s;
// - peak memory of a run <= 6 x the size of its text.
#include "stat_text_generator.h"

#include "core/stats/simplified_chinese.h"
#include "core/stats/statistics.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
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

const std::string& text_of(int kind, std::size_t megabytes)
{
    static std::string cache[3][11];
    std::string& t = cache[kind][megabytes];
    if (t.empty())
        t = kind == 1   ? stat_text::bracket_heavy_text(megabytes << 20, 10000, 5)
            : kind == 2 ? stat_text::open_notes_text(megabytes << 20, 10000, 6)
                        : stat_text::realistic_draw_text(megabytes << 20, 1 + unsigned(megabytes));
    return t;
}

// Arguments: megabytes, bracket filter (0/1), text kind: 0 realistic, 1 with
// 10,000 distinct bracketed notes, 2 with 10,000 notes left open around a
// shared inner note.
void BM_Report(benchmark::State& state)
{
    const std::size_t mb = std::size_t(state.range(0));
    const bool filter = state.range(1) != 0;
    const std::string& input = text_of(int(state.range(2)), mb);
    std::size_t peak = 0;
    for (auto _ : state) {
        std::size_t before = g_live.load();
        g_peak.store(before);
        std::string report = pikora::run_statistics(input, filter);
        benchmark::DoNotOptimize(report.data());
        peak = std::max(peak, g_peak.load() - before);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * input.size()));
    // What a run allocates at its peak, and that with the input counted too.
    state.counters["peak_x"] = double(peak) / double(input.size());
    state.counters["peak_with_input_x"] = double(peak + input.size()) / double(input.size());
}

BENCHMARK(BM_Report)
    ->ArgNames({"MB", "filter", "kind"})
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Args({10, 0, 0})
    ->Args({10, 1, 0})
    ->Args({1, 1, 1})
    ->Args({1, 1, 2})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    // The character table is built at first use; tell its cost apart.
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(pikora::to_simplified_chinese("x"));
    auto t1 = std::chrono::steady_clock::now();
    std::printf("simplified-character table built in %.1f ms\n",
                std::chrono::duration<double, std::milli>(t1 - t0).count());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
