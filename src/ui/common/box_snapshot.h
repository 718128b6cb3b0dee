// A text box's raw text, read again once its edits have settled: a run
// started by a click then takes it at once, instead of waiting on the
// window's thread while Qt gathers megabytes of text from its document.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QPlainTextEdit;
class QTextDocument;

class BoxSnapshot : public QObject {
    Q_OBJECT
public:
    // Reads again `settle_ms` after the last change of the box's content.
    explicit BoxSnapshot(QPlainTextEdit* box, int settle_ms = 300);

    // The document's raw text as it is now (read here when a change has
    // not settled yet).
    QString text();

private:
    void refresh();

    QTextDocument* document_;
    QString text_;
    bool fresh_ = false;
    QTimer settle_;
};
