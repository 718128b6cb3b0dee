/*
 * Builds the fixed-size main window: a painted background, title buttons, nine page buttons and a
 * tab widget whose tab bar is hidden, so pages change through open_page. The constructor depends
 * on its order: build_frame makes the pages and the home view, PageWiring is then built on the
 * window, and only after that are the pages loaded. A click switches the tab and emits
 * page_opened, while a mouse move over a button only moves the name label. Buttons count from 1
 * and pages from 0, so button k opens page k - 1.
 */
#include "ui/app/main_window.h"

#include "core/common/site_settings.h"
#include "ui/app/page_wiring.h"
#include "ui/common/picture_button.h"
#include "ui/common/qt_text.h"
#include "ui/common/unit.h"
#include "ui/common/web_view_unit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// Unused texts are empty strings, not null pointers, because open_page reads the first character
// of focus_unit without a null check.
struct PageInfo {
    const char* tab_title;
    const char* button_name; // empty: no page button
    const char* shown_name;
    const char* focus_unit;  // empty: no focus move
    const char* glyph;       // drawn on the page button
};

// One row per page, in PageIndex order.
constexpr PageInfo kPages[] = {
    {"挑码", "图形按钮1_首页", "首页", "H01", "挑"},
    {"统计器", "图形按钮2_统计器", "统计器", "T编辑框_统计内容框", "统"},
    {"分析预测", "图形按钮3_分析预测", "分析预测", "", "析"},
    {"开奖直播", "图形按钮4_开奖直播", "开奖直播", "", "播"},
    {"备忘录", "图形按钮5_备忘录", "备忘录", "D编辑框", "记"},
    {"开奖记录", "图形按钮6_开奖记录", "开奖记录", "", "录"},
    {"号码属性", "图形按钮7_号码属性", "号码属性", "", "属"},
    {"软件设置", "图形按钮8_软件设置", "软件设置", "F分组框1", "设"},
    {"帮助", "图形按钮9_帮助", "帮助", "", "助"},
    {"更新", "", "", "", ""},
};
// This checks the number of rows, not their order: two swapped rows would still compile and give
// both pages the wrong title and button.
static_assert(std::size(kPages) == kPageUpdate + 1);

// Buttons are 48 wide with a gap of 2, so page 0 starts at 46 and page 8 at 446. The name label
// uses the same positions.
int nav_left(int page) { return 46 + 50 * page; }

// The 1.5 wide outline runs on a rectangle inset by 1.5, so its outer edge stays 0.75 inside the
// picture and is not clipped. The pressed picture changes colour and drops the glyph by one pixel.
QPixmap nav_picture(const char* glyph, bool pressed)
{
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(18, 14), 40);
    QColor base = pressed ? QColor(0xd9, 0x6a, 0x10) : QColor(0x2f, 0x6f, 0xc9);
    g.setColorAt(0, base.lighter(160));
    g.setColorAt(1, base.darker(pressed ? 130 : 110));
    p.setBrush(g);
    p.setPen(QPen(base.darker(180), 1.5));
    p.drawRoundedRect(QRectF(1.5, 1.5, 45, 45), 9, 9);
    QFont f(u8text("WenQuanYi Micro Hei"));
    f.setPixelSize(24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, pressed ? 1 : 0, 48, 48), Qt::AlignCenter, u8text(glyph));
    return pm;
}

QPixmap title_button_picture(bool close, bool pressed)
{
    QPixmap pm(45, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QColor base = close ? QColor(0xc8, 0x32, 0x32) : QColor(0x45, 0x5a, 0x78);
    if (pressed)
        base = base.darker(140);
    p.setBrush(base);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, 45, 24), 4, 4);
    p.setPen(QPen(Qt::white, 2));
    if (close) {
        p.drawLine(QPointF(17, 7), QPointF(28, 17));
        p.drawLine(QPointF(28, 7), QPointF(17, 17));
    } else {
        p.drawLine(QPointF(16, 16), QPointF(29, 16));
    }
    return pm;
}

} // namespace

