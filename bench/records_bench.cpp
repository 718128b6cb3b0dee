// The draw records core on 10,000 synthetic draws.
//
// What it must show on a machine of our size:
// - decipher and load 10,000 draws: <= 20 ms;
// - a query over 10,000 draws with the following draws listed: <= 20 ms;
// - an update that appends one draw, core part (checks, decipher, load, the
//   latest-record test, the fill that writes the one new row): <= 5 ms.
#include "support/synthetic_draws.h"

#include "core/records/draw_record.h"
#include "core/records/record_grid.h"
#include "core/records/record_query.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kDraws = 10000;

const std::string& body_of(int draws)
{
    static std::string bodies[2];
    std::string& b = bodies[draws == kDraws ? 0 : 1];
    if (b.empty())
        b = synthetic::encipher(synthetic::text_of(synthetic::lines(draws)));
    return b;
}

void BM_DecipherAndLoad(benchmark::State& state)
{
    const std::string& body = body_of(kDraws);
    for (auto _ : state) {
        pikora::DrawRecordSnapshot lines = pikora::load_records(body, pikora::default_records_key());
        benchmark::DoNotOptimize(lines->data());
    }
    state.counters["target_ms"] = 20;
}
BENCHMARK(BM_DecipherAndLoad)->Unit(benchmark::kMillisecond);

// Argument: the query text's kind (0 special number, 1 issue, 2 regular number).
void BM_QueryWithFollowingDraws(benchmark::State& state)
{
    static const char* const texts[] = {"08", "018", "p106"};
    const pikora::DrawRecordLines lines = synthetic::lines(kDraws);
    std::size_t rows = 0;
    for (auto _ : state) {
        pikora::QueryResult r = pikora::run_record_query(lines, texts[state.range(0)], {true, true, true});
        rows = r.rows.size();
        benchmark::DoNotOptimize(r.rows.data());
    }
    state.counters["rows"] = double(rows);
    state.counters["target_ms"] = 20;
}
BENCHMARK(BM_QueryWithFollowingDraws)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_UpdateAppendingOneDraw(benchmark::State& state)
{
    const std::string& key = pikora::default_records_key();
    pikora::GridData grid(pikora::kRecordColumns);
    pikora::show_draw_records(grid, *pikora::load_records(body_of(kDraws), key), true);
    const std::string& body = body_of(kDraws + 1);
    std::size_t written = 0;
    for (auto _ : state) {
        if (pikora::check_download(body, key) != pikora::DownloadCheck::Accepted)
            state.SkipWithError("refused");
        pikora::DrawRecordSnapshot lines = pikora::load_records(body, key);
        if (!pikora::is_latest_record(grid.cell(grid.row_count() - 1, 1), *lines))
            written = pikora::show_draw_records(grid, *lines, true).size();
        state.PauseTiming();
        grid.set_cell(kDraws + 1, 1, ""); // the new row unshown again
        state.ResumeTiming();
    }
    if (written != 1)
        state.SkipWithError("the update did not write exactly one row");
    state.counters["target_ms"] = 5;
}
BENCHMARK(BM_UpdateAppendingOneDraw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    std::printf("targets: decipher+load 10,000 draws <= 20 ms; query with following draws <= 20 ms; "
                "update appending one draw <= 5 ms\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
