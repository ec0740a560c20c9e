/*
 * Presents the shared rows to Qt through an index list: view row r is the entry of _rows at
 * position _shown[r]. Filtering replaces only that list, and each replacement runs through
 * setShownRowIndexes. The row pointer must not be null, since the constructor already reads its
 * size, and the indexes must be valid positions because shownRow does not check them.
 */
#include "ui/table/table_rows_model.h"

#include <numeric>

#include "core/backend/backend_system.h"
#include "core/util/date_texts.h"

namespace plexar {

TableRowsModel::TableRowsModel(std::shared_ptr<const std::vector<Json>> rows, std::vector<TableColumn> columns,
                               const BackendSystem& system, QObject* parent)
    : QAbstractTableModel(parent), _rows(std::move(rows)), _columns(std::move(columns)), _system(system)
{
    showAllRows();
}

int TableRowsModel::rowCount(const QModelIndex& parent) const
{
    // Qt asks for the children of a cell with a valid parent; a flat table answers 0 there.
    return parent.isValid() ? 0 : int(_shown.size());
}

int TableRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_columns.size()) + 1;
}

QVariant TableRowsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)
        || index.column() == kActionsColumn)
        return {};
    const Json& row = shownRow(index.row());
    if (!row.is_object())
        return {};
    // The row's own entries in its own order, as the columns count them: without the
    // back-end's bookkeeping entries.
    std::size_t position = std::size_t(index.column() - 1);
    for (const auto& [key, value] : row.get_ref<const Json::object_t&>()) {
        if (_system.isBookkeeping(key, value))
            continue;
        // The test comes before the decrement: column 3 starts at position 2, passes two kept
        // entries and returns the third. A row with fewer entries than columns ends in the empty
        // text below.
        if (position-- == 0)
            return QString::fromStdString(shownValueText(value));
    }
    return QString();
}

QVariant TableRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return section == kActionsColumn ? QStringLiteral("Actions") : _columns[std::size_t(section - 1)].label;
    return {};
}

void TableRowsModel::setShownRowIndexes(std::vector<int> indexes)
{
    // The swap must lie between begin and end, so that views drop indexes and selections that
    // refer to the old list.
    beginResetModel();
    _shown = std::move(indexes);
    endResetModel();
}

void TableRowsModel::showAllRows()
{
    std::vector<int> all(_rows->size());
    std::iota(all.begin(), all.end(), 0);
    setShownRowIndexes(std::move(all));
}

}  // namespace plexar
