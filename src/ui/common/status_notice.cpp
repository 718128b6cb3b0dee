#include "ui/common/status_notice.h"

#include <QLabel>
#include <QTimer>

void set_timer_interval(QTimer* timer, int ms)
{
    if (ms <= 0) {
        timer->stop();
        timer->setInterval(0);
        return;
    }
    timer->start(ms);
}

void bind_status_notice(QLabel* label, QTimer* timer)
{
    QObject::connect(timer, &QTimer::timeout, label, [label, timer] { StatusNotice{label, timer}.hide(); });
}

void StatusNotice::hide() const
{
    label->hide();
    set_timer_interval(clock, 0);
}

StatusNotice make_status_notice(QWidget* parent, const char* label_name, QRect geometry, QWidget* clock_parent,
                                const char* clock_name, NoticeLook look)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(label_name));
    label->setGeometry(geometry);
    if (look != NoticeLook::Plain)
        label->setAlignment(Qt::AlignCenter);
    if (look == NoticeLook::Hint) {
        label->setWordWrap(true);
        label->setStyleSheet(
            QString::fromUtf8("background: #fff8d0; color: #b0200c; border: 1px solid #d8b860;"));
    }
    label->hide();
    auto* clock = new QTimer(clock_parent);
    clock->setObjectName(QString::fromUtf8(clock_name));
    bind_status_notice(label, clock);
    return {label, clock};
}

void show_status_notice(QLabel* label, QTimer* timer, const QString& text, int ms)
{
    label->setText(text);
    label->show();
    label->raise();
    set_timer_interval(timer, ms);
}
