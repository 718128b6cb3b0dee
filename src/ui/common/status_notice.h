// A page's hint label, shown with a message and hidden by the page's own timer.
#pragma once

#include <QString>

class QLabel;
class QTimer;

// A timer of the window runs while its interval is above 0; 0 stops it.
void set_timer_interval(QTimer* timer, int ms);

// The timer's fired event hides the label and sets the interval to 0.
void bind_status_notice(QLabel* label, QTimer* timer);
void show_status_notice(QLabel* label, QTimer* timer, const QString& text, int ms = 5000);
