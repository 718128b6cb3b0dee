// A colour picker unit: a button that shows its colour and asks for a new
// one. Only the player's choice fires colour_chosen; set_colour writes the
// property and runs no handler.
#pragma once

#include <QColor>
#include <QPushButton>

class ColourPicker : public QPushButton {
    Q_OBJECT
public:
    explicit ColourPicker(QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    void set_colour(QColor colour);
    // What the colour dialog does with the player's choice.
    void choose(QColor colour);

signals:
    void colour_chosen(QColor colour);

private:
    void ask();
    QColor colour_{Qt::black};
};
