#pragma once
// The rows of a line collection as a table: one row per line document, led by a column
// for the row's menu button (unless the row actions are hidden), then one column per
// field. A cell shows the value its field control starts with; a cell whose field can be
// edited is edited through that control (see LineFieldDelegate), and the text it leaves
// is kept here until the tab is drawn again.
#include <QAbstractTableModel>

#include "core/form_model/line_table_layout.h"

namespace plexar {

class LineRowsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LineRowsModel(LineTableLayout layout, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The cell behind an index; none for the menu column, a hidden field or an index
    // outside the table.
    const CellLayout* cellAt(const QModelIndex& index) const;
    const LineTableLayout& layout() const { return _layout; }
    // The table column of the field column `field` of the layout; the menu column, when
    // there is one, is column 0.
    int columnOf(std::size_t field) const { return static_cast<int>(field) + menuColumns(); }
    bool hasMenuColumn() const { return menuColumns() > 0; }

private:
    int menuColumns() const { return _layout.hideRowActions ? 0 : 1; }
    // The layout's column behind a table column; none for the menu column.
    std::optional<std::size_t> fieldColumn(int column) const;

    LineTableLayout _layout;
};

}  // namespace plexar
