// Multi-line edit boxes as the program sees them: GBK text whose line breaks
// are CR LF, whatever the widget keeps inside.
#pragma once

#include <string>
#include <string_view>

class QPlainTextEdit;

std::string edit_box_text(const QPlainTextEdit* box);
void set_edit_box_text(QPlainTextEdit* box, std::string_view gbk);
// At the end of the content whatever the caret or selection; the caret and
// the view follow to the end.
void append_edit_box_text(QPlainTextEdit* box, std::string_view gbk);
