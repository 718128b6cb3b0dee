/*
 * Builds a hidden group box with three rows of caption and edit, all children of the box, so
 * hiding or deleting it takes them along.
 */
#include "ui/app/live_draw_units.h"

#include "ui/common/qt_text.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

LiveDrawUnits create_live_draw_units(QWidget* page)
{
    LiveDrawUnits units;
    units.address_box = new QGroupBox(u8text("设置开奖网址"), page);
    units.address_box->setObjectName(u8text("B分组框"));
    units.address_box->setGeometry(16, 11, 680, 402);
    static const char* const names[3] = {"B编辑框_开奖网址1", "B编辑框_开奖网址2", "B编辑框_开奖网址3"};
    static const char* const captions[3] = {"开奖网址1：", "开奖网址2：", "开奖网址3："};
    for (int i = 0; i < 3; ++i) {
        // The edits start at 66, 139 and 212, each caption 24 above its edit; the last edit ends
        // at 244.
        const int top = 66 + 73 * i;
        auto* caption = new QLabel(u8text(captions[i]), units.address_box);
        caption->setGeometry(24, top - 24, 200, 20);
        auto* edit = new QLineEdit(units.address_box);
        edit->setObjectName(u8text(names[i]));
        edit->setGeometry(24, top, 632, 32);
        units.addresses[std::size_t(i)] = edit;
    }
    units.address_box->hide();
    return units;
}
