#include "ui/records/draw_records_page.h"

#include "core/common/files.h"
#include "core/common/gbk_text.h"
#include "core/common/settings_store.h"
#include "core/common/site_settings.h"
#include "core/records/record_query.h"
#include "core/records/records_file.h"
#include "ui/app/page_links.h"
#include "ui/common/colour_picker.h"
#include "ui/common/connectivity.h"
#include "ui/common/qt_text.h"
#include "ui/common/spin_edit.h"
#include "ui/common/status_notice.h"
#include "ui/common/unit.h"
#include "ui/records/record_grid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// The integer part of a stored number ("" reads 0).
long long integer_part(std::string_view text) { return static_cast<long long>(gbk::to_number(text)); }

QPushButton* make_button(QWidget* parent, const char* name, const char* caption, QRect where)
{
    auto* b = new QPushButton(u8text(caption), parent);
    b->setObjectName(u8text(name));
    b->setGeometry(where);
    return b;
}

QCheckBox* make_box(QWidget* parent, const char* name, const char* caption, QRect where)
{
    auto* b = new QCheckBox(u8text(caption), parent);
    b->setObjectName(u8text(name));
    b->setGeometry(where);
    return b;
}

} // namespace

DrawRecordsPage::DrawRecordsPage(const PageLinks& links, QWidget* page)
    : QObject(page->window()), statistics_(links.statistics), settings_(links.settings), window_(*page->window()),
      lines_(std::make_shared<const pikora::DrawRecordLines>()), connectivity_(new ConnectivityTest(this)), net_(new QNetworkAccessManager(this))
{
    // The query grid first, so that the main grid lies on top of it.
    query_grid_ = make_unit<RecordGrid>(page, "G高级表格_查询", QRect(16, 16, 931, 523));
    grid_ = make_unit<RecordGrid>(page, "G高级表格", QRect(16, 16, 931, 523));

    auto* query_group = make_unit<QGroupBox>(page, "G分组框1", "查询数据（平码、特码、期数、日期、年份）", QRect(16, 548, 470, 84));
    auto* prompt = new QLabel(u8text("请输入数据："), query_group);
    prompt->setGeometry(10, 34, 80, 24);
    query_text_ = make_unit<QLineEdit>(query_group, "G编辑框_数据", QRect(90, 34, 100, 24));
    query_text_->installEventFilter(this);
    next_draw_box_ = make_box(query_group, "G选择框_同时显示下一期开奖记录", "显示下一期", QRect(200, 22, 100, 24));
    feed_box_ = make_box(query_group, "G选择框_加入统计", "加入统计", QRect(200, 50, 100, 24));
    feed_box_->setEnabled(false);
    query_button_ = make_button(query_group, "G按钮_查询", "查  询", QRect(306, 26, 72, 44));
    cancel_button_ = make_button(query_group, "G按钮_取消查询", "取消查询", QRect(386, 26, 76, 44));

    auto* style_group = make_unit<QGroupBox>(page, "G分组框3", QRect(496, 548, 270, 84));
    colour_picker_ = make_unit<ColourPicker>(style_group, "G颜色选择器", QRect(12, 30, 60, 28));
    font_size_box_ = make_unit<SpinEdit>(style_group, "G编辑框_字体大小", QRect(84, 30, 60, 28));
    save_button_ = make_button(style_group, "G按钮_保存", "保存", QRect(156, 28, 96, 32));

    update_button_ = make_button(page, "G按钮_更新数据", "更新数据", QRect(780, 554, 166, 36));
    restore_button_ = make_button(page, "G按钮_恢复", "恢复", QRect(780, 596, 166, 36));

    // Over the grids, brought up again after every change of grid.
    // Its timer's event is hide_records_notice.
    notice_ = make_status_notice(page, "G标签_开奖记录提示", QRect(166, 250, 631, 36), page, "G时钟1", NoticeLook::Hint);

    connect(update_button_, &QPushButton::clicked, this, &DrawRecordsPage::update_draw_records);
    connect(restore_button_, &QPushButton::clicked, this, &DrawRecordsPage::restore_draw_records);
    connect(query_button_, &QPushButton::clicked, this, &DrawRecordsPage::start_record_query);
    connect(cancel_button_, &QPushButton::clicked, this, &DrawRecordsPage::cancel_record_query);
    connect(next_draw_box_, &QCheckBox::clicked, this, &DrawRecordsPage::toggle_next_draw_option);
    connect(font_size_box_, &SpinEdit::spun, this, &DrawRecordsPage::spin_font_size);
    connect(colour_picker_, &ColourPicker::colour_chosen, this, &DrawRecordsPage::change_font_colour);
    connect(save_button_, &QPushButton::clicked, this, &DrawRecordsPage::save_record_style);
}

void DrawRecordsPage::set_grid_columns(int columns)
{
    grid_->set_column_count(columns);
    query_grid_->set_column_count(columns);
}

