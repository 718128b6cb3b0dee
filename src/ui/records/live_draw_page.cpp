/*
 * Moves a page between three states: a resting one where view 4 covers the three live views, a
 * live one where those three show the typed addresses, and one with the address box laid over the
 * area. The handlers that change state set both the views and the enabled page buttons, so none of
 * them asks which state it came from. The edit boxes are the working copy of the addresses: live
 * mode reads them directly, and saving only copies them to the settings.
 */
#include "ui/records/live_draw_page.h"

#include "core/app/program_variables.h"
#include "core/common/encoding.h"
#include "core/common/gbk_text.h"
#include "core/common/settings_store.h"
#include "core/common/site_settings.h"
#include "ui/common/picture_button.h"
#include "ui/common/qt_text.h"
#include "ui/common/status_notice.h"
#include "ui/common/unit.h"
#include "ui/common/web_view_unit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

LiveDrawPage::LiveDrawPage(const PageLinks&, QWidget* page) : QObject(page->window())
{
    setObjectName(u8text("LiveDrawPage"));

    // Stacking follows creation: view 4 lies over the three live views, the
    // address box over all of them.
    live_views_ = {make_unit<WebViewUnit>(page, "B超文本浏览框1", QRect(16, 16, 680, 130)),
                   make_unit<WebViewUnit>(page, "B超文本浏览框2", QRect(16, 149, 680, 130)),
                   make_unit<WebViewUnit>(page, "B超文本浏览框3", QRect(16, 282, 680, 130))};
    // Covers y 16 to 412, the whole stack of live views, whose last one ends at 282 + 130 - 1 =
    // 411, so they can stay visible beneath it without being seen.
    default_view_ = make_unit<WebViewUnit>(page, "B超文本浏览框4", QRect(16, 16, 680, 397));
    partners_view_ = make_unit<WebViewUnit>(page, "B超文本浏览框", QRect(16, 429, 930, 200));

    live_button_ = PictureButton::make(page, "B按钮_现场直播", "现场直播", QRect(730, 95, 200, 56));
    stop_button_ = PictureButton::make(page, "B按钮_停止直播", "停止直播", QRect(730, 186, 200, 56));
    settings_button_ = PictureButton::make(page, "B按钮_设置开奖网址", "设置开奖网址", QRect(730, 277, 200, 56));
    connect(live_button_, &QAbstractButton::clicked, this, &LiveDrawPage::start_live_draw);
    connect(stop_button_, &QAbstractButton::clicked, this, &LiveDrawPage::stop_live_draw);
    connect(settings_button_, &QAbstractButton::clicked, this, &LiveDrawPage::show_live_url_settings);

    address_box_ = make_unit<QGroupBox>(page, "B分组框", "设置开奖网址", QRect(16, 11, 680, 402));
    address_box_->setAutoFillBackground(true);
    static const char* const names[3] = {"B编辑框_开奖网址1", "B编辑框_开奖网址2", "B编辑框_开奖网址3"};
    static const char* const captions[3] = {"开奖网址1：", "开奖网址2：", "开奖网址3："};
    for (int i = 0; i < 3; ++i) {
        // Rows are 73 pixels apart: the edits start at 66, 139 and 212, with their labels 24
        // pixels higher, at 42, 115 and 188.
        const int top = 66 + 73 * i;
        auto* label = new QLabel(u8text(captions[i]), address_box_);
        label->setGeometry(24, top - 24, 200, 20);
        auto* edit = new QLineEdit(address_box_);
        edit->setObjectName(u8text(names[i]));
        edit->setGeometry(24, top, 632, 32);
        addresses_[std::size_t(i)] = edit;
    }
    const PageButton<LiveDrawPage> address_buttons[] = {
        {"B按钮_保存", "保存", QRect(100, 331, 200, 40), &LiveDrawPage::save_live_urls},
        {"B按钮_关闭", "关闭", QRect(380, 331, 200, 40), &LiveDrawPage::close_live_url_settings},
    };
    make_page_buttons(address_box_, this, address_buttons);

    // Its timer's event is hide_live_url_notice.
    notice_ = make_status_notice(address_box_, "B标签_设置开奖网址提示", QRect(160, 264, 360, 50), page, "B时钟",
                                 NoticeLook::Hint);

    address_box_->hide();
}

void LiveDrawPage::set_live_urls(const std::array<std::string, 3>& urls)
{
    for (std::size_t i = 0; i < urls.size(); ++i)
        addresses_[i]->setText(qt_text(urls[i]));
}

void LiveDrawPage::set_page_buttons(bool live, bool stop, bool settings)
{
    live_button_->setEnabled(live);
    stop_button_->setEnabled(stop);
    settings_button_->setEnabled(settings);
}

// The partners view is left alone: it starts at y 429, below the address box, which ends at 412.
void LiveDrawPage::hide_views()
{
    for (WebViewUnit* v : live_views_)
        v->hide();
    default_view_->hide();
}

// first_page_load decides by the marker whether the two pages are still to be loaded; on false
// both views keep what they have.
void LiveDrawPage::open_live_draw_page()
{
    static const std::string marker = gbk::from_utf8("开奖直播=开");
    // Written whether or not the computer is online; a failed load is not tried again.
    if (!pikora::first_page_load(marker))
        return;
    default_view_->navigate(qt_text(pikora::vendor_url("/#Pikorax")));
    partners_view_->navigate(qt_text(pikora::vendor_url("/soft/HeZuoHuoBan.htm#Pikorax")));
}

void LiveDrawPage::start_live_draw()
{
    // Only stop stays enabled, so the address box can't be opened over running live pages.
    set_page_buttons(false, true, false);
    for (WebViewUnit* v : live_views_)
        v->show();
    default_view_->hide();
    // The addresses as the boxes hold them now, saved or not, empty ones too.
    for (std::size_t i = 0; i < live_views_.size(); ++i)
        live_views_[i]->navigate(addresses_[i]->text());
}

void LiveDrawPage::stop_live_draw()
{
    // The live views aren't hidden here; view 4's place in the stacking order is what covers them.
    default_view_->show();
    set_page_buttons(true, true, true);
    // The live pages are left: the views take what view 4 shows, under it.
    const QString shown = default_view_->address();
    for (WebViewUnit* v : live_views_)
        v->navigate(shown);
}

void LiveDrawPage::show_live_url_settings()
{
    address_box_->show();
    set_page_buttons(false, false, false);
    hide_views();
    // close_live_url_settings lowers the box to the bottom of the stack, so each opening has to
    // bring it back to the top.
    address_box_->raise();
}

void LiveDrawPage::save_live_urls()
{
    using pikora::SettingKey;
    // All three go in one call, so one result covers them and picks the notice. Either way the box
    // stays open and the page buttons disabled until close_live_url_settings.
    const bool saved = pikora::write_settings({{SettingKey::LiveUrl1, gbk_text(addresses_[0]->text())},
                                               {SettingKey::LiveUrl2, gbk_text(addresses_[1]->text())},
                                               {SettingKey::LiveUrl3, gbk_text(addresses_[2]->text())}});
    notice_.show(saved ? u8text("保存成功！＾_＾") : u8text("保存失败！@_@ 请检查软件目录是否可写。"));
    hide_views();
}

// Nothing is put back in the edit boxes, so an address typed but not saved is what start_live_draw
// opens next.
void LiveDrawPage::close_live_url_settings()
{
    set_page_buttons(true, true, true);
    address_box_->hide();
    default_view_->show();
    address_box_->lower();
}
