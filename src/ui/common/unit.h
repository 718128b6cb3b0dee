// A window unit made the one way: its object name, its caption where it has
// one, and its place on its parent.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

template <typename Unit>
Unit* make_unit(QWidget* parent, const char* name_utf8, QRect geometry)
{
    auto* unit = new Unit(parent);
    unit->setObjectName(QString::fromUtf8(name_utf8));
    unit->setGeometry(geometry);
    return unit;
}

template <typename Unit>
Unit* make_unit(QWidget* parent, const char* name_utf8, const char* caption_utf8, QRect geometry)
{
    auto* unit = new Unit(QString::fromUtf8(caption_utf8), parent);
    unit->setObjectName(QString::fromUtf8(name_utf8));
    unit->setGeometry(geometry);
    return unit;
}