void DrawRecordsPage::notice(const char* utf8, int ms) { notice_.show(u8text(utf8), ms); }

void DrawRecordsPage::hide_records_notice() { notice_.hide(); }

// --- The records file ---

void DrawRecordsPage::load_draw_records()
{
    const pikora::DrawRecordSnapshot lines = pikora::load_records_file(pikora::records_key());
    lines_ = lines;
    // One row per line and the title row; rows are never removed here.
    const int wanted = int(lines->size()) + 1;
    if (grid_->row_count() < wanted)
        grid_->set_row_count(wanted);
}

void DrawRecordsPage::update_draw_records()
{
    if (updating_)
        return;
    updating_ = true;
    update_button_->setEnabled(false);
    restore_button_->setEnabled(false);
    connectivity_->run(qt_text(pikora::read_setting(pikora::SettingKey::SiteConnectivityUrl)),
                       [this](bool connected) { on_connectivity(connected); });
}

void DrawRecordsPage::on_connectivity(bool connected)
{
    if (!connected) {
        notice("未与互联网连接！@_@ 请检查网络连接！");
        finish_update();
        return;
    }
    QNetworkRequest request{QUrl(qt_text(pikora::vendor_url("/soft/kaijiangjilu.txt")))};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = net_->get(request);
    // A slow or silent server ends as a failed download once the time is up.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(download_timeout_ms_);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        std::string body; // a failed request reads as an empty body
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status == 200) {
            const QByteArray bytes = reply->readAll();
            body.assign(bytes.constData(), std::size_t(bytes.size()));
        }
        on_records_downloaded(body);
    });
}

void DrawRecordsPage::on_records_downloaded(const std::string& body)
{
    notice("正在检查开奖记录，请耐心等待。。。", 10000);
    if (pikora::check_download(body, pikora::records_key()) != pikora::DownloadCheck::Accepted) {
        notice("读取开奖记录失败！@_@ 请重新更新或检查网络连接！");
        finish_update();
        return;
    }
    if (!pikora::store_records_body(body)) {
        notice("保存开奖记录失败！@_@ 请检查软件目录是否可写。");
        finish_update();
        return;
    }
    load_draw_records();
    const pikora::DrawRecordSnapshot lines = lines_;
    if (pikora::is_latest_record(grid_->cell_text(grid_->row_count() - 1, 1), *lines)) {
        notice("开奖记录是最新的！");
        finish_update();
        return;
    }
    show_records_in_grid();
    notice("更新开奖记录成功！^_^");
    finish_update();
}

void DrawRecordsPage::finish_update()
{
    updating_ = false;
    update_button_->setEnabled(true);
    restore_button_->setEnabled(true);
    emit update_finished();
}

void DrawRecordsPage::restore_draw_records()
{
    if (updating_)
        return; // its button is disabled while an update runs
    switch (pikora::restore_records_backup()) {
    case pikora::RestoreResult::NoBackup:
        notice("找不到备份文件！@_@ 恢复失败！");
        return;
    case pikora::RestoreResult::Failed:
        notice("恢复失败！@_@ 请检查软件目录是否可写。");
        return;
    case pikora::RestoreResult::Restored:
        break;
    }
    grid_->reset_grid();
    grid_->set_row_count(1);
    notice("正在恢复上一次备份的开奖记录，请耐心等待几分钟。。。", 10000);
    load_draw_records();
    show_records_in_grid();
    notice("恢复到上一次备份成功！^_^");
}

void DrawRecordsPage::open_draw_records_page()
{
    if (!pikora::file_exists(pikora::records_file())) {
        notice("错误！找不到开奖记录，请更新数据。");
        return;
    }
    if (grid_->row_count() != 1)
        return; // shown already in this run
    notice("正在努力导入开奖记录，请稍候...");
    load_draw_records();
    show_records_in_grid();
}

// --- The records grid ---

void DrawRecordsPage::show_records_in_grid()
{
    show_draw_records();
    set_record_grid_titles();
    apply_record_grid_style();
}

