#include "ui/records/records_units.h"

#include "ui/common/qt_text.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

QTableWidget* make_grid(QWidget* page, const char* name)
{
    auto* grid = new QTableWidget(1, 8, page); // the header row alone, the eight plain columns
    grid->setObjectName(u8text(name));
    grid->setGeometry(16, 16, 931, 523);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

} // namespace

RecordsUnits create_records_units(QWidget* page)
{
    RecordsUnits units;
    units.query_grid = make_grid(page, "G高级表格_查询");
    units.grid = make_grid(page, "G高级表格"); // created last, so it lies on top
    return units;
}
