/*
 * Groups the rows of a page into tiles and lays them out as cards in columns inside a scroll area.
 * setRows replaces the data and rebuilds the cards through layOut, which a resize also calls when
 * the number of columns changes. The widget does not decide about picks: a button press goes out
 * as a signal with the row indexes of its tile, and showPicked draws the selection handed in.
 * Cards, buttons and row lists share one tile index, so they have to be replaced together.
 */
#include "ui/search_screen/search_result_tile_view.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/backend/backend_system.h"
#include "core/form/form_screen_utils.h"
#include "core/search/result_tiles.h"
#include "core/session/color_schemes.h"
#include "ui/common/material_icons.h"

namespace plexar {
namespace {

constexpr int kEmptyBoxHeight = 200;
constexpr int kLineNameWidth = 160;
constexpr int kTileColourOffset = 100;

// Wrapping lets a long value grow downwards instead of widening its column.
QLabel* selectableLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// A null definition is accepted and leaves no entity type for the bookkeeping filter. No cards are
// made here; a resize that comes before the first setRows shows the empty state, as _noRows starts
// as true.
SearchResultTileView::SearchResultTileView(std::shared_ptr<const EntityDefinition> entityDefinition,
                                           const std::vector<SelectAction>& selectActions, const ColorScheme& scheme,
                                           QWidget* parent)
    : QWidget(parent),
      _entityType(entityDefinition ? entityDefinition->entityType : std::nullopt),
      _pickedFrame(scheme.headerBg),
      _scroll(new QScrollArea)
{
    setObjectName(QStringLiteral("resultTiles"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!selectActions.empty()) {
        _selectActions = new QComboBox;
        _selectActions->setPlaceholderText(tr("Select Action"));
        for (const SelectAction& action : selectActions)
            _selectActions->addItem(QString::fromStdString(action.label));
        _selectActions->setCurrentIndex(-1);
        // Returns to the placeholder after each choice, so the same action can be chosen twice in
        // a row. The label is read before the reset. The reset does not lead back here, because
        // activated is sent for a user's choice and not for setCurrentIndex.
        connect(_selectActions, &QComboBox::activated, this, [this](int index) {
            const QString label = _selectActions->itemText(index);
            _selectActions->setCurrentIndex(-1);
            emit selectActionChosen(label);
        });
        layout->addWidget(_selectActions);
    }
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(_scroll, 1);
}

void SearchResultTileView::setRows(const Json& rows)
{
    // Anything but an array counts as no rows, so a null or an object leads to the empty state.
    _noRows = !rows.is_array() || rows.empty();
    // Holds one stripped row per page row in the same order, so an index that tileRows finds here
    // is also the index in the page. Stripping comes before the grouping, so the grouping and the
    // field count work on the stripped rows.
    Json shown = Json::array();
    if (!_noRows)
        for (const Json& row : rows)
            shown.push_back(backendSystemOf(_entityType).withoutBookkeeping(row));
    _tiles = _noRows ? Json::array() : groupedItems(shown);
    _tileRows = _noRows ? std::vector<std::vector<int>>{} : tileRows(shown);
    // The old picks are indexes into the replaced rows; a caller that keeps a selection has to
    // hand it over again.
    _picked.clear();
    _maxElements = largestFieldCount(_tiles);
    _shownColumnCount = -1;
    layOut();
}

void SearchResultTileView::showPicked(const RowSelection& picked)
{
    _picked = picked;
    for (std::size_t tile = 0; tile < _cards.size(); ++tile) {
        // With rows 0 and 2 in a tile, a selection of row 0 alone leaves it unmarked. The test for
        // an empty list is needed because all_of is true for no elements.
        const bool all = tile < _tileRows.size() && !_tileRows[tile].empty() &&
                         std::ranges::all_of(_tileRows[tile], [&](int row) { return picked.contains(row); });
        _cards[tile]->setProperty("picked", all);
        // A style sheet rule on a property is not evaluated again when the property changes;
        // polishing anew makes the picked frame appear or go.
        _cards[tile]->style()->unpolish(_cards[tile]);
        _cards[tile]->style()->polish(_cards[tile]);
        // setChecked does not send clicked, so showing a selection never reports a pick again. It
        // also overrides the state the button gave itself at the press.
        _pickButtons[tile]->setChecked(all);
        _pickButtons[tile]->setText(all ? tr("Selected") : tr("Select"));
    }
}

// The pointer lasts until the next layOut, which destroys the old buttons along with their content
// widget.
QToolButton* SearchResultTileView::pickButton(int tile) const
{
    return tile >= 0 && static_cast<std::size_t>(tile) < _pickButtons.size() ? _pickButtons[std::size_t(tile)] : nullptr;
}

void SearchResultTileView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // While the column count stays the same, the cards are kept and the layout only stretches
    // them.
    if (tileColumnCount(event->size().width()) != _shownColumnCount)
        layOut();
}

void SearchResultTileView::layOut()
{
    _shownColumnCount = tileColumnCount(width());
    // The pointers are dropped here because setWidget below deletes the former content with the
    // cards and buttons in it.
    _cards.clear();
    _pickButtons.clear();
    auto* content = new QWidget;
    if (_noRows) {
        auto* box = new QVBoxLayout(content);
        auto* none = new QLabel(tr("No items found"));
        none->setObjectName(QStringLiteral("noItems"));
        none->setAlignment(Qt::AlignCenter);
        none->setFixedHeight(kEmptyBoxHeight);
        box->addWidget(none);
        box->addStretch(1);
        _columns.clear();
        _scroll->setWidget(content);
        return;
    }
    const int count = static_cast<int>(_tiles.size());
    // The slots are filled by tile index, not in the order of creation. tileColumns has to name
    // every index, as showPicked uses each slot without a null check.
    _cards.resize(static_cast<std::size_t>(count), nullptr);
    _pickButtons.resize(static_cast<std::size_t>(count), nullptr);
    // A count of 0 is laid out as one column, but _shownColumnCount keeps the 0, so resizeEvent
    // still tells it from a count of 1.
    _columns = _shownColumnCount == 0 ? tileColumns(count, 1) : tileColumns(count, _shownColumnCount);
    auto* row = new QHBoxLayout(content);
    for (const std::vector<int>& column : _columns) {
        auto* stack = new QVBoxLayout;
        for (int index : column)
            stack->addWidget(tileWidget(index));
        stack->addStretch(1);
        row->addLayout(stack, 1);
    }
    _scroll->setWidget(content);
    // The new cards start unmarked, so the kept selection is drawn again after a change of
    // columns.
    showPicked(_picked);
}

QWidget* SearchResultTileView::tileWidget(int index)
{
    const ResultTile tile = resultTileOf(_tiles[static_cast<std::size_t>(index)]);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("resultTile"));
    card->setStyleSheet(QStringLiteral("#resultTile { border: 1px solid #bdbdbd; border-radius: 8px; }"
                                       "#resultTile[picked=\"true\"] { border: 3px solid %1; }")
                            .arg(QColor::fromRgba(_pickedFrame).name()));
    auto* layout = new QVBoxLayout(card);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(QString::fromStdString(tile.title));
    title->setObjectName(QStringLiteral("tileTitle"));
    head->addWidget(title, 1);
    auto* pick = new QToolButton;
    pick->setObjectName(QStringLiteral("tilePick"));
    pick->setCheckable(true);
    pick->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    pick->setIcon(MaterialIcons::icon(QStringLiteral("check_circle"), palette().windowText().color()));
    pick->setAutoRaise(true);
    pick->setToolTip(tr("Pick the rows of this tile for a select action"));
    pick->setText(tr("Selected"));  // room for the longer of its two texts
    pick->setMinimumWidth(pick->sizeHint().width());
    pick->setText(tr("Select"));
    connect(pick, &QToolButton::clicked, this, [this, index] {
        const std::vector<int>& rows = _tileRows.at(static_cast<std::size_t>(index));
        emit pickToggled(QList<int>(rows.begin(), rows.end()));
    });
    head->addWidget(pick);
    layout->addLayout(head);
    _cards[static_cast<std::size_t>(index)] = card;
    _pickButtons[static_cast<std::size_t>(index)] = pick;

    auto* box = new QFrame;
    // The tint follows the tile index, so a tile keeps its colour when the columns change. HexArgb
    // carries the alpha into the style sheet, which the plain name() would drop.
    const QColor tint = QColor::fromRgba(FormScreenUtils::getTextColor(index + kTileColourOffset));
    box->setObjectName(QStringLiteral("tileBox"));
    box->setStyleSheet(QStringLiteral("#tileBox { background-color: %1 }").arg(tint.name(QColor::HexArgb)));
    // All boxes share one height: with _maxElements at 5, a tile of two lines also gets five line
    // heights.
    box->setFixedHeight(kTileLineHeight * _maxElements);
    auto* lines = new QVBoxLayout(box);
    for (const ResultCardLine& line : tile.lines) {
        auto* entry = new QHBoxLayout;
        QLabel* name = selectableLabel(QString::fromStdString(line.label));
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
