/*
 * Shows a fixed text in a read-only box that the constructor fills once, laid over a background
 * label.
 */
#include "ui/board/attributes_page.h"

#include "core/board/attributes_page_text.h"
#include "ui/common/qt_text.h"
#include "ui/common/unit.h"

#include <QLabel>
#include <QPlainTextEdit>

AttributesPage::AttributesPage(QWidget* page) : QObject(page)
{
    // Made first, so the text box, a later sibling, lies above it.
    auto* background = make_unit<QLabel>(page, "E标签", QRect(0, 0, 964, 644));

    text_box_ = make_unit<QPlainTextEdit>(page, "E编辑框", QRect(16, 16, 932, 612));
    text_box_->setReadOnly(true);
    // Long lines scroll sideways instead of breaking, which would spoil the columns.
    text_box_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed-pitch face keeps the counts of a section in one column.
    QFont font(u8text("宋体"));
    font.setFamilies({u8text("宋体"), u8text("SimSun"), u8text("WenQuanYi Micro Hei Mono")});
    font.setPixelSize(12);
    text_box_->setFont(font);
    QString text = qt_text(pikora::number_attributes_page_text());
    text.replace(u8text("\r\n"), u8text("\n"));
    text_box_->setPlainText(text);
}
