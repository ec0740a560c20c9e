#pragma once
// The plain model the table benchmarks compare against: the cell texts of rows of text
// values in one flat list, with nothing else a model could do.
#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "util/json.h"

namespace plexar::bench {

class PlainTableModel final : public QAbstractTableModel {
public:
    explicit PlainTableModel(const std::vector<Json>& rows)
        : _rows(static_cast<int>(rows.size())), _columns(rows.empty() ? 0 : static_cast<int>(rows.front().size()))
    {
        _cells.reserve(rows.size() * static_cast<std::size_t>(_columns));
        for (const auto& row : rows)
            for (const auto& [key, value] : row.items())
                _cells.push_back(QString::fromStdString(value.get<std::string>()));
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : _rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : _columns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return _cells[static_cast<std::size_t>(index.row() * _columns + index.column())];
    }

private:
    int _rows;
    int _columns;
    std::vector<QString> _cells;
};

}  // namespace plexar::bench
