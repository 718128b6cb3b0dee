/*
 * Builds the GBK text of one report section from labels and their counts. Both public functions
 * write a head with the summed count, then share append_body, which picks the count values that
 * get a line and has append_line_labels gather the labels for each. The `overall` flag only adds
 * the trailer with the number of labels on the line.
 */
#include "core/stats/stat_section.h"

#include "core/common/encoding.h"
#include "core/common/gbk_text.h"

#include <algorithm>

namespace pikora {
namespace {

struct SectionTexts {
    std::string overall_head = gbk::from_utf8("【综合统计】(总次数:");
    std::string category_head_open = gbk::from_utf8("\r\n【");
    std::string category_head_close = gbk::from_utf8("统计】(总次数:");
    std::string head_end = gbk::from_utf8("次)\r\n");
    std::string zero_line = gbk::from_utf8("〖００次〗");
    std::string count_open = gbk::from_utf8("〖");
    std::string count_close = gbk::from_utf8("次〗");
    std::string trailer_open = gbk::from_utf8(" (共");
    std::string trailer_close = gbk::from_utf8("码)");
};

const SectionTexts& texts()
{
    // Converted from UTF-8 once, on the first call; later calls, from any thread, only read it.
    static const SectionTexts t;
    return t;
}

void append_line_labels(std::string& out, const std::vector<StatSectionLabel>& labels, long long count,
                        bool overall)
{
    int on_line = 0;
    for (const StatSectionLabel& l : labels)
        if (l.count == count) {
            // The last label gets a blank too, so the trailer, which opens with its own, follows
            // two blanks.
            out.append(l.text);
            out += ' ';
            ++on_line;
        }
    if (overall) {
        out += texts().trailer_open;
        out += gbk::full_width_digits(on_line);
        out += texts().trailer_close;
    }
    out += "\r\n";
}

// Counts 0, 3, 3, 12 with bound 10 give the zero line and one line for 3 holding two labels; 12
// gets no line, though the head's total of 18 includes it.
void append_body(std::string& out, const std::vector<StatSectionLabel>& labels, long long bound, bool overall)
{
    const SectionTexts& t = texts();
    if (std::any_of(labels.begin(), labels.end(), [](const StatSectionLabel& l) { return l.count == 0; })) {
        out += t.zero_line;
        append_line_labels(out, labels, 0, overall);
    }
    // Only the values some label has write a line, so walk those rather
    // than every value up to the bound.
    std::vector<long long> values;
    for (const StatSectionLabel& l : labels)
        if (l.count >= 1 && l.count <= bound)
            values.push_back(l.count);
    std::sort(values.begin(), values.end());
    // unique drops only neighbouring duplicates, hence the sort, which also puts the lines in
    // ascending order.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    for (long long i : values) {
        out += t.count_open;
        // Padded to two digits: 7 becomes 07, 123 stays as it is. The totals in the heads are not
        // padded.
        out += gbk::to_full_width(i < 10 ? "0" + std::to_string(i) : std::to_string(i));
        out += t.count_close;
        append_line_labels(out, labels, i, overall);
    }
}

long long total_of(const std::vector<StatSectionLabel>& labels)
{
    long long total = 0;
    for (const StatSectionLabel& l : labels)
        total += l.count;
    return total;
}

} // namespace

std::string stat_category_section(std::string_view name, const std::vector<StatSectionLabel>& labels,
                                  long long bound)
{
    const long long total = total_of(labels);
    if (total == 0)
        return {};
    const SectionTexts& t = texts();
    std::string out = t.category_head_open;
    out.append(name);
    out += t.category_head_close;
    out += gbk::to_full_width(std::to_string(total));
    out += t.head_end;
    append_body(out, labels, bound, false);
    return out;
}

std::string stat_overall_section(const std::vector<StatSectionLabel>& labels, long long bound)
{
    const SectionTexts& t = texts();
    std::string out = t.overall_head;
    // With all counts 0 this writes a single 0, and the zero line then lists every label.
    out += gbk::to_full_width(std::to_string(total_of(labels)));
    out += t.head_end;
    append_body(out, labels, bound, true);
    return out;
}

} // namespace pikora
