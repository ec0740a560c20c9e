/*
 * Builds a card for each row in setRows and answers the view from the cards, not from the JSON.
 * Rows, cards and picks go by the same row numbers. keepSaved changes one row and rebuilds its
 * card with the fields and type remembered from setRows.
 */
#include "ui/search_screen/result_rows_model.h"

#include <QStringList>

namespace plexar {
namespace {

QStringList cardLines(const ResultCard& card)
{
    QStringList lines;
    for (const ResultCardLine& line : card.lines)
        lines << QStringLiteral("%1: %2").arg(QString::fromStdString(line.label), QString::fromStdString(line.value));
    return lines;
}

}  // namespace

ResultRowsModel::ResultRowsModel(QObject* parent) : QAbstractListModel(parent) {}

void ResultRowsModel::setRows(const Json& rows, const std::vector<CardField>& configured,
                              std::optional<EntityType> type)
{
    beginResetModel();
    // Elements that are not objects are kept too, so a row's number is its place in the page.
    _rows = rows.is_array() ? rows : Json::array();
    _configured = configured;
    _type = type;
    _cards.clear();
    _picked.clear();
    _cards.reserve(_rows.size());
    for (const Json& row : _rows)
        _cards.push_back(resultCardOf(row, configured, type));
    endResetModel();
}

int ResultRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_cards.size());
}

QVariant ResultRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ResultCard& card = _cards[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(card.title);
    case Qt::ToolTipRole:
        return cardLines(card).join(QLatin1Char('\n'));
    case CardLinesRole:
        return cardLines(card);
    case PickedRole:
        return _picked.contains(index.row());
    default:
        return {};
    }
}

void ResultRowsModel::keepSaved(int index, const Json& record)
{
    if (index < 0 || index >= rowCount() || !record.is_object())
        return;
    Json& row = _rows[static_cast<std::size_t>(index)];
    if (!row.is_object())
        return;
    // Only single values replace single values, and no member is added: a row {name: "A", tags:
    // [1]} saved as {name: "B", tags: [2], note: "x"} becomes {name: "B", tags: [1]}.
    for (auto& [member, value] : row.items())
        if (const auto saved = record.find(member);
            saved != record.end() && saved->is_primitive() && value.is_primitive())
            value = *saved;
    _cards[static_cast<std::size_t>(index)] = resultCardOf(row, _configured, _type);
    const QModelIndex changed = this->index(index);
    // The picked role is not listed, as a save leaves the picks alone.
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::ToolTipRole, CardLinesRole});
}

void ResultRowsModel::togglePicked(int index)
{
    _picked.toggle(index);
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed, {PickedRole});
}

}  // namespace plexar