void DrawRecordsPage::show_draw_records()
{
    const pikora::DrawRecordSnapshot lines = lines_;
    if (grid_->cell_text(1, 1).empty()) {
        window_.setWindowState((window_.windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
        grid_->set_picture_column(pikora::kPictureColumn);
    }
    const int wanted = int(lines->size()) + 1;
    if (grid_->row_count() < wanted)
        grid_->set_row_count(wanted);
    const bool details = settings_.record_details();
    grid_->grid_model()->write_rows(
        [&](pikora::GridData& rows) { return pikora::show_draw_records(rows, *lines, details); });

    window_.setWindowState(Qt::WindowNoState);
    if (QScreen* screen = window_.screen()) {
        QRect frame = window_.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window_.move(frame.topLeft());
    }
    notice("导入开奖记录成功！^_^");
}

void DrawRecordsPage::set_record_grid_titles() { grid_->set_titles(); }

void DrawRecordsPage::apply_record_grid_style()
{
    const pikora::SettingsFile file = pikora::SettingsFile::read();
    const long long colour = integer_part(file.get(pikora::SettingKey::RecordFontColour));
    const long long size = integer_part(file.get(pikora::SettingKey::RecordFontSize));
    const QColor text_colour = colour_of_bgr(std::uint32_t(colour) & 0xFFFFFFu);
    for (RecordGrid* g : {grid_, query_grid_}) {
        g->set_text_colour(text_colour);
        g->set_font_size(int(std::clamp(size, 0LL, 200LL)));
        g->set_centred(true);
        g->set_current_cell(g->row_count() - 1, 0);
    }
    colour_picker_->set_colour(text_colour);
    font_size_box_->set_box_text(QString::number(size));
}

void DrawRecordsPage::spin_font_size(int direction)
{
    double n = gbk::to_number(gbk_text(font_size_box_->box_text()));
    std::string text;
    if (direction < 0) {
        n -= 1;
        text = n - 8 < -1e-7 ? "30" : gbk::number_to_text(n);
    } else {
        n += 1;
        text = n - 30 > 1e-7 ? "8" : gbk::number_to_text(n);
    }
    font_size_box_->set_box_text(qt_text(text));
    const int size = int(std::clamp(integer_part(text), 0LL, 200LL));
    for (RecordGrid* g : {grid_, query_grid_})
        g->set_font_size(size);
}

void DrawRecordsPage::change_font_colour()
{
    for (RecordGrid* g : {grid_, query_grid_})
        g->set_text_colour(colour_picker_->colour());
}

void DrawRecordsPage::save_record_style()
{
    const bool saved = pikora::write_settings({
        {pikora::SettingKey::RecordFontSize, gbk_text(font_size_box_->box_text())},
        {pikora::SettingKey::RecordFontColour, std::to_string(bgr_of(colour_picker_->colour()))},
    });
    notice(saved ? "设置开奖记录字体颜色、大小成功！" : "设置开奖记录字体颜色、大小失败！@_@ 请检查软件目录是否可写。");
}

// --- The query ---

bool DrawRecordsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == query_text_ && event->type() == QEvent::KeyPress)
        on_query_key_down(static_cast<QKeyEvent*>(event)->key());
    return QObject::eventFilter(watched, event);
}

void DrawRecordsPage::on_query_key_down(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        start_record_query();
}

void DrawRecordsPage::start_record_query()
{
    query_text_->setEnabled(false);
    next_draw_box_->setEnabled(false);
    feed_box_->setEnabled(false);
    query_grid_->reset_grid();
    query_grid_->set_row_count(1);
    query_grid_->raise();
    notice_.label->raise();
    notice("正在查询数据，请稍候。。。");
    run_record_query();
}

void DrawRecordsPage::run_record_query()
{
    set_query_grid_titles();
    query_grid_->set_picture_column(pikora::kPictureColumn);
    const pikora::DrawRecordSnapshot lines = lines_;
    pikora::QueryResult result =
        pikora::run_record_query(*lines, gbk_text(query_text_->text()),
                                 {next_draw_box_->isChecked(), feed_box_->isChecked(), settings_.record_details()});
    next_draw_box_->setChecked(result.next_draw);
    feed_box_->setChecked(result.feed);
    // A query that unticked the feed on its way has still emptied the input.
    if (result.empty_stat_input && !result.run_statistics)
        statistics_.clear_statistics_input();
    const QColor white = colour_of_bgr(pikora::kWhite);
    query_grid_->set_row_stripes(true, result.stripes ? colour_of_bgr(pikora::kQueryStripe) : white, white);
    query_grid_->grid_model()->add_rows(std::move(result.rows));

    query_text_->setEnabled(true);
    next_draw_box_->setEnabled(true);
    feed_box_->setEnabled(next_draw_box_->isChecked());
    apply_record_grid_style();
    notice_.label->setText(u8text("查询数据成功！^_^"));
    notice_.label->show();
    notice_.label->raise();
    // The statistics page counts the fed input; the records page stays the one shown.
    if (result.run_statistics)
        statistics_.run_statistics_on(result.stat_input);
    set_timer_interval(notice_.clock, 5000);
}

void DrawRecordsPage::set_query_grid_titles() { query_grid_->set_titles(); }

void DrawRecordsPage::cancel_record_query()
{
    grid_->raise();
    notice_.label->raise();
}

void DrawRecordsPage::toggle_next_draw_option()
{
    if (next_draw_box_->isChecked()) {
        feed_box_->setEnabled(true);
        return;
    }
    feed_box_->setChecked(false);
    feed_box_->setEnabled(false);
}
