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
    _rows = rows.is_array() ? rows : Json::array();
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

void ResultRowsModel::togglePicked(int index)
{
    _picked.toggle(index);
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed, {PickedRole});
}

}  // namespace plexar
