#include "core/app/program_variables.h"

#include "core/common/site_settings.h"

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

void init_program_variables()
{
    g_vars = std::make_unique<ProgramVariables>();
    g_vars->DownloadObject = std::make_unique<DownloadComponent>();
    g_vars->DownloadTask.password = read_setting(SettingKey::SiteDownloadPassword);
}

void free_program_variables()
{
    if (!g_vars)
        return;
    // Stop the download before anything it could call back into is released.
    if (g_vars->DownloadObject)
        g_vars->DownloadObject->stop_task();
    g_vars->DownloadObject.reset();
    g_vars.reset();
}

} // namespace pikora