MainWindow::MainWindow()
{
    build_frame();
    wiring_ = std::make_unique<PageWiring>(*this);
    on_main_window_created();
}

// Defined here, where PageWiring is a complete type, so that wiring_ can delete it.
MainWindow::~MainWindow() = default;

// These accessors go through wiring_, which is still null while build_frame and the PageWiring
// constructor run; call them only afterwards.
const PageLinks& MainWindow::links() const { return wiring_->links(); }
HelpPage* MainWindow::help_page() const { return wiring_->help(); }
StatsPage* MainWindow::stats_page() const { return wiring_->stats(); }
BoardPage* MainWindow::board_page() const { return wiring_->board(); }
AttributesPage* MainWindow::attributes_page() const { return wiring_->attributes(); }
MemoPage* MainWindow::memo_page() const { return wiring_->memo(); }
SettingsPage* MainWindow::settings_page() const { return wiring_->settings(); }
UpdatePage* MainWindow::update_page() const { return wiring_->update(); }

QWidget* MainWindow::page(int index) const { return tabs_->widget(index); }

void MainWindow::build_frame()
{
    setObjectName(u8text("MainWindow"));
    setWindowTitle(u8text(pikora::kWindowCaption));
    setFixedSize(1024, 768);
    move(50, 50);
    // paintEvent fills the whole rectangle, so Qt need not erase the background first. A
    // paintEvent that left gaps would show stale pixels there.
    setAttribute(Qt::WA_OpaquePaintEvent);

    auto* minimise_button = make_unit<PictureButton>(this, "图形按钮_最小化", QRect(886, 1, 45, 24));
    minimise_button->set_pictures(title_button_picture(false, false), title_button_picture(false, true));
    minimise_button->setToolTip(u8text("最小化"));
    connect(minimise_button, &QAbstractButton::clicked, this, &MainWindow::minimise);

    close_button_ = make_unit<PictureButton>(this, "图形按钮_关闭", QRect(978, 1, 45, 24));
    close_button_->set_pictures(title_button_picture(true, false), title_button_picture(true, true));
    close_button_->setToolTip(u8text("关闭"));
    connect(close_button_, &QAbstractButton::clicked, this, [this] { close(); });

    // Nine buttons for ten rows: the last row, the update page, has no button.
    for (int k = 1; k <= 9; ++k) {
        const PageInfo& info = kPages[k - 1];
        auto* b = new PictureButton(this);
        b->setObjectName(u8text(info.button_name));
        b->setGeometry(nav_left(k - 1), 34, 48, 48);
        b->set_pictures(nav_picture(info.glyph, false), nav_picture(info.glyph, true));
        b->setToolTip(u8text(info.shown_name));
        // A click leaves the focus where the page puts it (or where it was).
        b->setFocusPolicy(Qt::TabFocus);
        nav_buttons_[std::size_t(k - 1)] = b;
        connect(b, &QAbstractButton::clicked, this, [this, k] { open_page(k - 1); });
        connect(b, &PictureButton::mouse_moved, this, [this, k] { show_page_name(k - 1); });
    }
    // Page 0 is current by default as the first tab added, so only the look is set here;
    // page_opened is not emitted at start-up.
    nav_buttons_[0]->set_pressed_look(true);

    page_label_ = make_unit<QLabel>(this, "AA标签", "首页", QRect(46, 82, 48, 14));
    page_label_->setAlignment(Qt::AlignCenter);
    QFont label_font(u8text("宋体"));
    label_font.setPixelSize(12);
    page_label_->setFont(label_font);
    page_label_->setStyleSheet(u8text("color: #1d3b66;"));

    tabs_ = make_unit<QTabWidget>(this, "AAAAA高级选择夹", QRect(30, 94, 964, 644));
    tabs_->tabBar()->hide();
    tabs_->setDocumentMode(true);
    QFont tab_font(u8text("微软雅黑"));
    tabs_->setFont(tab_font);
    // Tabs are added in table order, which makes a tab's index its page number. The home view has
    // to come after this loop, since page() finds no widget before it.
    for (const PageInfo& info : kPages) {
        auto* w = new QWidget;
        w->setAutoFillBackground(true);
        tabs_->addTab(w, u8text(info.tab_title));
    }

    // The vendor's page beside the picking board.
    home_view_ = new WebViewUnit(page(kPageHome));
    home_view_->setObjectName(u8text("A超文本浏览框"));
    home_view_->setGeometry(540, 10, 404, 230);

    // Each tick counts the live balls (the wiring gives it to the board).
    home_clock_ = new QTimer(this);
    home_clock_->setObjectName(u8text("A时钟1"));
    home_clock_->start(100);
}

