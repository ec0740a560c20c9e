#pragma once
// The rows of one result page as a list: each row shows its card title and its body
// lines (also its tooltip), and whether it is picked. Holds a copy of the page's rows.
#include <QAbstractListModel>
#include <optional>
#include <vector>

#include "core/form/result_card.h"
#include "core/search/row_selection.h"

namespace plexar {

class ResultRowsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    // The card's body lines, "label: value", as a QStringList.
    static constexpr int CardLinesRole = Qt::UserRole + 1;
    // Whether the row was picked with "Select" (a bool).
    static constexpr int PickedRole = Qt::UserRole + 2;

    explicit ResultRowsModel(QObject* parent = nullptr);

    // The cards are titled by the configured fields the rows carry, name their values by
    // the configured labels, and show none of the bookkeeping of the service of `type`
    // (resultCardOf).
    void setRows(const Json& rows, const std::vector<CardField>& configured = {},
                 std::optional<EntityType> type = std::nullopt);
    const Json& row(int index) const { return _rows.at(static_cast<std::size_t>(index)); }
    // The row takes the values a save of its record left (each member it shows that the
    // record holds as one value), and its card shows them.
    void keepSaved(int index, const Json& record);
    // New rows start with none picked.
    void togglePicked(int index);
    const RowSelection& picked() const { return _picked; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    Json _rows = Json::array();
    std::vector<CardField> _configured;
    std::optional<EntityType> _type;
    std::vector<ResultCard> _cards;
    RowSelection _picked;
};

}  // namespace plexar
