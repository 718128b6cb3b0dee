#include "ui/board/balloon_tips.h"

#include "ui/common/qt_text.h"

#include <QFont>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

void attach_balloon_tips(QWidget* root, const std::vector<pikora::BalloonTip>& tips)
{
    for (const pikora::BalloonTip& tip : tips)
        if (auto* unit = root->findChild<QWidget*>(qt_text(tip.unit)))
            // The tip alone, no accessible description of its own: a screen reader reads the tip.
            unit->setToolTip(qt_text(tip.html));
}

void register_balloon_tips(QWidget* window)
{
    // The tips' body text: 9 points, black, 宋体.
    QToolTip::setFont(QFont(u8text("宋体"), 9));
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(palette);

    attach_balloon_tips(window, pikora::home_tips());
    attach_balloon_tips(window, pikora::statistics_tips());
    attach_balloon_tips(window, pikora::records_tips());
    attach_balloon_tips(window, pikora::settings_tips());
}
