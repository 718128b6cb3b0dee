#include "ui/app/settings_page.h"

#include "ui/app/page_links.h"
#include "ui/app/window_style.h"
#include "ui/common/picture_button.h"
#include "ui/common/qt_text.h"
#include "ui/common/status_notice.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

using pikora::SettingKey;

namespace {

QGroupBox* make_group(QWidget* page, const char* name, const char* title, QRect geometry)
{
    auto* g = new QGroupBox(u8text(title), page);
    g->setObjectName(u8text(name));
    g->setGeometry(geometry);
    return g;
}

QCheckBox* make_box(QWidget* group, const char* name, const char* caption, int left, int top, int width = 260)
{
    auto* b = new QCheckBox(u8text(caption), group);
    b->setObjectName(u8text(name));
    b->setGeometry(left, top, width, 24);
    return b;
}

const QString& saved_text()
{
    static const QString t = u8text("保存成功！＾_＾");
    return t;
}

} // namespace

SettingsPage::SettingsPage(const PageLinks& links, QWidget* page)
    : QObject(page->window()), window_(*page->window()), on_top_(links.on_top)
{
    version_group_ = make_group(page, "F分组框1", "软件信息", QRect(20, 16, 924, 64));
    version_group_->setFocusPolicy(Qt::ClickFocus); // the page's focus target
    auto* version = new QLabel(u8text("软件版本：") + u8text("2020 build 20200125"), version_group_);
    version->setGeometry(20, 26, 400, 24);

    auto* window_group = make_group(page, "F分组框2", "窗口设置", QRect(20, 96, 300, 196));
    always_on_top_ = make_box(window_group, "F选择框_窗口置顶", "窗口置顶", 20, 24, 120);
    static const char* const style_names[4] = {"F选择框_标准风格", "F选择框_蓝色风格", "F选择框_绿色风格",
                                               "F选择框_银色风格"};
    static const char* const style_captions[4] = {"标准风格", "蓝色风格", "绿色风格", "银色风格"};
    for (int s = 0; s < 4; ++s)
        styles_[std::size_t(s)] = make_box(window_group, style_names[s], style_captions[s], 20, 60 + 32 * s, 120);

    auto* board_group = make_group(page, "F分组框3", "挑码设置", QRect(332, 96, 300, 196));
    zodiac_order_ = make_box(board_group, "F选择框_挑码面版排列1生肖", "挑码面版按生肖（鼠牛虎兔龙蛇）排列", 20, 20);
    number_order_ = make_box(board_group, "F选择框_挑码面版排列2号码", "挑码面版按号码（010203040506）排列", 20, 52);
    numbers_only_ = make_box(board_group, "F选择框_挑码结果只显示号码", "挑码结果只显示号码", 20, 84, 180);

    auto* other_group = make_group(page, "F分组框4", "统计与开奖记录", QRect(644, 96, 300, 196));
    record_details_ = make_box(other_group, "F选择框_开奖记录显示详细项目", "开奖记录显示详细项目", 20, 20, 180);
    bracket_filter_ = make_box(other_group, "F选择框_统计时过滤括号内容", "统计时过滤括号内容", 20, 52, 180);

    save_button_ = PictureButton::make(page, "F按钮_保存", "保　存", QRect(332, 316, 130, 36));
    restore_button_ = PictureButton::make(page, "F按钮_恢复默认设置", "恢复默认设置", QRect(502, 316, 130, 36));

    notice_ = make_status_notice(page, "F标签_软件设置提示", QRect(20, 372, 924, 30), page, "F时钟",
                                 NoticeLook::PlainCentred);

    connect(save_button_, &QAbstractButton::clicked, this, &SettingsPage::save_settings);
    connect(restore_button_, &QAbstractButton::clicked, this, &SettingsPage::restore_default_settings);
    connect(always_on_top_, &QAbstractButton::clicked, this, &SettingsPage::switch_always_on_top);
    for (int s = 0; s < 4; ++s)
        connect(styles_[std::size_t(s)], &QAbstractButton::clicked, this, [this, s] { choose_style(s); });
    connect(zodiac_order_, &QAbstractButton::clicked, this, &SettingsPage::choose_zodiac_arrangement);
    connect(number_order_, &QAbstractButton::clicked, this, &SettingsPage::choose_number_arrangement);
}

