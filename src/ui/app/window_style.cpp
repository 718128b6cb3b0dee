#include "ui/app/window_style.h"

#include <QPalette>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

struct Skin {
    const char* page;      // page backgrounds
    const char* frame;     // group box frames and grid lines
    const char* title;     // group box titles and headers
    const char* field;     // edit boxes
    const char* button_hi; // buttons, top of the gradient
    const char* button_lo; // buttons, bottom
    const char* accent;    // ticks, selections
};

const Skin kSkins[] = {
    {"#e4eefb", "#7ea6d8", "#1f4f8f", "#f7fbff", "#f4f8fe", "#bcd3f1", "#2f6fc9"}, // 蓝色
    {"#e6f4e4", "#86bf7e", "#2c6a24", "#f8fdf7", "#f5fbf3", "#bfe0b8", "#3a8f2f"}, // 绿色
    {"#eceef1", "#a3a9b2", "#3d434c", "#fbfbfc", "#fafafb", "#cfd3d9", "#6a7380"}, // 银色
};

QString sheet_of(const Skin& s)
{
    // Only backgrounds, borders and accents: text colours and fonts stay the
    // units' own (the memo's colour, the grey captions of pressed zodiac slots).
    return QStringLiteral(
               "QTabWidget > QStackedWidget > QWidget { background: %1; }"
               "QGroupBox { border: 1px solid %2; border-radius: 4px; margin-top: 8px; padding-top: 6px; }"
               "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: %3; }"
               "QLineEdit, QPlainTextEdit, QTextEdit, QSpinBox { background: %4; border: 1px solid %2; "
               "selection-background-color: %7; }"
               "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %5, stop:1 %6); "
               "border: 1px solid %2; border-radius: 3px; }"
               "QPushButton:hover { border-color: %7; }"
               "QPushButton:pressed, QPushButton:checked { background: %6; border-color: %3; }"
               "QCheckBox::indicator, QRadioButton::indicator { width: 13px; height: 13px; border: 1px solid %2; "
               "background: %4; }"
               "QRadioButton::indicator { border-radius: 7px; }"
               "QCheckBox::indicator:checked, QRadioButton::indicator:checked { background: %7; }"
               "QTableView { background: %4; gridline-color: %2; selection-background-color: %7; }"
               "QHeaderView::section { background: %6; color: %3; border: 1px solid %2; padding: 2px; }"
               "QScrollBar { background: %1; }"
               "QScrollBar::handle { background: %6; border: 1px solid %2; border-radius: 3px; }"
               "QMenu { background: %4; border: 1px solid %2; }"
               "QMenu::item:selected { background: %7; color: white; }")
        .arg(QLatin1String(s.page), QLatin1String(s.frame), QLatin1String(s.title), QLatin1String(s.field),
             QLatin1String(s.button_hi), QLatin1String(s.button_lo), QLatin1String(s.accent));
}

const char kStyleProperty[] = "pikoraWindowStyle";

} // namespace

void apply_window_style(QWidget& window, int style)
{
    if (style < 0 || style > 3)
        return;
    // Changing the sheet puts back the palettes the units had when the last
    // sheet came, so a text colour set since (the memo's colour, the grey
    // caption of a pressed zodiac slot) would be lost: keep the units' own
    // text colours across the change; the backgrounds are the new skin's.
    static const QPalette::ColorRole text_roles[] = {QPalette::Text, QPalette::WindowText, QPalette::ButtonText};
    std::vector<std::pair<QPointer<QWidget>, QPalette>> own;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->testAttribute(Qt::WA_SetPalette))
            own.emplace_back(w, w->palette());
    window.setStyleSheet(style == 0 ? QString() : sheet_of(kSkins[style - 1]));
    for (auto& [w, kept] : own) {
        if (!w)
            continue;
        w->ensurePolished();
        QPalette p = w->palette();
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (QPalette::ColorRole role : text_roles) {
                const auto group = QPalette::ColorGroup(g);
                p.setBrush(group, role, kept.brush(group, role));
            }
        if (p != w->palette())
            w->setPalette(p);
    }
    window.setProperty(kStyleProperty, style);
}

int window_style(const QWidget& window) { return window.property(kStyleProperty).toInt(); }
