// A one-line edit box with a spin: the text is free (nothing validates it),
// and an arrow click, key or wheel step fires spun(-1) or spun(+1) without
// touching the text; the handler decides what the box holds.
#pragma once

#include <QAbstractSpinBox>

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    QString box_text() const;
    void set_box_text(const QString& text);

    void stepBy(int steps) override;

signals:
    void spun(int direction);

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};
