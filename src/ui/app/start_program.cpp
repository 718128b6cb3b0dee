#include "ui/app/start_program.h"

#include "core/app/program_variables.h"
#include "ui/app/main_window.h"
#include "ui/app/update_page.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <unistd.h>

int start_program(int argc, char** argv)
{
    // The web engine's sandbox cannot start as root; for other users it stays on.
    if (::geteuid() == 0)
        ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    // Qt's own dialogs and buttons in Chinese.
    QTranslator qt_zh;
    if (qt_zh.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qt_zh);

    pikora::init_program_variables();
    std::atexit(pikora::free_program_variables);

    int rc = 0;
    {
        MainWindow window;
        window.show();
        rc = app.exec();
    }
    // The window's end started the new build: this process has done its part.
    if (UpdatePage::new_build_started())
        return 0;
    return rc;
}
