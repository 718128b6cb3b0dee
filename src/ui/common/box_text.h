// A text box's content as the core wants it: GBK bytes with every line
// break as CR LF, exactly as converting its plain text through UTF-8 would
// give, but table-driven, so that megabytes of input cost milliseconds.
#pragma once

#include <QString>
#include <QStringView>

#include <string>

class QTextDocument;

// `raw` is a document's raw text: paragraph and line separators (and the
// frame marks) become CR LF, a no-break space a blank, as the document's
// plain text has them; a plain "\n" becomes CR LF too.
std::string gbk_crlf_text(QStringView raw);

// The document's text, as above.
std::string gbk_crlf_text(const QTextDocument& document);
