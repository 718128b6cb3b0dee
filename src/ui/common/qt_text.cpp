#include "ui/common/qt_text.h"

#include "core/common/encoding.h"

QString qt_text(std::string_view gbk) { return QString::fromStdString(gbk::to_utf8(gbk)); }

std::string gbk_text(const QString& text) { return gbk::from_utf8(text.toStdString()); }
