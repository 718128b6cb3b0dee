#include "ui/common/box_snapshot.h"

#include <QPlainTextEdit>
#include <QTextDocument>

BoxSnapshot::BoxSnapshot(QPlainTextEdit* box, int settle_ms) : QObject(box), document_(box->document())
{
    settle_.setSingleShot(true);
    settle_.setInterval(settle_ms);
    connect(&settle_, &QTimer::timeout, this, &BoxSnapshot::refresh);
    // Every change of the content, typed, pasted, undone or set, is told
    // here before anyone can read the box again.
    connect(document_, &QTextDocument::contentsChanged, this, [this] {
        fresh_ = false;
        text_.clear();
        settle_.start();
    });
    refresh();
}

QString BoxSnapshot::text()
{
    if (!fresh_)
        refresh();
    return text_;
}

void BoxSnapshot::refresh()
{
    settle_.stop();
    text_ = document_->toRawText();
    fresh_ = true;
}
