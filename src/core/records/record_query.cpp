/*
 * Finds the draw records that match a short typed text and prepares what the window shows
 * afterwards. run_record_query classifies the text once, tests each line with query_matches, and
 * can add the following draw below a match. That following draw, not the match itself, supplies
 * the statistics input. The lines must be in drawing order, since the follower is looked for at
 * the next index.
 */
#include "core/records/record_query.h"

#include "core/common/encoding.h"
#include "core/common/gbk_text.h"

namespace pikora {

QueryText classify_query(std::string_view q)
{
    switch (q.size()) {
    case 2:
        return {QueryKind::SpecialNumber, 0};
    case 3:
        return {QueryKind::Issue, 0};
    case 4:
        // "p317" asks for 17 as the third regular number. A "p" text with another second byte,
        // such as "p717", finds nothing and does not fall through to month and day.
        if (q[0] == 'p') {
            if (q[1] >= '1' && q[1] <= '6')
                return {QueryKind::RegularNumber, q[1] - '0'};
            return {QueryKind::None, 0};
        }
        // No month is 19 or 20, so this test takes no real month-day text away: "2010" is a year,
        // "1031" is 31 October.
        if (q.substr(0, 2) == "19" || q.substr(0, 2) == "20")
            return {QueryKind::Year, 0};
        return {QueryKind::MonthDay, 0};
    default:
        return {QueryKind::None, 0};
    }
}

// `kind` must come from classify_query on the same `q`; that ensures the four bytes that substr(2)
// relies on.
bool query_matches(const QueryText& kind, std::string_view q, std::string_view line)
{
    switch (kind.kind) {
    case QueryKind::SpecialNumber:
        return draw_record::special(line) == q;
    case QueryKind::Issue:
        return draw_record::issue(line) == q;
    case QueryKind::RegularNumber:
        return draw_record::regular(line, kind.position) == q.substr(2);
    case QueryKind::Year:
        return draw_record::date_year(line) == q;
    case QueryKind::MonthDay:
        return draw_record::date_month_day(line) == q;
    case QueryKind::None:
        break;
    }
    return false;
}

std::string next_issue(std::string_view issue)
{
    // Two zeros in front guarantee three characters to cut: 17 + 1 gives "0018", then "018".
    const std::string text = "00" + std::to_string(leading_number(issue) + 1);
    return text.substr(text.size() - 3);
}

std::string stat_input_line(std::string_view number)
{
    static const struct {
        std::string even, odd, big, small, sum_even, sum_odd, sum_big, sum_small, tail_big, tail_small;
    } w = {gbk::from_utf8("双"),   gbk::from_utf8("单"),   gbk::from_utf8("大"),   gbk::from_utf8("小"),
           gbk::from_utf8("合双"), gbk::from_utf8("合单"), gbk::from_utf8("合大"), gbk::from_utf8("合小"),
           gbk::from_utf8("大尾"), gbk::from_utf8("小尾")};
    const long long value = leading_number(number);
    // The digits by their bytes, as the grid's 特合 and 特尾 take them.
    const std::string_view tens = number.substr(0, std::min<std::size_t>(number.size(), 1));
    const std::string_view units = number.substr(number.size() - std::min<std::size_t>(number.size(), 1));
    // For "25" the digit sum is 7 and the unit 5, which gives 单 大 合单 合大 大尾. The limits 25, 7 and 5
    // match the > 24, > 6 and > 4 of record_row, so change both together.
    const long long digit_sum = leading_number(tens) + leading_number(units);
    const long long unit = leading_number(units);
    std::string line(number);
    line += ' ';
    (line += value % 2 == 0 ? w.even : w.odd) += ' ';
    (line += value >= 25 ? w.big : w.small) += ' ';
    (line += digit_sum % 2 == 0 ? w.sum_even : w.sum_odd) += ' ';
    (line += digit_sum >= 7 ? w.sum_big : w.sum_small) += ' ';
    (line += unit >= 5 ? w.tail_big : w.tail_small) += " \r\n";
    return line;
}

QueryResult run_record_query(const DrawRecordLines& lines, std::string_view q, QueryOptions options)
{
    QueryResult out;
    const QueryText kind = classify_query(q);
    bool next_draw = options.next_draw;
    bool feed = options.feed;
    if (kind.kind == QueryKind::Year)
        next_draw = feed = false;
    // Taken before the loop clears the feed, so an issue or month-day query with the feed ticked
    // still empties the input, though it adds nothing.
    out.empty_stat_input = feed;

    auto add_row = [&](std::string_view line, bool following) {
        GridRow row = record_row(line, options.details);
        row.background = no_backgrounds(); // the query colours whole rows only
        // Counted before the push, so numbering starts at 1 and runs on through matches and
        // following draws.
        row.cells[0] = std::to_string(out.rows.size() + 1);
        out.rows.push_back(std::move(row));
        // Pushed together with the row, so both vectors share one index.
        out.next_draw_row.push_back(following);
    };

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (kind.kind == QueryKind::Issue || kind.kind == QueryKind::MonthDay)
            feed = false; // these kinds never feed the statistics
        if (!query_matches(kind, q, line))
            continue;
        add_row(line, false);
        // The last record has no follower. Without next_draw the feed adds nothing either, because
        // the feeding code lies below this point.
        if (!next_draw || i + 1 == lines.size())
            continue;
        const std::string_view next = lines[i + 1];
        // The issue alone decides: no year crossing, a gap shows nothing.
        if (draw_record::issue(next) != next_issue(draw_record::issue(line)))
            continue;
        // A follower that matches the query itself appears again as a match on the next pass.
        add_row(next, true);
        if (!feed)
            continue;
        // A regular number is fed from the same drawing position in the following draw, a special
        // number from its special number.
        const std::string_view x = kind.kind == QueryKind::RegularNumber ? draw_record::regular(next, kind.position)
                                   : kind.kind == QueryKind::SpecialNumber ? draw_record::special(next)
                                                                           : std::string_view{};
        // A piece without a number, or zero, adds no line to the statistics.
        if (leading_number(x) != 0)
            out.stat_input += stat_input_line(x);
    }
    out.next_draw = next_draw;
    out.feed = feed;
    out.stripes = next_draw;
    out.run_statistics = feed;
    return out;
}

} // namespace pikora
