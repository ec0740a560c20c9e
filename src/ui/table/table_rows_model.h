#pragma once
// The rows of the data table as a Qt model. Column 0 is the fixed "Actions" column; the
// data columns follow. A row shows its own entries in its own order (without the
// back-end's bookkeeping entries, which have no column), so a row whose keys come in
// another order than the first row's still shows every value it has. The model
// shows a subset of the rows (the filter result) by index, without copying them.
#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "core/util/json.h"
#include "ui/table/table_column.h"

namespace plexar {

class BackendSystem;

class TableRowsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kActionsColumn = 0;

    // `system` is the back-end of the rows, whose bookkeeping entries have no column.
    TableRowsModel(std::shared_ptr<const std::vector<Json>> rows, std::vector<TableColumn> columns,
                   const BackendSystem& system, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const std::vector<TableColumn>& columns() const { return _columns; }
    const std::vector<Json>& allRows() const { return *_rows; }
    // Positions in allRows() of the rows now shown, in order.
    const std::vector<int>& shownRowIndexes() const { return _shown; }
    const Json& shownRow(int row) const { return (*_rows)[std::size_t(_shown[std::size_t(row)])]; }
    void setShownRowIndexes(std::vector<int> indexes);
    void showAllRows();

private:
    std::shared_ptr<const std::vector<Json>> _rows;
    std::vector<TableColumn> _columns;
    const BackendSystem& _system;
    std::vector<int> _shown;
};

}  // namespace plexar
