/*
 * Pairs a date editor with a label that shows the same day's lunar date. The editor holds the only
 * copy of the date: date() reads it, set_date() and the day steps write it, and its change signal
 * refreshes the label.
 */
#include "ui/records/lunar_date_box.h"

#include "core/records/lunar_date.h"
#include "ui/common/qt_text.h"

#include <QDateEdit>
#include <QLabel>

namespace {

QDate to_qdate(const pikora::CalendarDate& d) { return QDate(d.year, d.month, d.day); }

} // namespace

LunarDateBox::LunarDateBox(QWidget* parent) : QWidget(parent)
{
    edit_ = new QDateEdit(this);
    edit_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit_->setDateRange(to_qdate(pikora::kFirstCalendarDate), to_qdate(pikora::kLastCalendarDate));
    edit_->setCalendarPopup(true);
    edit_->setGeometry(0, 0, 120, 30);
    lunar_ = new QLabel(this);
    lunar_->setGeometry(126, 0, 190, 30);
    lunar_->setStyleSheet(u8text("color: #8a1c1c;"));
    // The lunar display belongs to the unit: it follows every change of the date.
    connect(edit_, &QDateEdit::dateChanged, this, &LunarDateBox::show_lunar_date);
    // The signal reports only later changes, so the label needs this first fill for the starting
    // date.
    show_lunar_date();
}

pikora::CalendarDate LunarDateBox::date() const
{
    const QDate d = edit_->date();
    return {d.year(), d.month(), d.day()};
}

void LunarDateBox::set_date(const pikora::CalendarDate& date)
{
    if (pikora::is_valid_date(date))
        edit_->setDate(to_qdate(date));
}

// Goes through set_date, so a result that is_valid_date rejects leaves the editor as it was.
void LunarDateBox::previous_day() { set_date(pikora::previous_day(date())); }
void LunarDateBox::next_day() { set_date(pikora::next_day(date())); }

void LunarDateBox::show_lunar_date() { lunar_->setText(qt_text(pikora::lunar_text(date()))); }
