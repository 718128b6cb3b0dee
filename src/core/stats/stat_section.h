// The layout shared by the 21 report sections: header with the total, the
// zero line, and one line per count value, labels in display order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pikora {

struct StatSectionLabel {
    std::string_view text;
    long long count = 0;
};

// A category section ("\r\n【" + name + "统计】..."); "" when the total is 0.
// Count lines are tried for the values 1..bound.
std::string stat_category_section(std::string_view name, const std::vector<StatSectionLabel>& labels,
                                  long long bound);

// The overall section ("【综合统计】..."), with the " (共n码)" trailers; always
// written, also for a total of 0.
std::string stat_overall_section(const std::vector<StatSectionLabel>& labels, long long bound);

} // namespace pikora
