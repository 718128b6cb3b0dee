// The address box of the live-draw page with its three edit boxes, as the
// window form makes them (hidden); the settings load fills the addresses.
#pragma once

#include <array>

class QGroupBox;
class QLineEdit;
class QWidget;

struct LiveDrawUnits {
    QGroupBox* address_box = nullptr;          // B分组框
    std::array<QLineEdit*, 3> addresses{};     // B编辑框_开奖网址1 .. 3
};

LiveDrawUnits create_live_draw_units(QWidget* page);
