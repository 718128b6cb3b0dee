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
    QObject::connect(timer, &QTimer::timeout, label, [label, timer] {
        label->hide();
        set_timer_interval(timer, 0);
    });
}

void show_status_notice(QLabel* label, QTimer* timer, const QString& text, int ms)
{
    label->setText(text);
    label->show();
    label->raise();
    set_timer_interval(timer, ms);
}
