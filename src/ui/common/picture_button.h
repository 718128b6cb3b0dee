// A button drawn from pictures: a normal and a pressed look, an optional
// caption. The pressed look is a property the handlers set; clicking does not
// change it.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

#include <cstddef>

class PictureButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool pressedLook READ pressed_look WRITE set_pressed_look)
public:
    explicit PictureButton(QWidget* parent = nullptr);
    // A caption button of the program's own look, named and placed.
    static PictureButton* make(QWidget* parent, const char* name_utf8, const char* caption_utf8, QRect geometry);

    void set_pictures(const QPixmap& normal, const QPixmap& pressed);
    bool pressed_look() const { return pressed_look_; }
    void set_pressed_look(bool on);
    void set_caption_colour(const QColor& c);
    QColor caption_colour() const { return caption_colour_; }

    // A plain caption button of the given size in the program's own look.
    static QPixmap make_plate(QSize size, bool pressed, const QColor& base = QColor(0x3a, 0x7b, 0xd5));

signals:
    void mouse_moved();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    QSize sizeHint() const override;

private:
    QPixmap normal_, pressed_;
    bool pressed_look_ = false;
    QColor caption_colour_ = Qt::white;
};

// A row of a page's table of caption buttons: each is made, placed and bound
// to its click handler in one loop.
template <typename Page>
struct PageButton {
    const char* name;
    const char* caption;
    QRect geometry;
    void (Page::*handler)();
};

template <typename Page, std::size_t N>
void make_page_buttons(QWidget* parent, Page* page, const PageButton<Page> (&rows)[N])
{
    for (const PageButton<Page>& row : rows)
        QObject::connect(PictureButton::make(parent, row.name, row.caption, row.geometry), &QAbstractButton::clicked,
                         page, row.handler);
}
