// The program-wide variables: the only state that lives outside the window's
// units. Created once before the main window, released at process end.
#pragma once

#include <string>
#include <string_view>

namespace pikora {

struct ProgramVariables {
    int LiveCount = 0;             // the live counter's last count
    std::string OpenedPageMarkers; // "帮助=开 " once the help page was loaded
    std::string PickResultText;    // the last remaining-numbers text
};

// The one set; valid between init_program_variables and free_program_variables.
ProgramVariables& program_variables();
bool program_variables_alive();
// A page's web views load once a run: true the first time a page asks with its
// marker (GBK, e.g. "帮助=开"), which is then noted with its blank; false after.
bool first_page_load(std::string_view marker);
void init_program_variables();
void free_program_variables();

} // namespace pikora
