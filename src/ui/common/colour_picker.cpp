/*
 * A click opens the colour dialog on the current colour, and an accepted choice updates the swatch
 * before the signal goes out, so listeners already read the new colour.
 */
#include "ui/common/colour_picker.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

ColourPicker::ColourPicker(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &ColourPicker::ask);
    set_colour(Qt::black);
}

void ColourPicker::set_colour(QColor colour)
{
    colour_ = colour;
    QPixmap swatch(28, 14);
    swatch.fill(colour_);
    // A one-pixel outline covers one pixel more than its size, so 27 by 13 frames the 28 by 14
    // swatch.
    QPainter(&swatch).drawRect(0, 0, 27, 13);
    setIcon(swatch);
    setIconSize(swatch.size());
}

void ColourPicker::choose(QColor colour)
{
    set_colour(colour);
    emit colour_chosen(colour);
}

void ColourPicker::ask()
{
    const QColor c = QColorDialog::getColor(colour_, this);
    // A cancelled dialog returns an invalid colour, which leaves everything unchanged.
    if (c.isValid())
        choose(c);
}
