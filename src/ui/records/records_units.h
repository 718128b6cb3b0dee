// The two grids of the draw-records page, as the window form makes them: the
// settings load sets their column counts before the records page fills them.
#pragma once

class QTableWidget;
class QWidget;

struct RecordsUnits {
    QTableWidget* grid = nullptr;       // G高级表格
    QTableWidget* query_grid = nullptr; // G高级表格_查询, behind the main grid
};

RecordsUnits create_records_units(QWidget* page);
