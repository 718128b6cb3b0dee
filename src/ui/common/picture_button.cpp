/*
 * The button paints itself from a normal and a pressed picture, or from a drawn plate when it has
 * none, then lays the disabled veil, caption and focus frame on top. The setters only store state
 * and request a repaint, so paintEvent alone decides the look.
 */
#include "ui/common/picture_button.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    // Without tracking, Qt sends move events only while a mouse button is held, and mouse_moved
    // would miss plain hovering.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

// The parent owns the new button; with a null parent the caller does.
PictureButton* PictureButton::make(QWidget* parent, const char* name_utf8, const char* caption_utf8, QRect geometry)
{
    auto* b = new PictureButton(parent);
    b->setObjectName(QString::fromUtf8(name_utf8));
    b->setText(QString::fromUtf8(caption_utf8));
    b->setGeometry(geometry);
    return b;
}

void PictureButton::set_pictures(const QPixmap& normal, const QPixmap& pressed)
{
    normal_ = normal;
    pressed_ = pressed;
    update();
}

void PictureButton::set_pressed_look(bool on)
{
    if (pressed_look_ == on)
        return;
    pressed_look_ = on;
    update();
}

void PictureButton::set_caption_colour(const QColor& c)
{
    caption_colour_ = c;
    update();
}

// The half-pixel inset centres the one-pixel pen on whole pixels, keeping the border sharp and
// inside the pixmap.
QPixmap PictureButton::make_plate(QSize size, bool pressed, const QColor& base)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    QColor top = pressed ? base.darker(150) : base.lighter(135);
    QColor bottom = pressed ? base.darker(110) : base.darker(115);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(base.darker(170), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
    return pm;
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    bool sunk = pressed_look_ || isDown();
    // A sunk button without a pressed picture keeps the normal one, and only its caption shift
    // shows the press.
    const QPixmap& pm = sunk && !pressed_.isNull() ? pressed_ : normal_;
    if (!pm.isNull())
        p.drawPixmap(rect(), pm);
    else
        p.drawPixmap(rect(), make_plate(size(), sunk));
    if (!isEnabled())
        p.fillRect(rect(), QColor(255, 255, 255, 110));
    if (!text().isEmpty()) {
        p.setPen(caption_colour_);
        p.setFont(font());
        p.drawText(rect().translated(sunk ? 1 : 0, sunk ? 1 : 0), Qt::AlignCenter, text());
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(255, 255, 255, 160), 1, Qt::DotLine));
        // At 80 by 28 the frame runs from x = 2 to 77, leaving two pixels free on either side.
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void PictureButton::mouseMoveEvent(QMouseEvent* e)
{
    emit mouse_moved();
    QAbstractButton::mouseMoveEvent(e);
}

QSize PictureButton::sizeHint() const { return normal_.isNull() ? QSize(80, 28) : normal_.size(); }
