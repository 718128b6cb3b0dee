/*
 * Keeps a grid's records in plain storage, answers a table view's questions about them, and paints
 * ball pictures in their cells. Writes go through the model, which changes the storage and signals
 * the affected range, so the view asks data() again for what it shows. Storage row 0 holds the
 * titles: the header reads it through headerData(), and the view hides it from the body, which has
 * to be redone after a reset. Text colour, font and alignment are single settings of the model,
 * looked up when a cell is drawn rather than stored in it.
 */
#include "ui/records/record_grid.h"

#include "core/common/ball_images.h"
#include "ui/common/qt_text.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>

namespace {

constexpr int kRowHeight = 38; // the 36-pixel ball and a little air

// Draws a picture cell's picture centred, shrunk to the cell when it is smaller.
class PictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QVariant picture = index.data(Qt::DecorationRole);
        if (!picture.canConvert<QPixmap>()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // With icon and text taken out, the style draws just the cell's background and selection,
        // and the picture goes on top. Left in, the icon would be drawn a second time at the
        // style's own place.
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        opt.icon = QIcon();
        opt.text.clear();
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        const QPixmap pm = picture.value<QPixmap>();
        QSize size = pm.size();
        // Shrinks only, keeping proportions: a 36 by 36 picture in a cell 30 wide and 38 high is
        // drawn 30 by 30, while in a cell 60 wide it keeps its 36.
        if (size.width() > option.rect.width() || size.height() > option.rect.height())
            size.scale(option.rect.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), size);
        target.moveCenter(option.rect.center());
        painter->drawPixmap(target, pm);
    }
};

} // namespace

const QPixmap& ball_image_for(int number)
{
    // Filled on the first call, which has to come after the application object exists, because
    // pixmaps need it. Slot 0 is never loaded and so serves as the null picture: 0, 50 and -1 all
    // lead there.
    static const std::array<QPixmap, 50> pictures = [] {
        std::array<QPixmap, 50> out;
        for (int n = 1; n <= 49; ++n) {
            const std::string_view gif = pikora::ball_image(n);
            out[std::size_t(n)].loadFromData(reinterpret_cast<const uchar*>(gif.data()), uint(gif.size()), "GIF");
        }
        return out;
    }();
    return pictures[std::size_t(number >= 1 && number <= 49 ? number : 0)];
}

// Red sits in the lowest byte: 0x804020 gives red 32, green 64, blue 128, and bgr_of turns that
// back into 0x804020. Bits above the lowest 24 are ignored.
QColor colour_of_bgr(std::uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

std::uint32_t bgr_of(QColor colour)
{
    return std::uint32_t(colour.red()) | (std::uint32_t(colour.green()) << 8) | (std::uint32_t(colour.blue()) << 16);
}

RecordGridModel::RecordGridModel(QObject* parent) : QAbstractTableModel(parent), rows_(pikora::kPlainRecordColumns) {}

int RecordGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.row_count(); }

int RecordGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.column_count(); }

QVariant RecordGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.row_count() || index.column() >= rows_.column_count())
        return {};
    const int r = index.row(), c = index.column();
    const pikora::GridRow& row = rows_.row(r);
    switch (role) {
    case Qt::DisplayRole: {
        const std::string& text = row.cells[std::size_t(c)];
        if (text.empty())
            return {};
        return qt_text(text);
    }
    case Qt::DecorationRole:
        if (c == picture_column_ && row.picture != 0)
            return ball_image_for(row.picture);
        return {};
    case Qt::BackgroundRole:
        // A cell's own colour wins over the stripes. Row 0, the titles, gets no stripe, so the
        // first record is odd and the second even.
        if (row.background[std::size_t(c)] != pikora::kNoColour)
            return colour_of_bgr(row.background[std::size_t(c)]);
        if (stripes_ && r >= 1)
            return r % 2 == 1 ? odd_ : even_;
        return {};
    case Qt::ForegroundRole:
        return text_colour_.isValid() ? QVariant(text_colour_) : QVariant();
    case Qt::FontRole:
        return has_font_ ? QVariant(font_) : QVariant();
    case Qt::TextAlignmentRole:
        return centred_ ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant RecordGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // With no row 0 to read, the base class answers, which numbers the sections 1, 2, 3 and so on.
    if (orientation != Qt::Horizontal || rows_.row_count() == 0 || section < 0 || section >= rows_.column_count())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
        return data(index(0, section), role);
    default:
        return {};
    }
}

// dataChanged doesn't refresh the header, so a write that touches row 0 needs this signal as well.
void RecordGridModel::titles_changed(int first_row)
{
    if (first_row == 0 && rows_.row_count() > 0 && rows_.column_count() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, rows_.column_count() - 1);
}

// The stripe colours and the font keep their old values; data() ignores them once stripes_ and
// has_font_ are off.
void RecordGridModel::reset_grid()
{
    beginResetModel();
    rows_.reset();
    text_colour_ = QColor();
    has_font_ = false;
    centred_ = false;
    picture_column_ = -1;
    stripes_ = false;
    endResetModel();
}

void RecordGridModel::set_row_count(int rows)
{
    rows = std::max(rows, 0);
    const int now = rows_.row_count();
    if (rows > now) {
        // Qt wants the range announced before the storage changes: going from 5 rows to 8 inserts
        // 5 to 7, and going back removes the same 5 to 7.
        beginInsertRows({}, now, rows - 1);
        rows_.set_row_count(rows);
        endInsertRows();
    } else if (rows < now) {
        beginRemoveRows({}, rows, now - 1);
        rows_.set_row_count(rows);
        endRemoveRows();
    }
}

