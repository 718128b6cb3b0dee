/*
 * Passes the input to scan_stat_sections and joins the resulting sections into one report.
 */
#include "core/stats/statistics.h"

#include "core/stats/stat_scan.h"

namespace pikora {

StatSectionText stat_sections(std::string_view input_gbk, bool strip_brackets)
{
    return scan_stat_sections(input_gbk, strip_brackets);
}

std::string run_statistics(std::string_view input_gbk, bool strip_brackets)
{
    StatSectionText sections = stat_sections(input_gbk, strip_brackets);
    std::string report;
    // Summing the sizes first lets the report be allocated once; an empty section adds nothing to
    // it.
    std::size_t size = 0;
    for (const std::string& s : sections)
        size += s.size();
    report.reserve(size);
    for (const std::string& s : sections)
        report += s;
    return report;
}

} // namespace pikora
