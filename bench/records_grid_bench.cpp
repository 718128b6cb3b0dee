// The records grids on 10,000 synthetic draws, in the window, offscreen.
//
// What it must show on a machine of our size:
// - the first fill of G高级表格 with the detail columns, the view shown and
//   painted: <= 150 ms;
// - against a plain fill with one QTableWidgetItem per cell and a picture
//   decoded per row, in the same run: ours at least 10 x faster;
// - 10,000 draws shown in both grids take <= 40 MB of resident memory beyond
//   the empty window.
#include "support/synthetic_draws.h"
#include "support/window_fixture.h"

#include "core/common/ball_images.h"
#include "core/common/files.h"
#include "core/common/settings_store.h"
#include "core/records/record_grid.h"
#include "core/records/records_file.h"
#include "ui/app/main_window.h"
#include "ui/common/picture_button.h"
#include "ui/common/qt_text.h"
#include "ui/records/draw_records_page.h"
#include "ui/records/record_grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int kDraws = 10000;

const pikora::DrawRecordLines& draw_lines()
{
    static const pikora::DrawRecordLines lines = synthetic::lines(kDraws);
    return lines;
}

double g_ours_ms = 0, g_items_ms = 0;

double elapsed_ms(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// Times `fill` on a view at the grid's place in a window shown offscreen,
// after `clear` (not timed), and ends with one paint; the mean in ms.
template <typename View, typename Clear, typename Fill>
double time_fills(benchmark::State& state, Clear clear, Fill fill)
{
    QWidget top;
    auto* view = new View(&top);
    view->setGeometry(16, 16, 931, 523);
    top.resize(964, 644);
    top.show();
    double total = 0;
    for (auto _ : state) {
        clear(view);
        const auto start = std::chrono::steady_clock::now();
        fill(view, draw_lines());
        view->viewport()->repaint();
        const double ms = elapsed_ms(start);
        state.SetIterationTime(ms / 1000);
        total += ms;
    }
    return total / double(state.iterations());
}

// What the records page does on a first fill: the rows, the titles, the style, one paint.
void BM_FirstFillOurs(benchmark::State& state)
{
    g_ours_ms = time_fills<RecordGrid>(
        state,
        [](RecordGrid* grid) {
            grid->reset_grid();
            grid->set_column_count(pikora::kRecordColumns);
        },
        [](RecordGrid* grid, const pikora::DrawRecordLines& lines) {
            grid->set_row_count(int(lines.size()) + 1);
            grid->set_picture_column(pikora::kPictureColumn);
            grid->grid_model()->write_rows(
                [&](pikora::GridData& rows) { return pikora::show_draw_records(rows, lines, true); });
            grid->set_titles();
            grid->set_text_colour(Qt::black);
            grid->set_font_size(0);
            grid->set_centred(true);
            grid->set_current_cell(grid->row_count() - 1, 0);
        });
    state.counters["target_ms"] = 150;
}
BENCHMARK(BM_FirstFillOurs)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same rows the way the grid control's per-cell operations would cost
// them: an item per cell, a picture decoded for every row.
void BM_FirstFillOneItemPerCell(benchmark::State& state)
{
    g_items_ms = time_fills<QTableWidget>(
        state,
        [](QTableWidget* table) {
            table->setColumnCount(pikora::kRecordColumns);
            table->setRowCount(0);
        },
        [](QTableWidget* table, const pikora::DrawRecordLines& lines) {
            table->setRowCount(int(lines.size()) + 1);
            const auto& columns = pikora::record_grid_column_table();
            for (int c = 0; c < pikora::kRecordColumns; ++c) {
                table->setColumnWidth(c, columns[std::size_t(c)].width);
                table->setItem(0, c, new QTableWidgetItem(qt_text(columns[std::size_t(c)].title)));
            }
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const int row = int(i + 1);
                pikora::GridRow r = pikora::record_row(lines[i], true);
                r.cells[0] = std::to_string(row);
                for (int c = 0; c < pikora::kRecordColumns; ++c) {
                    auto* item = new QTableWidgetItem(qt_text(r.cells[std::size_t(c)]));
                    item->setTextAlignment(Qt::AlignCenter);
                    item->setForeground(Qt::black);
                    if (r.background[std::size_t(c)] != pikora::kNoColour)
                        item->setBackground(colour_of_bgr(r.background[std::size_t(c)]));
                    table->setItem(row, c, item);
                }
                QPixmap ball;
                const std::string_view gif = pikora::ball_image(r.picture ? r.picture : 1);
                ball.loadFromData(reinterpret_cast<const uchar*>(gif.data()), uint(gif.size()), "GIF");
                table->item(row, pikora::kPictureColumn)->setData(Qt::DecorationRole, ball);
            }
            table->setCurrentCell(table->rowCount() - 1, 0);
        });
}
BENCHMARK(BM_FirstFillOneItemPerCell)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

long resident_kb()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// 10,000 draws in the main grid and 10,000 rows in the query grid of the real window.
void measure_memory()
{
    ProgramDirFixture fixture;
    pikora::DrawRecordLines lines = draw_lines();
    for (std::string& l : lines)
        l.replace(35, 2, "08"); // every draw matches the query "08"
    if (!pikora::write_setting(pikora::SettingKey::RecordDetails, "\xD5\xE6") || // 真
        !pikora::store_records_body(synthetic::encipher(synthetic::text_of(lines)))) {
        std::printf("memory: could not prepare the program directory\n");
        return;
    }
    auto window = std::make_unique<MainWindow>();
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    malloc_trim(0);
    const long empty_kb = resident_kb();

    QTest::mouseClick(window->findChild<PictureButton*>(u8text("图形按钮6_开奖记录")), Qt::LeftButton);
    window->findChild<QLineEdit*>(u8text("G编辑框_数据"))->setText(u8text("08"));
    QTest::mouseClick(window->findChild<QPushButton*>(u8text("G按钮_查询")), Qt::LeftButton);
    auto* grid = window->findChild<QTableView*>(u8text("G高级表格"));
    auto* query_grid = window->findChild<QTableView*>(u8text("G高级表格_查询"));
    grid->viewport()->repaint();
    query_grid->viewport()->repaint();
    malloc_trim(0);
    const long shown_kb = resident_kb();
    std::printf("memory: %d rows in G高级表格, %d in G高级表格_查询: %.1f MB beyond the empty window "
                "(target <= 40 MB)\n",
                grid->model()->rowCount() - 1, query_grid->model()->rowCount() - 1,
                double(shown_kb - empty_kb) / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WebViewUnit::set_recording_mode(true);
    std::printf("targets: first fill with details <= 150 ms; >= 10 x faster than one item per cell; "
                "<= 40 MB for 10,000 draws in both grids\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_ours_ms > 0 && g_items_ms > 0)
        std::printf("first fill: ours %.1f ms, one item per cell %.1f ms: %.1f x faster (target >= 10 x)\n",
                    g_ours_ms, g_items_ms, g_items_ms / g_ours_ms);
    measure_memory();
    return 0;
}