void MainWindow::on_main_window_created()
{
    wiring_->load_pages();
    home_view_->navigate(qt_text(pikora::vendor_url("/soft/soft.htm")));
}

// k counts from 1. Exactly one button keeps the pressed look, and refresh_page_label relies on
// that to find the page.
void MainWindow::press_nav_button(int k)
{
    nav_buttons_[std::size_t(k - 1)]->set_pressed_look(true);
    for (int i = 1; i <= 9; ++i)
        if (i != k)
            nav_buttons_[std::size_t(i - 1)]->set_pressed_look(false);
}

// The tab is switched before the focus moves, because a widget on a hidden page cannot take the
// focus at once. page_opened comes last, so its receivers already see the new page as current.
void MainWindow::open_page(int page)
{
    press_nav_button(page + 1);
    tabs_->setCurrentIndex(page);
    // An empty name leaves the focus alone, and a name that matches no widget is skipped.
    if (const char* focus = kPages[page].focus_unit; *focus) {
        if (auto* w = findChild<QWidget*>(u8text(focus)))
            w->setFocus(Qt::OtherFocusReason);
    }
    emit page_opened(page);
}

void MainWindow::show_page_name(int page)
{
    page_label_->setText(u8text(kPages[page].shown_name));
    // Only the horizontal place changes: page 2 puts the label at 146, right under its button.
    page_label_->move(nav_left(page), page_label_->y());
}

// Brings the label back to the button that looks pressed, after mouse moves have taken it to other
// buttons.
void MainWindow::refresh_page_label()
{
    for (int k = 1; k <= 9; ++k)
        if (nav_buttons_[std::size_t(k - 1)]->pressed_look())
            show_page_name(k - 1);
}

// Adding the flag to the current state keeps the other state bits for when the window is restored.
void MainWindow::minimise() { setWindowState(windowState() | Qt::WindowMinimized); }

void MainWindow::set_always_on_top(bool on)
{
    if (always_on_top_ == on)
        return;
    always_on_top_ = on;
    // Read before the flag changes, as the window is hidden afterwards; a window that was hidden
    // already stays hidden.
    const bool was_visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (was_visible)
        show(); // changing a window flag hides the window
}

// The window's own close button calls close(), so it passes through this question too.
void MainWindow::closeEvent(QCloseEvent* e)
{
    // The memo's close question decides.
    if (wiring_->may_close())
        e->accept();
    else
        e->ignore();
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xdc, 0xe9, 0xf8));
    // The stops at 0.14 and 0.15 make an almost hard edge: at height 768 it lies between about 108
    // and 115, just below the top of the tab widget at 94, so it shows only in the side margins.
    g.setColorAt(0.14, QColor(0xb8, 0xd2, 0xf0));
    g.setColorAt(0.15, QColor(0xee, 0xf3, 0xfa));
    g.setColorAt(1, QColor(0xd6, 0xe2, 0xf1));
    p.fillRect(rect(), g);
    QFont f(u8text("WenQuanYi Micro Hei"));
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1d, 0x3b, 0x66));
    p.drawText(QRect(560, 40, 420, 40), Qt::AlignRight | Qt::AlignVCenter, u8text(pikora::kWindowCaption));
}
