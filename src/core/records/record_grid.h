// The rows of the records grids as plain data: the texts of the 19 columns,
// the ball picture of the special number and the cell backgrounds, derived
// from one DrawRecord line. Row 0 is the header row; row k shows line k.
#pragma once

#include "core/records/draw_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pikora {

inline constexpr int kRecordColumns = 19;
inline constexpr int kPlainRecordColumns = 8;
inline constexpr int kPictureColumn = 5;
inline constexpr int kFirstDetailColumn = 8;

// Colours are 0xBBGGRR, blue in the high byte.
inline constexpr std::uint32_t kNoColour = 0xFFFFFFFFu;
inline constexpr std::uint32_t kLightGrey = 0xECECEC;
inline constexpr std::uint32_t kGrey = 0xC0C0C0;
inline constexpr std::uint32_t kRedWave = 0xC080FF;
inline constexpr std::uint32_t kGreenWave = 0x80E000;
inline constexpr std::uint32_t kBlueWave = 0xFF8800;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kQueryStripe = 0x80E000;

struct GridColumn {
    std::string title; // GBK
    int width;         // pixels
};
// 序号 .. 家野, the same for both grids.
const std::array<GridColumn, kRecordColumns>& record_grid_column_table();

constexpr std::array<std::uint32_t, kRecordColumns> no_backgrounds()
{
    std::array<std::uint32_t, kRecordColumns> a{};
    a.fill(kNoColour);
    return a;
}

struct GridRow {
    std::array<std::string, kRecordColumns> cells; // GBK
    int picture = 0;                               // the ball 1..49 of column 5, 0 for none
    std::array<std::uint32_t, kRecordColumns> background = no_backgrounds();
};

// Columns 1..7 and the picture of `line`; with `details` also the eleven
// detail columns 8..18 and the backgrounds of 12..18. Column 0 is the caller's.
GridRow record_row(std::string_view line, bool details);

// Column 3: the six regular numbers sorted ascending, two digits and a blank each.
std::string sorted_regulars(std::string_view line);

// The plain storage of one grid: rows of cells, a column count that hides
// the columns beyond it, and nothing of the window.
class GridData {
public:
    explicit GridData(int columns = kPlainRecordColumns) : columns_(clamp_columns(columns)) { reset(); }

    // The header row alone, every cell empty.
    void reset();
    int row_count() const { return int(rows_.size()); }
    // Growing adds empty rows at the end; shrinking drops rows from the end.
    void set_row_count(int rows);
    void add_row() { rows_.emplace_back(); }
    int column_count() const { return columns_; }
    // Cells beyond the new count are gone.
    void set_column_count(int columns);

    // An absent cell reads as an empty text; writes to absent cells do nothing.
    const std::string& cell(int row, int column) const;
    void set_cell(int row, int column, std::string text);
    void set_row(int row, GridRow data); // drops what lies beyond the column count
    const GridRow& row(int row) const { return rows_.at(std::size_t(row)); }

private:
    static int clamp_columns(int c) { return c < 0 ? 0 : c > kRecordColumns ? kRecordColumns : c; }
    void trim(GridRow& r) const;

    std::vector<GridRow> rows_;
    int columns_;
};

// Titles of row 0, for all 19 columns whatever the count.
void set_grid_titles(GridData& grid);

// The load's growth: one row per line plus the header row; rows are never removed.
void grow_record_grid(GridData& grid, std::size_t lines);

// Fills the rows whose column 1 does not yet hold their line's key; returns
// the rows written, ascending. A row already showing its key is never rewritten.
std::vector<int> show_draw_records(GridData& grid, const DrawRecordLines& lines, bool details);

} // namespace pikora
