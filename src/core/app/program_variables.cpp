/*
 * Holds the one set of program-wide variables behind an owning pointer, and notes in it which
 * pages have loaded.
 */
#include "core/app/program_variables.h"

#include "core/common/gbk_text.h"

#include <memory>

namespace pikora {
namespace {
std::unique_ptr<ProgramVariables> g_vars;
}

ProgramVariables& program_variables()
{
    // Also creates a fresh set when called after free_program_variables.
    if (!g_vars)
        init_program_variables();
    return *g_vars;
}

bool program_variables_alive() { return g_vars != nullptr; }

bool first_page_load(std::string_view marker)
{
    std::string& markers = program_variables().OpenedPageMarkers;
    if (gbk::find(markers, marker, 1, true) != gbk::kNotFound)
        return false;
    markers.append(marker).push_back(' ');
    return true;
}

// A repeated call replaces the set, so its values are lost and earlier references dangle.
void init_program_variables() { g_vars = std::make_unique<ProgramVariables>(); }

void free_program_variables() { g_vars.reset(); }

} // namespace pikora
