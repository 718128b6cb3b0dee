// The rows of the records grid: the derived detail columns with their
// backgrounds, the sorted numbers, pictures, and fills that write only the
// rows not yet shown.
#include "core/records/record_grid.h"

#include "core/common/encoding.h"
#include "support/synthetic_draws.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using pikora::GridData;
using pikora::GridRow;

std::string g(const char* utf8) { return gbk::from_utf8(utf8); }

// GBK bytes of the words the worked cases name.
const std::string kTou = "\xCD\xB7", kWei = "\xCE\xB2", kHe = "\xBA\xCF", kDan = "\xB5\xA5", kShuang = "\xCB\xAB",
                  kDa = "\xB4\xF3", kXiao = "\xD0\xA1", kHong = "\xBA\xEC", kLv = "\xC2\xCC", kLan = "\xC0\xB6",
                  kJiaChu = "\xBC\xD2\xD0\xF3", kYeShou = "\xD2\xB0\xCA\xDE", kGou = "\xB9\xB7", kLong = "\xC1\xFA",
                  kShui = "\xCB\xAE";

std::string line_with(const std::string& special, const std::string& animal = kGou,
                      const std::string& regulars = "45 07 12 33 01 28")
{
    return "2020018 20200214 " + regulars + " " + special + " " + animal + " synthetic " + kShui;
}

struct Detail {
    const char* special;
    std::string sum, head, tail, digit_sum, parity;
    std::uint32_t parity_bg;
    std::string size;
    std::uint32_t size_bg;
    std::string wave;
    std::uint32_t wave_bg;
    std::string sum_parity;
    std::uint32_t sum_parity_bg;
    std::string sum_size;
    std::uint32_t sum_size_bg;
    std::string tail_size;
    std::uint32_t tail_size_bg;
};

TEST(RecordRow, DetailColumnsOfTheWorkedCases)
{
    constexpr std::uint32_t grey = 0xC0C0C0, light = 0xECECEC;
    // Regular numbers 45 07 12 33 01 28 sum to 126.
    const Detail cases[] = {
        {"49", "175", "4" + kTou, "9" + kWei, "13" + kHe, kDan, grey, kDa, grey, kLv, 0x80E000, kHe + kDan, grey,
         kHe + kDa, grey, kDa + kWei, grey},
        {"24", "150", "2" + kTou, "4" + kWei, "6" + kHe, kShuang, light, kXiao, light, kHong, 0xC080FF, kHe + kShuang,
         light, kHe + kXiao, light, kXiao + kWei, light},
        {"25", "151", "2" + kTou, "5" + kWei, "7" + kHe, kDan, grey, kDa, grey, kLan, 0xFF8800, kHe + kDan, grey,
         kHe + kDa, grey, kDa + kWei, grey},
        {"10", "136", "1" + kTou, "0" + kWei, "1" + kHe, kShuang, light, kXiao, light, kLan, 0xFF8800, kHe + kDan, grey,
         kHe + kXiao, light, kXiao + kWei, light},
    };
    for (const Detail& c : cases) {
        const GridRow r = pikora::record_row(line_with(c.special), true);
        const auto& t = r.cells;
        SCOPED_TRACE(c.special);
        EXPECT_EQ(t[8], c.sum);
        EXPECT_EQ(t[9], c.head);
        EXPECT_EQ(t[10], c.tail);
        EXPECT_EQ(t[11], c.digit_sum);
        // Columns 12 to 17 carry a background of their own.
        const std::pair<const std::string&, std::uint32_t> coloured[] = {
            {c.parity, c.parity_bg},         {c.size, c.size_bg},         {c.wave, c.wave_bg},
            {c.sum_parity, c.sum_parity_bg}, {c.sum_size, c.sum_size_bg}, {c.tail_size, c.tail_size_bg}};
        for (std::size_t k = 0; k < std::size(coloured); ++k) {
            EXPECT_EQ(t[12 + k], coloured[k].first) << 12 + k;
            EXPECT_EQ(r.background[12 + k], coloured[k].second) << 12 + k;
        }
        for (int col = 0; col < 12; ++col)
            EXPECT_EQ(r.background[std::size_t(col)], pikora::kNoColour) << col;
    }
}

TEST(RecordRow, PlainColumnsAndTheSortedNumbers)
{
    const GridRow r = pikora::record_row(line_with("08"), false);
    EXPECT_EQ(r.cells[0], "");
    EXPECT_EQ(r.cells[1], "2020018");
    EXPECT_EQ(r.cells[2], "20200214");
    EXPECT_EQ(r.cells[3], "01 07 12 28 33 45 ");
    EXPECT_EQ(r.cells[4], "45 07 12 33 01 28");
    EXPECT_EQ(r.cells[6], kGou);
    EXPECT_EQ(r.cells[7], kShui);
    EXPECT_EQ(r.picture, 8);
    // Without the details the columns 8..18 stay empty and uncoloured.
    for (int col = 8; col < 19; ++col) {
        EXPECT_EQ(r.cells[std::size_t(col)], "") << col;
        EXPECT_EQ(r.background[std::size_t(col)], pikora::kNoColour) << col;
    }
}

