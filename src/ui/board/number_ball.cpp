#include "ui/board/number_ball.h"

#include "core/common/ball_images.h"

#include <QPixmap>

#include <array>
#include <cstring>

namespace {

QByteArray wrap(std::string_view bytes) { return QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())); }

// The 50 constants are decoded once; anything else is decoded when shown.
QPixmap decoded(const QByteArray& gif)
{
    static std::array<QPixmap, 51> cache; // 1..49 balls, 50 the blank
    int slot = 0;
    if (gif.constData() == pikora::blank_ball_image().data())
        slot = 50;
    for (int n = 1; n <= 49 && slot == 0; ++n)
        if (gif.constData() == pikora::ball_image(n).data())
            slot = n;
    if (slot && gif.size() == qsizetype(slot == 50 ? pikora::blank_ball_image().size() : pikora::ball_image(slot).size())) {
        if (cache[std::size_t(slot)].isNull())
            cache[std::size_t(slot)].loadFromData(gif, "GIF");
        return cache[std::size_t(slot)];
    }
    QPixmap pm;
    pm.loadFromData(gif, "GIF");
    return pm;
}

} // namespace

QByteArray ball_picture(int number) { return wrap(pikora::ball_image(number)); }
QByteArray blank_ball_picture() { return wrap(pikora::blank_ball_image()); }

NumberBall::NumberBall(int number, QWidget* parent) : PictureButton(parent), number_(number)
{
    show_own_picture();
}

void NumberBall::set_picture(const QByteArray& gif)
{
    picture_ = gif;
    const QPixmap pm = decoded(gif);
    set_pictures(pm, pm);
}

void NumberBall::show_own_picture() { set_picture(ball_picture(number_)); }
void NumberBall::show_blank_picture() { set_picture(blank_ball_picture()); }

bool NumberBall::is_live() const
{
    const std::string_view own = pikora::ball_image(number_);
    if (std::size_t(picture_.size()) != own.size())
        return false;
    // The writers hand over the constant itself, so the usual case is one
    // pointer test; other bytes of the same length are compared in full.
    if (own.empty() || picture_.constData() == own.data())
        return true;
    return std::memcmp(picture_.constData(), own.data(), own.size()) == 0;
}
