// The window boundary: GBK bytes of the core <-> QString of the widgets.
#pragma once

#include <QString>

#include <string>
#include <string_view>

QString qt_text(std::string_view gbk);
std::string gbk_text(const QString& text);
// UTF-8 literal of the source -> QString (for captions written in the code).
inline QString u8text(const char* utf8) { return QString::fromUtf8(utf8); }
