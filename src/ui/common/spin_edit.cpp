#include "ui/common/spin_edit.h"

#include <QLineEdit>

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
}

QString SpinEdit::box_text() const { return lineEdit()->text(); }

void SpinEdit::set_box_text(const QString& text) { lineEdit()->setText(text); }

void SpinEdit::stepBy(int steps)
{
    if (steps != 0)
        emit spun(steps < 0 ? -1 : 1);
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

QValidator::State SpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

void SpinEdit::fixup(QString&) const {}
