// The records query: the kind of a query text by its GBK byte length and
// first bytes, the matching records with their following draws, and the
// StatInputLines that feed the statistics input.
#pragma once

#include "core/records/draw_record.h"
#include "core/records/record_grid.h"

#include <string>
#include <string_view>
#include <vector>

namespace pikora {

enum class QueryKind {
    None,          // finds nothing
    SpecialNumber, // 2 bytes: the special number
    Issue,         // 3 bytes: the issue within the year
    RegularNumber, // "p1".."p6" and two bytes: the k-th regular number in drawing order
    Year,          // 4 bytes from "19" or "20": the year of the draw date
    MonthDay,      // any other 4 bytes not starting with "p": month and day of the draw date
};

struct QueryText {
    QueryKind kind = QueryKind::None;
    int position = 0; // 1..6 for RegularNumber
};
QueryText classify_query(std::string_view q);

bool query_matches(const QueryText& kind, std::string_view q, std::string_view line);

// Issue + 1 as three digits, the way a following draw is recognised:
// "017" gives "018", "099" "100", "999" "000".
std::string next_issue(std::string_view issue);

// "08 双 小 合双 合大 大尾 " and CR LF: the number and five words.
std::string stat_input_line(std::string_view number);

// The two option boxes as the query finds them (they are disabled while it runs).
struct QueryOptions {
    bool next_draw = false; // G选择框_同时显示下一期开奖记录
    bool feed = false;      // G选择框_加入统计
    bool details = false;   // F选择框_开奖记录显示详细项目
};

struct QueryResult {
    // Result rows from row 1 on, numbered together in column 0; no cell backgrounds.
    std::vector<GridRow> rows;
    std::vector<bool> next_draw_row; // per row: a following draw
    // The boxes after the query (a year query unticks both, issue and
    // month-day queries untick the feed).
    bool next_draw = false;
    bool feed = false;
    // Odd rows 0x80E000 and even rows white; otherwise all white.
    bool stripes = false;
    // The statistics input is emptied first, then `stat_input` appended.
    bool empty_stat_input = false;
    std::string stat_input;
    // The statistics run once at the end.
    bool run_statistics = false;
};

QueryResult run_record_query(const DrawRecordLines& lines, std::string_view q, QueryOptions options);

} // namespace pikora
