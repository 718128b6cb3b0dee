// A number ball of the board: a picture button whose picture (GIF bytes) is
// the number's state.
#pragma once

#include "ui/common/picture_button.h"

#include <QByteArray>

class NumberBall : public PictureButton {
    Q_OBJECT
    Q_PROPERTY(QByteArray picture READ picture WRITE set_picture)
public:
    NumberBall(int number, QWidget* parent);

    int number() const { return number_; }
    const QByteArray& picture() const { return picture_; }
    // Shows the GIF bytes; the bytes are kept as given (a constant stays unshared).
    void set_picture(const QByteArray& gif);

    void show_own_picture();   // its BallImage
    void show_blank_picture(); // BlankBallImage

    // Live while the picture is byte for byte the number's BallImage.
    bool is_live() const;

private:
    int number_;
    QByteArray picture_;
};

// The constant pictures wrapped without a copy.
QByteArray ball_picture(int number);
QByteArray blank_ball_picture();
