// A fresh program directory and program-wide variables for each window test.
#pragma once

#include "core/app/program_variables.h"
#include "core/common/files.h"
#include "ui/common/web_view_unit.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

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

// The unit of the window with this object name; a test cannot go on without it.
template <typename T> T* find_unit(QObject* window, const char* name)
{
    T* w = window->findChild<T*>(QString::fromUtf8(name));
    if (!w)
        qFatal("no unit %s", name);
    return w;
}
