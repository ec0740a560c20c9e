#pragma once
// The tile view of a result page: rows grouped by their first value, one open card per
// group with a title and its lines, in one list below a width of 440, else in columns of
// 400; the service's bookkeeping entries take no part. Each tile's "Select" button
// picks (or drops) the rows it shows; the "Select Action" list above hands a chosen
// action on, which acts on the picked rows.
#include <QList>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "core/definition/entity_definition.h"
#include "core/search/row_selection.h"
#include "core/session/color_schemes.h"
#include "core/util/json.h"

class QComboBox;
class QFrame;
class QScrollArea;
class QToolButton;

namespace plexar {

class SearchResultTileView final : public QWidget {
    Q_OBJECT
public:
    // A picked tile is framed in the header colour of `scheme`; `selectActions` are the
    // entries of "Select Action" (none shows no list).
    SearchResultTileView(std::shared_ptr<const EntityDefinition> entityDefinition,
                         const std::vector<SelectAction>& selectActions, const ColorScheme& scheme,
                         QWidget* parent = nullptr);

    void setRows(const Json& rows);
    // Marks the tiles whose rows are all picked.
    void showPicked(const RowSelection& picked);
    // How the tiles are shown now: one column of indexes per column (a single one for the list).
    const std::vector<std::vector<int>>& columns() const { return _columns; }
    QComboBox* selectActions() const { return _selectActions; }
    // The "Select" button of the tile of that index; null when no such tile is shown.
    QToolButton* pickButton(int tile) const;

signals:
    // The tile's button was pressed: the rows it shows are to be picked, or dropped.
    void pickToggled(const QList<int>& rows);
    // An entry of "Select Action" was chosen.
    void selectActionChosen(const QString& label);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    QWidget* tileWidget(int index);

    std::optional<EntityType> _entityType;  // whose service's bookkeeping no tile shows
    Argb _pickedFrame;
    QComboBox* _selectActions = nullptr;
    QScrollArea* _scroll;
    Json _tiles = Json::array();
    std::vector<std::vector<int>> _tileRows;  // the rows each tile shows
    RowSelection _picked;
    std::vector<QFrame*> _cards;  // of the tiles shown, by tile index
    std::vector<QToolButton*> _pickButtons;
    bool _noRows = true;
    int _maxElements = 2;
    int _shownColumnCount = -1;
    std::vector<std::vector<int>> _columns;
};

}  // namespace plexar
