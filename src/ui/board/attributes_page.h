// Page 6: the fixed number-attributes text in a read-only box.
#pragma once

#include <QObject>

class QPlainTextEdit;
class QWidget;

class AttributesPage : public QObject {
    Q_OBJECT
public:
    explicit AttributesPage(QWidget* page);
    QPlainTextEdit* text_box() const { return text_box_; }

private:
    QPlainTextEdit* text_box_ = nullptr; // E编辑框
};
