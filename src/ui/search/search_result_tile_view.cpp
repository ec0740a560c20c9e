/*
 * Shows result rows as grouped tiles and spreads them over as many columns as the width allows.
 * setRows() stores the grouped tiles and their largest field count, and layOut() builds all tile
 * widgets from them. A resize calls layOut() again only when the number of columns changes.
 * _columns mirrors what is on screen as indexes into the grouped tiles, not into the rows passed
 * in.
 */
#include "ui/search/search_result_tile_view.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/search/result_tiles.h"
#include "core/search/row_selection.h"
#include "core/util/form_screen_utils.h"
#include "ui/common/bottom_sheets.h"

namespace plexar {
namespace {

constexpr int kEmptyBoxHeight = 200;
constexpr int kLineNameWidth = 160;
constexpr int kTileColourOffset = 100;

QLabel* selectableLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

}  // namespace

SearchResultTileView::SearchResultTileView(std::shared_ptr<EntityDefinition> entityDefinition, QWidget* parent)
    : QWidget(parent), _scroll(new QScrollArea)
{
    setObjectName(QStringLiteral("resultTiles"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without a definition or without actions no list is made, and selectActions() stays null.
    if (entityDefinition)
        if (const auto actions = selectActionsOf(*entityDefinition); !actions.empty()) {
            _selectActions = new QComboBox;
            _selectActions->setPlaceholderText(tr("Select Action"));
            for (const SelectAction& action : actions)
                _selectActions->addItem(QString::fromStdString(action.label));
            _selectActions->setCurrentIndex(-1);
            connect(_selectActions, &QComboBox::activated, this, [this] {
                // Goes back to the placeholder, so the choice does not look as if it had taken
                // effect. The signal comes only from the user's choices, so this reset does not
                // trigger it again.
                _selectActions->setCurrentIndex(-1);
                showBottomSheet(this, QString::fromUtf8(kSelectRowsFirst));
            });
            layout->addWidget(_selectActions);
        }
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(_scroll, 1);
}

void SearchResultTileView::setRows(const Json& rows)
{
    // Anything but an array counts as no rows, so null JSON leads to the "No items found" text.
    _noRows = !rows.is_array() || rows.empty();
    _tiles = _noRows ? Json::array() : groupedItems(rows);
    _maxElements = largestFieldCount(_tiles);
    _shownColumnCount = -1;
    layOut();
}

void SearchResultTileView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Rebuilding creates every tile anew, so a resize within the same column count is left to the
    // layouts, which stretch the columns. The count starts at -1, so the first resize lays out
    // even before rows are set.
    if (tileColumnCount(event->size().width()) != _shownColumnCount)
        layOut();
}

void SearchResultTileView::layOut()
{
    _shownColumnCount = tileColumnCount(width());
    auto* content = new QWidget;
    if (_noRows) {
        auto* box = new QVBoxLayout(content);
        auto* none = new QLabel(tr("No items found"));
        none->setObjectName(QStringLiteral("noItems"));
        none->setAlignment(Qt::AlignCenter);
        none->setFixedHeight(kEmptyBoxHeight);
        box->addWidget(none);
        box->addStretch(1);
        // Keeps columns() in step with the screen, where no tile is left.
        _columns.clear();
        _scroll->setWidget(content);
        return;
    }
    const int count = static_cast<int>(_tiles.size());
    // A count of 0 stands for the plain list, which is laid out as one column.
    _columns = _shownColumnCount == 0 ? tileColumns(count, 1) : tileColumns(count, _shownColumnCount);
    auto* row = new QHBoxLayout(content);
    for (const std::vector<int>& column : _columns) {
        auto* stack = new QVBoxLayout;
        for (int index : column)
            stack->addWidget(tileWidget(index));
        // Keeps the tiles of a shorter column at the top instead of spreading them over the height
        // of the longest.
        stack->addStretch(1);
        row->addLayout(stack, 1);
    }
    // The scroll area deletes its previous widget here, and all earlier tiles with it, so no
    // pointer to a tile may be kept across layouts.
    _scroll->setWidget(content);
}

QWidget* SearchResultTileView::tileWidget(int index) const
{
    const ResultTile tile = resultTileOf(_tiles[static_cast<std::size_t>(index)]);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("resultTile"));
    // The id selector keeps the border off the labels inside, since a QLabel is a QFrame too.
    card->setStyleSheet(QStringLiteral("#resultTile { border: 1px solid #bdbdbd; border-radius: 8px; }"));
    auto* layout = new QVBoxLayout(card);
    auto* title = new QLabel(QString::fromStdString(tile.title));
    title->setObjectName(QStringLiteral("tileTitle"));
    layout->addWidget(title);

    auto* box = new QFrame;
    // The colour follows the tile's index, so a tile asks for the same one after a new layout.
    // HexArgb below keeps the alpha that plain name() would drop.
    const QColor tint = QColor::fromRgba(FormScreenUtils::getTextColor(index + kTileColourOffset));
    box->setObjectName(QStringLiteral("tileBox"));
    box->setStyleSheet(QStringLiteral("#tileBox { background-color: %1 }").arg(tint.name(QColor::HexArgb)));
    // All boxes are as high as the fullest tile needs: if the largest has 5 fields, one with 2
    // also gets 5 line heights, and the stretch at the end takes the rest.
    box->setFixedHeight(kTileLineHeight * _maxElements);
    auto* lines = new QVBoxLayout(box);
    for (const ResultCardLine& line : tile.lines) {
        auto* entry = new QHBoxLayout;
        QLabel* name = selectableLabel(QString::fromStdString(line.name));
        name->setFixedWidth(kLineNameWidth);
        entry->addWidget(name);
        entry->addWidget(selectableLabel(QString::fromStdString(line.value)), 1);
        lines->addLayout(entry);
    }
    lines->addStretch(1);
    layout->addWidget(box);
    return card;
}

}  // namespace plexar
