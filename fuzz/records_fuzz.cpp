// Arbitrary bytes through the draw records: decipher, lines, fields, grid
// rows with the detail columns, fills, and a query of every kind.
#include "core/records/draw_record.h"
#include "core/records/record_grid.h"
#include "core/records/record_query.h"
#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

void run(const pikora::DrawRecordLines& lines, std::string_view own_query)
{
    namespace dr = pikora::draw_record;
    for (const std::string& line : lines) {
        check(dr::key(line).size() <= 7 && dr::date(line).size() <= 8 && dr::regulars(line).size() <= 17);
        check(dr::special(line).size() <= 2 && dr::animal(line).size() <= 2 && dr::element(line).size() <= 2);
        const pikora::GridRow row = pikora::record_row(line, true);
        check(row.cells[3].size() == 18);
        check(row.picture >= 0 && row.picture <= 49);
    }
    pikora::GridData grid(19);
    const auto written = pikora::show_draw_records(grid, lines, true);
    check(grid.row_count() == int(lines.size()) + 1);
    check(written.size() <= lines.size());
    check(pikora::show_draw_records(grid, lines, true).empty());
    pikora::GridData plain(8);
    pikora::show_draw_records(plain, lines, true);
    if (!lines.empty())
        (void)pikora::is_latest_record(grid.cell(grid.row_count() - 1, 1), lines);

    static const char* const fixed[] = {"08", "018", "p106", "p617", "2014", "1988", "0108", "p706", "P106", ""};
    auto query = [&](std::string_view q) {
        for (int options = 0; options < 8; ++options) {
            const pikora::QueryResult r =
                pikora::run_record_query(lines, q, {bool(options & 1), bool(options & 2), bool(options & 4)});
            check(r.rows.size() == r.next_draw_row.size());
            check(r.rows.size() <= 2 * lines.size());
            for (std::size_t i = 0; i < r.rows.size(); ++i)
                check(r.rows[i].cells[0] == std::to_string(i + 1));
        }
    };
    for (const char* q : fixed)
        query(q);
    query(own_query);
    (void)pikora::stat_input_line(own_query);
    (void)pikora::next_issue(own_query);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    // A query text of up to 6 bytes (every kind's length), then the list.
    const std::string own_query = in.piece(6);
    const std::string body = in.rest();
    const std::string& key = pikora::default_records_key();

    // As downloaded: through the checks and RC4.
    (void)pikora::check_download(body, key);
    run(*pikora::load_records(body, key), own_query);
    // As already deciphered, so that the fuzzer shapes the lines itself.
    run(pikora::split_record_lines(std::string_view(body).substr(0, std::min(body.find('\0'), body.size()))),
        own_query);
    return 0;
}
