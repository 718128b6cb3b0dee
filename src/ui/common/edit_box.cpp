/*
 * These helpers convert between a box's document and GBK text, using the table-driven reader one
 * way and Qt strings the other.
 */
#include "ui/common/edit_box.h"

#include "ui/common/box_text.h"
#include "ui/common/qt_text.h"

#include <QPlainTextEdit>
#include <QTextCursor>

std::string edit_box_text(const QPlainTextEdit* box) { return gbk_crlf_text(*box->document()); }

void set_edit_box_text(QPlainTextEdit* box, std::string_view gbk) { box->setPlainText(qt_text(gbk)); }

void append_edit_box_text(QPlainTextEdit* box, std::string_view gbk)
{
    // A separate cursor keeps the insertion from replacing the user's selection.
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(qt_text(gbk));
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}
