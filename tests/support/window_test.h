// The common ground of the window tests: a fresh program directory, the real
// main window, and its units by object name. Test classes derive from it and
// keep their slots to themselves.
#pragma once

#include "support/window_fixture.h"
#include "ui/app/main_window.h"

#include <QObject>
#include <QTest>

#include <memory>

class WindowTest : public QObject {
protected:
    std::unique_ptr<ProgramDirFixture> fixture_;
    std::unique_ptr<MainWindow> window_;

    template <typename T> T* unit(const char* name) { return find_unit<T>(window_.get(), name); }

    void new_program_dir() { fixture_ = std::make_unique<ProgramDirFixture>(); }
    void open_window() { window_ = std::make_unique<MainWindow>(); }
    // Builds the window and shows it; false when it never came on screen.
    bool open_window_shown()
    {
        open_window();
        window_->show();
        return QTest::qWaitForWindowExposed(window_.get());
    }
    // The window goes before its program directory.
    void close_all()
    {
        window_.reset();
        fixture_.reset();
    }
};
