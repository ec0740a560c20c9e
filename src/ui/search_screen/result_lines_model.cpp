/*
 * Keeps three lists in step, with one entry per line in each: the stored rows, the changes not yet
 * saved and the outcome of the last save. setData writes only to the changes, data shows a change
 * in place of the stored value, pendingEdits hands the changes out by line number, and setOutcome
 * moves them into the row once they are saved. These line numbers hold until setRows replaces the
 * rows.
 */
#include "ui/search_screen/result_lines_model.h"

#include <QBrush>
#include <QColor>

#include "core/backend/backend_system.h"
#include "core/search/result_table_lines.h"
#include "core/util/date_texts.h"
#include "core/util/value_text.h"

namespace plexar {
namespace {

const QColor kChangedCell = QColor(0xFF, 0xF5, 0x9D);
const QColor kSaved = QColor(191, 230, 192);
const QColor kFailed = QColor(0xFF, 0xCC, 0xBC);

// The text a cell is edited as: the value as stored, so that an edit left unchanged
// changes nothing.
QString editText(const Json& value)
{
    if (value.is_null())
        return {};
    return QString::fromStdString(textForm(value));
}

QString shownText(const Json& value)
{
    return QString::fromStdString(shownValueText(value));
}

}  // namespace

ResultLinesModel::ResultLinesModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultLinesModel::setRows(const Json& rows, std::optional<EntityType> type)
{
    beginResetModel();
    _rows = Json::array();
    if (rows.is_array())
        for (const Json& row : rows)
            if (row.is_object())
                _rows.push_back(row);
    _fields.clear();
    const BackendSystem& system = backendSystemOf(type);
    // The first row alone decides the columns. A field found only in later rows gets none, and one
    // that a later row lacks is shown there as null.
    if (!_rows.empty())
        for (const auto& [name, value] : _rows.front().items())
            if (!system.isBookkeeping(name, value))
                _fields.push_back(name);
    // Both lists need one entry per row, because data and setData index them by line without a
    // check.
    _pending.assign(_rows.size(), {});
    _outcomes.assign(_rows.size(), {});
    endResetModel();
}

std::vector<LineEdit> ResultLinesModel::pendingEdits() const
{
    std::vector<LineEdit> edits;
    for (std::size_t line = 0; line < _pending.size(); ++line)
        for (const auto& [field, value] : _pending[line])
            edits.push_back({line, field, value});
    return edits;
}

void ResultLinesModel::setOutcome(std::size_t line, bool saved, const QString& text)
{
    // at() throws for a line that does not exist before anything is changed, which covers the
    // unchecked accesses below. An empty text leaves the outcome cell blank, even for a saved
    // line.
    _outcomes.at(line) = {saved, text};
    // After a failed save the changes stay pending, so they are still marked and are handed out
    // again by pendingEdits.
    if (saved) {
        for (const auto& [field, value] : _pending[line])
            _rows[line][field] = value;
        _pending[line].clear();
    }
    emit dataChanged(index(static_cast<int>(line), 0), index(static_cast<int>(line), columnCount() - 1));
}

int ResultLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

// The outcome column comes on top of the fields: three fields make four columns, and column 1
// shows `_fields[0]`.
int ResultLinesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_fields.size()) + 1;
}

// Valid for field columns only, from 1 up; callers must rule out the outcome column first, since
// it has no field.
const std::string& ResultLinesModel::fieldOf(const QModelIndex& index) const
{
    return _fields[static_cast<std::size_t>(index.column() - 1)];
}

QVariant ResultLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto line = static_cast<std::size_t>(index.row());
    if (index.column() == kOutcomeColumn) {
        const Outcome& outcome = _outcomes[line];
        if (role == Qt::DisplayRole && !outcome.text.isEmpty())
            return outcome.saved ? tr("Saved") : tr("Not saved");
        if (role == Qt::ToolTipRole)
            return outcome.text;
        if (role == Qt::BackgroundRole && !outcome.text.isEmpty())
            return QBrush(outcome.saved ? kSaved : kFailed);
        return {};
    }
    const std::string& field = fieldOf(index);
    const auto pending = _pending[line].find(field);
    const bool changed = pending != _pending[line].end();
    // One branch is a temporary, so the expression yields a copy, which the const reference keeps
    // alive to the end of the method.
    const Json& value = changed ? pending->second : _rows[line].value(field, Json());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return shownText(value);
    case Qt::EditRole:
        return editText(value);
    case Qt::BackgroundRole:
        return changed ? QVariant(QBrush(kChangedCell)) : QVariant();
    default:
        return {};
    }
}

QVariant ResultLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section == kOutcomeColumn)
        return tr("Outcome");
    return QString::fromStdString(_fields.at(static_cast<std::size_t>(section - 1)));
}

Qt::ItemFlags ResultLinesModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid() || index.column() == kOutcomeColumn)
        return flags;
    // The stored value decides, not a pending one, so a cell stays editable whatever has been
    // typed into it. A field the row lacks counts as null and can be edited.
    const Json& value = _rows[static_cast<std::size_t>(index.row())].value(fieldOf(index), Json());
    return value.is_structured() ? flags : flags | Qt::ItemIsEditable;
}

bool ResultLinesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const auto line = static_cast<std::size_t>(index.row());
    const std::string& field = fieldOf(index);
    const Json original = _rows[line].value(field, Json());
    const Json edited = editedValue(original, value.toString().toStdString());
    // Compared with the stored value, not with the last edit: changing 5 to 7 marks the cell, and
    // an edit that gives 5 again removes the pending change, so nothing is left to save.
    if (edited == original)
        _pending[line].erase(field);
    else
        _pending[line][field] = edited;
    emit dataChanged(index, index);
    return true;
}

}  // namespace plexar
