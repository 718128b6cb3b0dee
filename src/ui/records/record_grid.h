// The records grids' control: a table model over plain row storage behind a
// QTableView, with the operations the records page uses (reset, row count,
// add a row, cells, colours, font size, alignment, widths, the picture
// column, the current cell, row stripes). Row 0 is the title row: the view
// shows it as its column header, so the titles stay in sight while the
// records scroll, and keeps it out of the body. Text colour, font size and
// alignment apply to the whole grid, the only range the page ever gives them.
#pragma once

#include "core/records/record_grid.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QTableView>

#include <functional>
#include <string>
#include <vector>

// The ball picture of 1..49, decoded once and shared by every picture cell;
// a null picture for anything else.
const QPixmap& ball_image_for(int number);

class RecordGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The title row's cells, for the view's column header.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const pikora::GridData& rows() const { return rows_; }

    void reset_grid();
    void set_row_count(int rows);
    void add_rows(std::vector<pikora::GridRow> rows);
    void set_column_count(int columns);
    void set_cell_text(int row, int column, std::string gbk);
    // Runs `write` on the storage (which must keep the row count) and tells
    // the view about the rows it reports written.
    void write_rows(const std::function<std::vector<int>(pikora::GridData&)>& write);

    void set_text_colour(QColor colour);
    void set_font(QFont font);
    void set_centred(bool centred);
    void set_picture_column(int column);
    void set_row_stripes(bool on, QColor odd, QColor even);

    QColor text_colour() const { return text_colour_; }
    const QFont& font() const { return font_; }
    int picture_column() const { return picture_column_; }

private:
    void all_changed();
    void titles_changed(int first_row);

    pikora::GridData rows_;
    QColor text_colour_;
    QFont font_;
    bool has_font_ = false;
    bool centred_ = false;
    int picture_column_ = -1;
    bool stripes_ = false;
    QColor odd_, even_;
};

class RecordGrid : public QTableView {
    Q_OBJECT
public:
    explicit RecordGrid(QWidget* parent = nullptr);

    RecordGridModel* grid_model() const { return model_; }

    // Cells, colours, sizes and the column kinds back to the initial state:
    // the title row alone.
    void reset_grid();
    int row_count() const { return model_->rowCount(); }
    void set_row_count(int rows) { model_->set_row_count(rows); }
    void set_column_count(int columns);
    int column_count() const { return model_->columnCount(); }
    std::string cell_text(int row, int column) const { return model_->rows().cell(row, column); }

    // Widths and titles of the 19 columns (those beyond the count only remembered).
    void set_titles();
    void set_column_width(int column, int width);
    void set_text_colour(QColor colour) { model_->set_text_colour(colour); }
    // Points; 0 or less is the default size of the window's font.
    void set_font_size(int points);
    void set_centred(bool centred) { model_->set_centred(centred); }
    void set_picture_column(int column) { model_->set_picture_column(column); }
    void set_row_stripes(bool on, QColor odd, QColor even) { model_->set_row_stripes(on, odd, even); }
    // Makes the cell current and scrolls it into view.
    void set_current_cell(int row, int column);

private:
    RecordGridModel* model_;
    std::array<int, pikora::kRecordColumns> widths_{};
};

// 0xBBGGRR as the window's colour.
QColor colour_of_bgr(std::uint32_t bgr);
std::uint32_t bgr_of(QColor colour);
