#pragma once
// The tile view of a result page: rows grouped by their first value, one open card per
// group with a title and its lines, in one list below a width of 440, else in columns of
// 400. The "Select Action" list above reminds that tiles select no rows.
#include <QWidget>
#include <memory>
#include <vector>

#include "core/definition/entity_definition.h"
#include "core/util/json.h"

class QComboBox;
class QScrollArea;

namespace plexar {

class SearchResultTileView final : public QWidget {
    Q_OBJECT
public:
    explicit SearchResultTileView(std::shared_ptr<EntityDefinition> entityDefinition, QWidget* parent = nullptr);

    void setRows(const Json& rows);
    // How the tiles are shown now: one column of indexes per column (a single one for the list).
    const std::vector<std::vector<int>>& columns() const { return _columns; }
    QComboBox* selectActions() const { return _selectActions; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    QWidget* tileWidget(int index) const;

    QComboBox* _selectActions = nullptr;
    QScrollArea* _scroll;
    Json _tiles = Json::array();
    bool _noRows = true;
    int _maxElements = 2;
    int _shownColumnCount = -1;
    std::vector<std::vector<int>> _columns;
};

}  // namespace plexar
