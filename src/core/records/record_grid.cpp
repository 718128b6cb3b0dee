/*
 * Derives the display cells of a draw record and keeps them in a plain grid. record_row parses one
 * line into texts, a picture number and background colours, taking its words from a table built
 * once. show_draw_records grows the grid, compares each line's key with column 1 and stores only
 * the rows that differ. GridData trims rows to its column count whenever they are stored or the
 * count changes, so hidden columns hold no old content.
 */
#include "core/records/record_grid.h"

#include "core/board/number_attributes.h"
#include "core/common/encoding.h"
#include "core/common/gbk_text.h"

#include <algorithm>

namespace pikora {
namespace {

// The members are filled by position in words(), so their order must match the initialiser there.
struct Words {
    std::string head, tail, digit_sum, even, odd, big, small, red, green, blue;
    std::string sum_even, sum_odd, sum_big, sum_small, tail_big, tail_small, domestic, wild;
    std::vector<std::string> domestic_animals;
};

const Words& words()
{
    static const Words w = [] {
        auto G = [](const char* utf8) { return gbk::from_utf8(utf8); };
        Words w{G("头"), G("尾"), G("合"), G("双"), G("单"), G("大"), G("小"), G("红"), G("绿"), G("蓝"),
                G("合双"), G("合单"), G("合大"), G("合小"), G("大尾"), G("小尾"), G("家畜"), G("野兽"), {}};
        // Runs after the words are set because it looks up the slots by w.domestic; record_row
        // later compares a record's animal with these names.
        for (int slot : slots_of(w.domestic))
            w.domestic_animals.push_back(slot_animal(slot));
        return w;
    }();
    return w;
}

std::string str(std::string_view v) { return std::string(v); }

} // namespace

// The table position is the column index that record_row and set_grid_titles use, so moving an
// entry means moving the cell code too.
const std::array<GridColumn, kRecordColumns>& record_grid_column_table()
{
    static const std::array<GridColumn, kRecordColumns> columns = [] {
        constexpr struct {
            const char* title;
            int width;
        } table[kRecordColumns] = {
            {"序号", 60},     {"年份/期数", 100}, {"开奖日期", 100}, {"大小序平码", 160}, {"落球序平码", 160},
            {"特别号码", 70}, {"特肖", 60},       {"五行", 60},      {"总和", 60},        {"特头", 60},
            {"特尾", 60},     {"特合", 60},       {"特单双", 60},    {"特大小", 60},      {"特波色", 60},
            {"特合单双", 70}, {"特合大小", 70},   {"特尾大小", 70},  {"家野", 70},
        };
        std::array<GridColumn, kRecordColumns> out;
        for (int c = 0; c < kRecordColumns; ++c)
            out[std::size_t(c)] = {gbk::from_utf8(table[c].title), table[c].width};
        return out;
    }();
    return columns;
}

namespace {

// The six numbers of column 4, ascending, and their sum.
std::string sorted_regulars(std::string_view line, long long& sum)
{
    const std::string_view drawn = draw_record::regulars(line);
    std::array<long long, 6> n{};
    // The numbers are two bytes wide and three bytes apart, so the pieces start at 1, 4, 7, 10, 13
    // and 16.
    for (int k = 0; k < 6; ++k)
        n[std::size_t(k)] = leading_number(byte_piece(drawn, 1 + 3 * k, 2));
    std::sort(n.begin(), n.end());
    std::string out;
    out.reserve(18);
    // The sum is handed back so that record_row can build the total of column 8 without parsing
    // the numbers again.
    sum = 0;
    for (long long v : n) {
        out += gbk::two_digits(int(v));
        out += ' ';
        sum += v;
    }
    return out;
}

} // namespace

std::string sorted_regulars(std::string_view line)
{
    long long sum = 0;
    return sorted_regulars(line, sum);
}

// Column 5 gets no text, since the picture stands there. Take special number "37": tens 3, units 7
// and digit sum 10 give 单, 大, 合双, 合大 and 大尾 in columns 12, 13, 15, 16 and 17.
GridRow record_row(std::string_view line, bool details)
{
    const Words& w = words();
    GridRow r;
    auto& c = r.cells;
    c[1] = str(draw_record::key(line));
    c[2] = str(draw_record::date(line));
    c[4] = str(draw_record::regulars(line));
    long long sum = 0;
    c[3] = sorted_regulars(line, sum);
    const std::string_view s = draw_record::special(line);
    const std::string_view animal = draw_record::animal(line);
    c[6] = str(animal);
    c[7] = str(draw_record::element(line));
    // A text that is no ball shows no picture (not the picture of another row).
    r.picture = ball_number(s);
    if (!details)
        return r;

    // Digits by their bytes, as the columns 特头 and 特尾 show them.
    const std::string_view tens = s.substr(0, std::min<std::size_t>(s.size(), 1));
    // The min keeps substr in bounds for an empty text, where both digits are empty. A one-byte
    // text serves as tens and units alike.
    const std::string_view units = s.substr(s.size() - std::min<std::size_t>(s.size(), 1));
    const long long value = leading_number(s);
    const long long digit_sum = leading_number(tens) + leading_number(units);
    const long long unit = leading_number(units);
    // The first word of a pair gets the darker grey. Columns 12 and 15 are written out by hand
    // because there the first word, the even one, gets the lighter grey.
    auto pick = [&](int col, bool first, const std::string& a, const std::string& b) {
        c[std::size_t(col)] = first ? a : b;
        r.background[std::size_t(col)] = first ? kGrey : kLightGrey;
    };

    c[8] = std::to_string(sum + value);
    c[9] = str(tens) + w.head;
    c[10] = str(units) + w.tail;
    c[11] = std::to_string(digit_sum) + w.digit_sum;
    // The grey of each pair goes to the word the table lists with it.
    c[12] = value % 2 == 0 ? w.even : w.odd;
    r.background[12] = value % 2 == 0 ? kLightGrey : kGrey;
    pick(13, value > 24, w.big, w.small);
    // With no ball number, column 14 stays empty and uncoloured, and attributes_of is not asked.
    if (const int n = ball_number(s); n != 0) {
        const std::string& wave = attributes_of(n).wave;
        c[14] = wave;
        r.background[14] = wave == w.red ? kRedWave : wave == w.green ? kGreenWave : kBlueWave;
    }
    c[15] = digit_sum % 2 == 0 ? w.sum_even : w.sum_odd;
    r.background[15] = digit_sum % 2 == 0 ? kLightGrey : kGrey;
    pick(16, digit_sum > 6, w.sum_big, w.sum_small);
    pick(17, unit > 4, w.tail_big, w.tail_small);
    const bool domestic = std::find(w.domestic_animals.begin(), w.domestic_animals.end(), animal) !=
                          w.domestic_animals.end();
    pick(18, domestic, w.domestic, w.wild);
    return r;
}

// Leaves one empty header row; the titles are gone too and need set_grid_titles again.
void GridData::reset()
{
    rows_.clear();
    rows_.emplace_back();
}

void GridData::set_row_count(int rows) { rows_.resize(std::size_t(std::max(rows, 0))); }

void GridData::set_column_count(int columns)
{
    // Trimming the rows now means that a later, larger count shows empty cells, not the texts from
    // before.
    columns_ = clamp_columns(columns);
    for (GridRow& r : rows_)
        trim(r);
}

const std::string& GridData::cell(int row, int column) const
{
    // Gives the returned reference something lasting to point to. A reference to a real cell holds
    // only until the rows are resized or cleared.
    static const std::string empty;
    if (row < 0 || row >= row_count() || column < 0 || column >= columns_)
        return empty;
    return rows_[std::size_t(row)].cells[std::size_t(column)];
}

void GridData::set_cell(int row, int column, std::string text)
{
    if (row < 0 || row >= row_count() || column < 0 || column >= columns_)
        return;
    rows_[std::size_t(row)].cells[std::size_t(column)] = std::move(text);
}

void GridData::set_row(int row, GridRow data)
{
    if (row < 0 || row >= row_count())
        return;
    // Trimmed before storing, so a detailed row put into an 8-column grid loses columns 8 to 18
    // and their backgrounds.
    trim(data);
    rows_[std::size_t(row)] = std::move(data);
}

void GridData::trim(GridRow& r) const
{
    for (int c = columns_; c < kRecordColumns; ++c) {
        r.cells[std::size_t(c)].clear();
        r.background[std::size_t(c)] = kNoColour;
    }
    // The picture belongs to column 5, so it goes when the count is 5 or less.
    if (columns_ <= kPictureColumn)
        r.picture = 0;
}

void set_grid_titles(GridData& grid)
{
    const auto& columns = record_grid_column_table();
    // set_cell ignores columns beyond the current count, so after widening the grid the titles
    // must be set again.
    for (int c = 0; c < kRecordColumns; ++c)
        grid.set_cell(0, c, columns[std::size_t(c)].title);
}

void grow_record_grid(GridData& grid, std::size_t lines)
{
    // The cap comes before the header row is added, which keeps the conversion to int in range.
    const int wanted = int(std::min<std::size_t>(lines, 100000000) + 1);
    if (grid.row_count() < wanted)
        grid.set_row_count(wanted);
}

std::vector<int> show_draw_records(GridData& grid, const DrawRecordLines& lines, bool details)
{
    grow_record_grid(grid, lines.size());
    std::vector<int> written;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int k = int(i + 1);
        const std::string_view line = lines[i];
        // Only the key is compared, so rows already filled keep their content when `details`
        // changes; reset the grid first to have them built anew.
        if (grid.cell(k, 1) == draw_record::key(line))
            continue;
        GridRow row = record_row(line, details);
        // record_row leaves column 0 empty; the number is the line's place in the list, counted
        // from 1.
        row.cells[0] = std::to_string(k);
        grid.set_row(k, std::move(row));
        written.push_back(k);
    }
    return written;
}

} // namespace pikora
