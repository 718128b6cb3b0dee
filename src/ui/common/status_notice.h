// A page's hint label, shown with a message and hidden by the page's own timer.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QTimer;
class QWidget;

// A timer of the window runs while its interval is above 0; 0 stops it.
void set_timer_interval(QTimer* timer, int ms);

// The timer's fired event hides the label and sets the interval to 0.
void bind_status_notice(QLabel* label, QTimer* timer);
void show_status_notice(QLabel* label, QTimer* timer, const QString& text, int ms = 5000);

// How a page's notice label looks: the hint box over a page's work, or a
// plain line of text, left or centred.
enum class NoticeLook { Hint, Plain, PlainCentred };

// A page's notice: its label and the timer that hides it.
struct StatusNotice {
    QLabel* label = nullptr;
    QTimer* clock = nullptr;

    void show(const QString& text, int ms = 5000) const { show_status_notice(label, clock, text, ms); }
    // What the timer's event does: hide the label and set the interval to 0.
    void hide() const;
};

// The label on `parent`, hidden, with its timer on `clock_parent` bound to it.
StatusNotice make_status_notice(QWidget* parent, const char* label_name, QRect geometry, QWidget* clock_parent,
                                const char* clock_name, NoticeLook look);
