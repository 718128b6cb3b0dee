// The draw-records page (page 5): the records file with its download, backup
// and restore, the records grid G高级表格 with its colour and font size, and
// the records query in G高级表格_查询 with its feed into the statistics.
#pragma once

#include "ui/common/status_notice.h"

#include "core/records/draw_record.h"

#include <QColor>
#include <QObject>

class ColourPicker;
class ConnectivityTest;
class QCheckBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QPushButton;
class QTimer;
class QWidget;
class RecordGrid;
class SettingsValues;
class SpinEdit;
class StatisticsRun;
struct PageLinks;

class DrawRecordsPage : public QObject {
    Q_OBJECT
public:
    DrawRecordsPage(const PageLinks& links, QWidget* page);

    // The settings load's column count of both grids (19 or 8).
    void set_grid_columns(int columns);

    // The records file (G按钮_更新数据, G按钮_恢复, the page button, G时钟1).
    void load_draw_records();
    void update_draw_records();
    void restore_draw_records();
    void open_draw_records_page();
    void hide_records_notice();

    // The records grid.
    void show_draw_records();
    void set_record_grid_titles();
    void apply_record_grid_style();
    void spin_font_size(int direction); // the spin of G编辑框_字体大小: -1 down, +1 up
    void change_font_colour();          // G颜色选择器
    void save_record_style();           // G按钮_保存

    // The query.
    void start_record_query();
    void on_query_key_down(int key);
    void run_record_query();
    void set_query_grid_titles();
    void cancel_record_query();
    void toggle_next_draw_option();

    // How long the download may take before it counts as failed (15 s).
    void set_download_timeout_ms(int ms) { download_timeout_ms_ = ms; }
    bool update_running() const { return updating_; }
    // DrawRecordLines as the last load left them.
    const pikora::DrawRecordLines& draw_record_lines() const { return *lines_; }

signals:
    // An update has reached its last step (the two buttons are enabled again).
    void update_finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void notice(const char* utf8, int ms = 5000);
    void on_connectivity(bool connected);
    void on_records_downloaded(const std::string& body);
    void finish_update();
    // Fills, titles and styles the main grid (the three calls after every load).
    void show_records_in_grid();

    StatisticsRun& statistics_;
    const SettingsValues& settings_;
    QWidget& window_;
    // Only a load replaces it, whole; every fill and query keeps the list it started with.
    pikora::DrawRecordSnapshot lines_;
    RecordGrid* grid_;       // G高级表格
    RecordGrid* query_grid_; // G高级表格_查询
    StatusNotice notice_; // G标签_开奖记录提示, G时钟1
    QPushButton* update_button_;
    QPushButton* restore_button_;
    QLineEdit* query_text_;
    QCheckBox* next_draw_box_;
    QCheckBox* feed_box_;
    QPushButton* query_button_;
    QPushButton* cancel_button_;
    ColourPicker* colour_picker_;
    SpinEdit* font_size_box_;
    QPushButton* save_button_;
    ConnectivityTest* connectivity_;
    QNetworkAccessManager* net_;
    int download_timeout_ms_ = 15000;
    bool updating_ = false;
};