TEST(RecordRow, DomesticAndWildAnimals)
{
    const GridRow dog = pikora::record_row(line_with("08", kGou), true);
    EXPECT_EQ(dog.cells[18], kJiaChu);
    EXPECT_EQ(dog.background[18], 0xC0C0C0u);
    const GridRow dragon = pikora::record_row(line_with("09", kLong), true);
    EXPECT_EQ(dragon.cells[18], kYeShou);
    EXPECT_EQ(dragon.background[18], 0xECECECu);
    for (const char* animal : {"牛", "马", "羊", "鸡", "猪"})
        EXPECT_EQ(pikora::record_row(line_with("08", g(animal)), true).cells[18], kJiaChu) << animal;
    for (const char* animal : {"鼠", "虎", "兔", "蛇", "猴"})
        EXPECT_EQ(pikora::record_row(line_with("08", g(animal)), true).cells[18], kYeShou) << animal;
}

TEST(RecordRow, MalformedLinesReadAsZerosAndShowNoPicture)
{
    const GridRow empty = pikora::record_row("", true);
    EXPECT_EQ(empty.cells[1], "");
    EXPECT_EQ(empty.cells[3], "00 00 00 00 00 00 ");
    EXPECT_EQ(empty.cells[8], "0");
    EXPECT_EQ(empty.cells[9], kTou);
    EXPECT_EQ(empty.cells[11], "0" + kHe);
    EXPECT_EQ(empty.cells[12], kShuang);
    EXPECT_EQ(empty.cells[14], ""); // no wave holds an empty number
    EXPECT_EQ(empty.background[14], pikora::kNoColour);
    EXPECT_EQ(empty.cells[18], kYeShou);
    EXPECT_EQ(empty.picture, 0);
    for (const char* special : {"00", "50", "ab", "8 "})
        EXPECT_EQ(pikora::record_row(line_with(special), true).picture, 0) << special;
    EXPECT_EQ(pikora::record_row(line_with("8a"), true).cells[11], "8" + kHe); // 8 + the 0 of "a"
}

TEST(GridData, CellsOutsideTheGridReadEmptyAndIgnoreWrites)
{
    GridData grid(8);
    EXPECT_EQ(grid.row_count(), 1);
    grid.set_cell(0, 8, "x");
    grid.set_cell(1, 0, "x");
    grid.set_cell(-1, 0, "x");
    EXPECT_EQ(grid.cell(0, 8), "");
    EXPECT_EQ(grid.cell(5, 1), "");
    pikora::set_grid_titles(grid);
    EXPECT_EQ(grid.cell(0, 1), g("年份/期数"));
    EXPECT_EQ(grid.cell(0, 8), "");
    const auto& columns = pikora::record_grid_column_table();
    const int widths[19] = {60, 100, 100, 160, 160, 70, 60, 60, 60, 60, 60, 60, 60, 60, 60, 70, 70, 70, 70};
    for (int c = 0; c < 19; ++c)
        EXPECT_EQ(columns[std::size_t(c)].width, widths[c]) << c;
    EXPECT_EQ(columns[18].title, "\xBC\xD2\xD2\xB0"); // 家野
}

TEST(ShowDrawRecords, WritesOnlyRowsNotYetShown)
{
    GridData grid(19);
    pikora::DrawRecordLines lines = synthetic::lines(5);
    lines[2] = ""; // an empty line's row stays blank: its empty key counts as shown
    EXPECT_EQ(pikora::show_draw_records(grid, lines, true), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(grid.row_count(), 6);
    EXPECT_EQ(grid.cell(1, 0), "1");
    EXPECT_EQ(grid.cell(5, 0), "5");
    EXPECT_EQ(grid.cell(5, 1), pikora::draw_record::key(lines[4]));
    for (int c = 0; c < 19; ++c)
        EXPECT_EQ(grid.cell(3, c), "") << c;

    // A second fill of the same list writes nothing.
    EXPECT_TRUE(pikora::show_draw_records(grid, lines, true).empty());
    // One more draw: only its row; a changed line with an unchanged key stays as shown.
    const std::string shown = grid.cell(2, 4);
    lines[1].replace(17, 2, "99");
    lines.push_back(synthetic::lines(6).back());
    EXPECT_EQ(pikora::show_draw_records(grid, lines, true), (std::vector<int>{6}));
    EXPECT_EQ(grid.cell(2, 4), shown);
}

TEST(ShowDrawRecords, AShorterListKeepsTheExtraRows)
{
    GridData grid(8);
    pikora::show_draw_records(grid, synthetic::lines(4), false);
    pikora::grow_record_grid(grid, 2);
    EXPECT_EQ(grid.row_count(), 5);
    EXPECT_TRUE(pikora::show_draw_records(grid, synthetic::lines(2), false).empty());
    EXPECT_EQ(grid.cell(4, 0), "4");
}

TEST(ShowDrawRecords, DetailsBeyondAnEightColumnGridAreNotWritten)
{
    GridData grid(8);
    pikora::show_draw_records(grid, synthetic::lines(1), true);
    EXPECT_EQ(grid.cell(1, 7), synthetic::lines(1)[0].substr(synthetic::lines(1)[0].size() - 2));
    EXPECT_EQ(grid.row(1).cells[8], "");
    EXPECT_EQ(grid.row(1).background[12], pikora::kNoColour);
}

} // namespace
