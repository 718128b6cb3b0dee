// The date unit of the analysis page: a Gregorian date the player types or
// steps (year first, 1901-01-01 .. 2049-12-31) with its lunar date in Chinese
// beside it.
#pragma once

#include <QWidget>

class QDateEdit;
class QLabel;

namespace pikora {
struct CalendarDate;
}

class LunarDateBox : public QWidget {
    Q_OBJECT
public:
    explicit LunarDateBox(QWidget* parent = nullptr);

    pikora::CalendarDate date() const;
    // A date outside the range is left out: the box keeps its date.
    void set_date(const pikora::CalendarDate& date);
    // One day back or forward; the box stays put at the range's ends.
    void previous_day();
    void next_day();

    QDateEdit* date_edit() const { return edit_; }
    QLabel* lunar_label() const { return lunar_; }

private:
    void show_lunar_date();

    QDateEdit* edit_;
    QLabel* lunar_;
};
