// The statistics page's own path around the engine, on the real widgets:
// what a click costs before the engine starts, on a box whose edits have
// settled (BM_ClickToGbk: the box's text taken, then made GBK, which the
// page does on the worker), and the report into the result box
// (BM_ReportIntoBox). BM_DocumentRead is Qt's read of the document, which
// the page does on the window's thread once edits have settled, or at a
// click that follows an edit at once (then it adds to the click's path).
//
// What it must show on a machine of our size: for 10 MB of realistic draw
// text, BM_ClickToGbk + BM_ReportIntoBox <= 20 ms. The conversion table is
// built at the first use in a process; its cost is printed at the start.
#include "stat_text_generator.h"

#include "core/common/encoding.h"
#include "core/stats/statistics.h"
#include "ui/common/box_snapshot.h"
#include "ui/common/box_text.h"
#include "ui/common/edit_box.h"
#include "ui/common/qt_text.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<QPlainTextEdit> box_with(std::size_t megabytes)
{
    auto box = std::make_unique<QPlainTextEdit>();
    box->setPlainText(qt_text(stat_text::realistic_draw_text(megabytes << 20, 1 + unsigned(megabytes))));
    return box;
}

long minor_faults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// A click on a settled box: its text taken and made GBK. The page faults
// per click are counted too (they are not where the time goes).
void BM_ClickToGbk(benchmark::State& state)
{
    const std::size_t mb = std::size_t(state.range(0));
    auto box = box_with(mb);
    BoxSnapshot snapshot(box.get());
    std::size_t bytes = 0;
    const long faults = minor_faults();
    for (auto _ : state) {
        std::string text = gbk_crlf_text(snapshot.text());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
    state.counters["faults"] = double(minor_faults() - faults) / double(state.iterations());
}

void BM_DocumentRead(benchmark::State& state)
{
    const std::size_t mb = std::size_t(state.range(0));
    auto box = box_with(mb);
    for (auto _ : state) {
        QString raw = box->document()->toRawText();
        benchmark::DoNotOptimize(raw.data());
    }
}

void BM_ReportIntoBox(benchmark::State& state)
{
    const std::size_t mb = std::size_t(state.range(0));
    const std::string report =
        pikora::run_statistics(stat_text::realistic_draw_text(mb << 20, 1 + unsigned(mb)), true);
    QPlainTextEdit box;
    for (auto _ : state)
        set_edit_box_text(&box, report);
    state.counters["report_bytes"] = double(report.size());
}

BENCHMARK(BM_ClickToGbk)->ArgName("MB")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentRead)->ArgName("MB")->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportIntoBox)->ArgName("MB")->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(gbk_crlf_text(QStringView(u"x")));
    std::printf("box text table built in %.2f ms\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
