/*
 * Serves a line layout to a Qt table view and keeps the texts that are written back after an edit.
 * Reads and writes go through cellAt, which turns a table index into a layout cell by way of
 * fieldColumn, the place where the menu column is taken off. The model changes only its own copy
 * of the layout; it does not touch the line documents.
 */
#include "ui/form_lines/line_rows_model.h"

#include "core/util/date_texts.h"

namespace plexar {
namespace {

// Three links read "3 links"; a control shows its start value, or an empty text without one.
QString cellText(const CellLayout& cell)
{
    switch (cell.kind) {
    case CellLayout::Kind::links:
        return QString::number(cell.links.size()) + QStringLiteral(" links");
    case CellLayout::Kind::textLine:
        return QString::fromStdString(cell.text);
    case CellLayout::Kind::control:
        break;
    }
    const auto& value = cell.description.eValue;
    return value ? QString::fromStdString(shownValueText(*value)) : QString();
}

bool isEditable(const CellLayout& cell)
{
    return cell.kind == CellLayout::Kind::control && !cell.description.isReadOnly.value_or(false);
}

}  // namespace

LineRowsModel::LineRowsModel(LineTableLayout layout, QObject* parent)
    : QAbstractTableModel(parent), _layout(std::move(layout))
{
}

int LineRowsModel::rowCount(const QModelIndex& parent) const
{
    // A table has no rows below a cell, so a valid parent gives 0, as Qt asks of flat models.
    return parent.isValid() ? 0 : static_cast<int>(_layout.rows.size());
}

int LineRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnOf(_layout.columns.size());
}

// With a menu column, table column 0 gives nothing and column 3 gives field 2; without one, column
// 3 gives field 3.
std::optional<std::size_t> LineRowsModel::fieldColumn(int column) const
{
    if (column < menuColumns() || column >= columnCount())
        return std::nullopt;
    return static_cast<std::size_t>(column - menuColumns());
}

const CellLayout* LineRowsModel::cellAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return nullptr;
    const auto& cells = _layout.rows[static_cast<std::size_t>(index.row())].cells;
    const auto column = fieldColumn(index.column());
    // A row may hold fewer cells than there are columns, or an empty cell; both give null.
    return column && *column < cells.size() && cells[*column] ? &*cells[*column] : nullptr;
}

QVariant LineRowsModel::data(const QModelIndex& index, int role) const
{
    const CellLayout* cell = cellAt(index);
    if (!cell || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cellText(*cell);
}

bool LineRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const CellLayout* found = cellAt(index);
    if (role != Qt::EditRole || !found || !isEditable(*found))
        return false;
    // cellAt has already proved that row, column and cell exist, so they are taken here without
    // another check.
    auto& cell = *_layout.rows[static_cast<std::size_t>(index.row())].cells[*fieldColumn(index.column())];
    // Kept as a JSON string whatever the value was before: a typed 12 is stored as "12".
    cell.description.eValue = Json(value.toString().toStdString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant LineRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Vertical)
        return section < rowCount() ? QVariant(section + 1) : QVariant();
    const auto column = fieldColumn(section);
    return column ? QString::fromStdString(_layout.columns[*column].label) : QVariant();
}

Qt::ItemFlags LineRowsModel::flags(const QModelIndex& index) const
{
    const CellLayout* cell = cellAt(index);
    // An empty cell or a menu cell is enabled but can be neither selected nor edited.
    if (!cell)
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (isEditable(*cell) ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

}  // namespace plexar
