// A fresh program directory and program-wide variables for each window test.
#pragma once

#include "app/program_variables.h"
#include "common/files.h"
#include "common/web_view_unit.h"

#include <QTemporaryDir>

#include <string>

struct ProgramDirFixture {
    QTemporaryDir dir;
    ProgramDirFixture()
    {
        pikora::set_program_dir(dir.path().toStdString());
        pikora::init_program_variables();
        WebViewUnit::set_recording_mode(true);
    }
    ~ProgramDirFixture() { pikora::free_program_variables(); }
    std::string path(const std::string& name) const { return pikora::program_file(name); }
};
