#include "core/app/program_variables.h"

#include <memory>

namespace pikora {
namespace {
std::unique_ptr<ProgramVariables> g_vars;
}

ProgramVariables& program_variables()
{
    if (!g_vars)
        init_program_variables();
    return *g_vars;
}

bool program_variables_alive() { return g_vars != nullptr; }

void init_program_variables() { g_vars = std::make_unique<ProgramVariables>(); }

void free_program_variables() { g_vars.reset(); }

} // namespace pikora
