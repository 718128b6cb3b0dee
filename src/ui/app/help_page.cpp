/*
 * Shows help in one of two widgets that fill the same rectangle, a web view and a read-only text
 * box, by raising whichever fits. show_help gives the connectivity test a callback, and
 * on_connectivity acts on its answer. The fixed text is read once, in the constructor, so it needs
 * no connection.
 */
#include "ui/app/help_page.h"

#include "core/app/program_variables.h"
#include "core/common/encoding.h"
#include "core/common/gbk_text.h"
#include "core/common/site_settings.h"
#include "ui/common/connectivity.h"
#include "ui/common/qt_text.h"
#include "ui/common/unit.h"
#include "ui/common/web_view_unit.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>

HelpPage::HelpPage(QWidget* page) : QObject(page->window()), connectivity_(new ConnectivityTest(this))
{
    background_ = make_unit<QLabel>(page, "I标签", QRect(0, 0, 964, 644));

    view_ = make_unit<WebViewUnit>(page, "I超文本浏览框_帮助", QRect(16, 16, 931, 611));

    text_ = make_unit<QPlainTextEdit>(page, "I编辑框_帮助", QRect(16, 16, 931, 611));
    text_->setReadOnly(true);
    Q_INIT_RESOURCE(app); // resources of a static library are not registered by themselves
    QFile help(QStringLiteral(":/help_text.txt"));
    // If the resource cannot be opened, the text box simply stays empty.
    if (help.open(QIODevice::ReadOnly))
        text_->setPlainText(QString::fromUtf8(help.readAll()));
}

void HelpPage::show_help()
{
    connectivity_->run(qt_text(pikora::read_setting(pikora::SettingKey::SiteConnectivityUrl)),
                       [this](bool connected) { on_connectivity(connected); });
}

void HelpPage::on_connectivity(bool connected)
{
    if (!connected) {
        text_->raise();
        return;
    }
    view_->raise();
    static const std::string marker = gbk::from_utf8("帮助=开");
    // The view is raised either way; it navigates only when first_page_load returns true for this
    // marker.
    if (pikora::first_page_load(marker))
        view_->navigate(qt_text(pikora::vendor_url("/soft/help.html#pkrz")));
}