std::optional<pikora::ProgramSettings> SettingsPage::load_settings()
{
    if (!pikora::settings_file_exists()) {
        // A first start: the boxes show the defaults, the window keeps its form
        // state. A failed write is not shown: the next start tries again.
        (void)write_default_settings();
        return std::nullopt;
    }
    const pikora::ProgramSettings s = pikora::read_program_settings();
    always_on_top_->setChecked(s.always_on_top);
    // An unknown style word leaves the boxes and the look as the form has them.
    if (s.style) {
        if (*s.style != 0)
            apply_window_style(window_, *s.style);
        tick_style(*s.style);
    }
    zodiac_order_->setChecked(s.zodiac_arrangement);
    number_order_->setChecked(!s.zodiac_arrangement);
    numbers_only_->setChecked(s.numbers_only);
    record_details_->setChecked(s.record_details);
    bracket_filter_->setChecked(s.bracket_filter);
    return s;
}

bool SettingsPage::write_default_settings()
{
    const bool ok = pikora::write_default_settings_file();
    always_on_top_->setChecked(true);
    tick_style(0);
    number_order_->setChecked(true);
    bracket_filter_->setChecked(true);
    zodiac_order_->setChecked(false);
    numbers_only_->setChecked(false);
    record_details_->setChecked(false);
    return ok;
}

void SettingsPage::save_settings()
{
    pikora::SettingsBoxes boxes;
    boxes.always_on_top = always_on_top_->isChecked();
    for (int s = 0; s < 4; ++s)
        boxes.style[std::size_t(s)] = styles_[std::size_t(s)]->isChecked();
    boxes.zodiac_arrangement = zodiac_order_->isChecked();
    boxes.number_arrangement = number_order_->isChecked();
    boxes.numbers_only = numbers_only_->isChecked();
    boxes.record_details = record_details_->isChecked();
    boxes.bracket_filter = bracket_filter_->isChecked();
    // A write that did not reach the file must not read as saved.
    notice_.show(
                       pikora::save_settings_file(boxes) ? saved_text()
                                                         : u8text("保存失败！@_@ 请检查软件目录是否可写。"));
}

void SettingsPage::restore_default_settings()
{
    notice_.show(
                       write_default_settings() ? u8text("恢复成默认设置成功！＾_＾")
                                                : u8text("恢复默认设置失败！@_@ 请检查软件目录是否可写。"));
}

void SettingsPage::choose_style(int style)
{
    // Clicking the ticked box moves on to the next style, so one box stays ticked.
    const int chosen = styles_[std::size_t(style)]->isChecked() ? style : (style + 1) % 4;
    apply_window_style(window_, chosen);
    tick_style(chosen);
}

void SettingsPage::switch_always_on_top() { on_top_.set_always_on_top(always_on_top_->isChecked()); }

void SettingsPage::choose_zodiac_arrangement() { choose_arrangement(true); }
void SettingsPage::choose_number_arrangement() { choose_arrangement(false); }

void SettingsPage::choose_arrangement(bool zodiac_box_clicked)
{
    QCheckBox* clicked = zodiac_box_clicked ? zodiac_order_ : number_order_;
    QCheckBox* other = zodiac_box_clicked ? number_order_ : zodiac_order_;
    const bool ticked = clicked->isChecked();
    emit arrangement_chosen(ticked == zodiac_box_clicked);
    other->setChecked(!ticked);
}

void SettingsPage::tick_style(int style)
{
    for (int s = 0; s < 4; ++s)
        styles_[std::size_t(s)]->setChecked(s == style);
}