void RecordGridModel::add_rows(std::vector<pikora::GridRow> rows)
{
    if (rows.empty())
        return;
    const int first = rows_.row_count();
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    rows_.set_row_count(first + int(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows_.set_row(first + int(i), std::move(rows[i]));
    endInsertRows();
}

void RecordGridModel::set_column_count(int columns)
{
    beginResetModel();
    rows_.set_column_count(columns);
    endResetModel();
}

void RecordGridModel::set_cell_text(int row, int column, std::string gbk)
{
    rows_.set_cell(row, column, std::move(gbk));
    if (row < rows_.row_count() && column < rows_.column_count()) {
        emit dataChanged(index(row, column), index(row, column));
        titles_changed(row);
    }
}

void RecordGridModel::write_rows(const std::function<std::vector<int>(pikora::GridData&)>& write)
{
    const std::vector<int> written = write(rows_);
    if (written.empty() || rows_.column_count() == 0)
        return;
    // The view gets one span from the lowest to the highest row written: for 7, 3 and 5 that is 3
    // to 7, with the untouched rows between simply drawn again.
    const auto [lo, hi] = std::minmax_element(written.begin(), written.end());
    emit dataChanged(index(*lo, 0), index(*hi, rows_.column_count() - 1));
    titles_changed(*lo);
}

void RecordGridModel::all_changed()
{
    if (rows_.row_count() > 0 && rows_.column_count() > 0)
        emit dataChanged(index(0, 0), index(rows_.row_count() - 1, rows_.column_count() - 1));
    titles_changed(0);
}

void RecordGridModel::set_text_colour(QColor colour)
{
    text_colour_ = colour;
    all_changed();
}

void RecordGridModel::set_font(QFont font)
{
    font_ = std::move(font);
    has_font_ = true;
    all_changed();
}

void RecordGridModel::set_centred(bool centred)
{
    centred_ = centred;
    all_changed();
}

void RecordGridModel::set_picture_column(int column)
{
    picture_column_ = column;
    all_changed();
}

void RecordGridModel::set_row_stripes(bool on, QColor odd, QColor even)
{
    stripes_ = on;
    odd_ = odd;
    even_ = even;
    all_changed();
}

RecordGrid::RecordGrid(QWidget* parent) : QTableView(parent), model_(new RecordGridModel(this))
{
    setModel(model_);
    setItemDelegate(new PictureDelegate(this));
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    // A reset of the model or of the header forgets hidden rows.
    auto hide_titles = [this] {
        if (model_->rowCount() > 0)
            setRowHidden(0, true);
    };
    // Connected after setModel, so it runs after the view's own reset handling; the other way
    // round, the hiding would be undone at once.
    connect(model_, &QAbstractItemModel::modelReset, this, hide_titles);
    // The model adds rows at the end, so a first index of 0 means the grid was empty and a title
    // row has just arrived.
    connect(model_, &QAbstractItemModel::rowsInserted, this, [hide_titles](const QModelIndex&, int first, int) {
        if (first == 0)
            hide_titles();
    });
    hide_titles();
    // Every column exactly its width; rows of one height, so a fill never measures rows.
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    widths_.fill(0);
}

void RecordGrid::reset_grid()
{
    model_->reset_grid();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
}

void RecordGrid::set_column_count(int columns)
{
    model_->set_column_count(columns);
    // The model has just been reset, so the remembered widths are applied again; 0 means none was
    // set. widths_ has kRecordColumns slots, which the column count must not exceed.
    for (int c = 0; c < model_->columnCount(); ++c)
        if (widths_[std::size_t(c)] > 0)
            setColumnWidth(c, widths_[std::size_t(c)]);
}

void RecordGrid::set_titles()
{
    const auto& columns = pikora::record_grid_column_table();
    for (int c = 0; c < pikora::kRecordColumns; ++c)
        set_column_width(c, columns[std::size_t(c)].width);
    if (row_count() == 0)
        return;
    for (int c = 0; c < pikora::kRecordColumns; ++c)
        model_->set_cell_text(0, c, columns[std::size_t(c)].title);
}

void RecordGrid::set_column_width(int column, int width)
{
    if (column < 0 || column >= pikora::kRecordColumns)
        return;
    // Remembered before the count is checked, so a column that appears later gets its width from
    // set_column_count.
    widths_[std::size_t(column)] = width;
    if (column < model_->columnCount())
        setColumnWidth(column, width);
}

void RecordGrid::set_font_size(int points)
{
    QFont f = window()->font();
    if (points > 0)
        f.setPointSize(points);
    model_->set_font(f);
    // Rows grow with the font but don't go below kRowHeight: text 20 pixels high keeps 38, text 40
    // high makes 46.
    verticalHeader()->setDefaultSectionSize(std::max(kRowHeight, QFontMetrics(f).height() + 6));
}

void RecordGrid::set_current_cell(int row, int column)
{
    if (row < 0 || row >= row_count() || model_->columnCount() == 0)
        return;
    // A column out of range moves to the nearest edge, 12 becoming 7 in a grid of 8 columns,
    // whereas a bad row is refused above.
    const QModelIndex index = model_->index(row, std::clamp(column, 0, model_->columnCount() - 1));
    setCurrentIndex(index);
    scrollTo(index);
}
