/*
 * Builds one section and makes its cells in batches, in the order of the layout, so that `_made`
 * says both how many exist and which comes next. fitWidth() works out the room and the cells per
 * row, which making cells and guessing heights both depend on, so the constructor runs it first.
 * While cells are waiting, a minimum height holds the room the section is expected to need.
 * Opening a section makes whatever is still waiting.
 */
#include "ui/form_screen/form_section_view.h"

#include <QToolButton>
#include <algorithm>
#include <QVBoxLayout>

#include "core/form_model/cell_fit.h"
#include "ui/common/argb_color.h"
#include "ui/common/shell_colors.h"
#include "ui/screen_navigation/flow_layout.h"

namespace plexar {

namespace {

constexpr int kExpectedCellHeight = 80;
constexpr int kCellsMargin = 8;
constexpr double kCellsOpacity = 0.7;

}  // namespace

FormSectionView::FormSectionView(SectionLayout sectionLayout, CellFactory makeCell, int visibleHeight,
                                 int expectedWidth, const ColorScheme& scheme, QWidget* parent)
    : QWidget(parent), _section(std::move(sectionLayout)), _makeCell(std::move(makeCell)), _cells(new QWidget(this))
{
    const SectionLayout& section = _section;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(0);
    if (!section.untitled) {
        _header = new QToolButton(this);
        _header->setText(QString::fromStdString(section.title));
        _header->setCheckable(true);
        _header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        _header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The bar is a shade of the page, so its text takes the page's text colour, not the
        // theme's text for coloured buttons; its edge, the inputs' edge, shows where it is.
        _header->setStyleSheet(QStringLiteral("QToolButton { text-align: left; padding: 8px; letter-spacing: 2px;"
                                              " background: rgba(0,0,0,13); border: 1px solid %1;"
                                              " color: palette(window-text); }")
                                   .arg(toQColor(shellColors(scheme).boundary).name()));
        connect(_header, &QToolButton::toggled, this, &FormSectionView::setOpen);
        layout->addWidget(_header);
    }
    auto* flow = new FlowLayout(_cells);
    flow->setSpacing(section.untitled ? 16 : 8);
    flow->setContentsMargins(kCellsMargin, kCellsMargin, kCellsMargin, kCellsMargin);
    fitWidth(expectedWidth);
    makeCellsWithin(visibleHeight);
    // A palette, not a style sheet: a sheet here would restyle every field control inside.
    // The cells lie on the scheme's surface, white in a light scheme, a dark grey in a dark one.
    QPalette cellsPalette = _cells->palette();
    cellsPalette.setColor(QPalette::Window, withOpacity(shellColors(scheme).surface, kCellsOpacity));
    _cells->setPalette(cellsPalette);
    // A plain QWidget does not paint the palette's window colour by itself, so without this the
    // colour set above would not show.
    _cells->setAutoFillBackground(true);
    layout->addWidget(_cells);
    showOpen(section.openAtStart);
}

int FormSectionView::expectedHeight() const
{
    // Rounds up to whole rows: 10 cells at 3 per row are (10 + 2) / 3 = 4 rows. With 3 cells made,
    // 1 row counts as laid out and the other 3 add 3 * 80 = 240.
    const auto rows = [this](std::size_t cells) { return (static_cast<int>(cells) + _perRow - 1) / _perRow; };
    return madeHeight() + (rows(_section.cells.size()) - rows(_made)) * kExpectedCellHeight;
}

int FormSectionView::madeHeight() const
{
    // Asked for the full width, as the flow's own margins are part of it. Without cells the answer
    // is 0, so a height of zero or less makes none.
    return _made == 0 ? 0 : _cells->layout()->heightForWidth(_room + 2 * kCellsMargin);
}

void FormSectionView::makeCells()
{
    makeCellsUpTo(_section.cells.size());
}

void FormSectionView::makeCellsWithin(int height)
{
    // A row at a time, until the rows made reach that far down.
    while (!hasAllCells() && madeHeight() < height)
        makeCellsUpTo(std::min(_section.cells.size(), _made + static_cast<std::size_t>(_perRow)));
}

void FormSectionView::makeCellsUpTo(std::size_t count)
{
    // Leaving here also keeps cellsMade() quiet when nothing is new, which matters because the
    // list asks again at every Tab press.
    if (count <= _made)
        return;
    auto* flow = static_cast<FlowLayout*>(_cells->layout());
    for (; _made < count; ++_made) {
        const CellLayout& cell = _section.cells[_made];
        QWidget* widget = _makeCell(cell, _cells);
        widget->setFixedWidth(cellWidth(cell));
        // A cell must have the same index in the flow as in the section's layout: fitWidth() pairs
        // the two by position.
        flow->addWidget(widget);
    }
    if (hasAllCells())
        _cells->setMinimumHeight(0);
    emit cellsMade();
}

void FormSectionView::fitWidth(int width)
{
    _room = width - 2 * kCellsMargin;
    // The first cell's width stands for all when the cells per row are counted. A section without
    // cells keeps the count it has, as there is no front() to read.
    if (!_section.cells.empty())
        _perRow = fitCells(_section.cells.front().width, _room, _cells->layout()->spacing()).perRow;
    auto* flow = _cells->layout();
    for (std::size_t made = 0; made < _made; ++made)
        flow->itemAt(static_cast<int>(made))->widget()->setFixedWidth(cellWidth(_section.cells[made]));
    if (!hasAllCells())
        _cells->setMinimumHeight(expectedHeight());
}

int FormSectionView::cellWidth(const CellLayout& cell) const
{
    return fitCells(cell.width, _room, _cells->layout()->spacing()).width;
}

bool FormSectionView::isOpen() const
{
    // Not the same as !isVisible(): in a form that is not on screen yet an open section is still
    // invisible, and the list asks while it is being built.
    return !_cells->isHidden();
}

void FormSectionView::setOpen(bool open)
{
    if (open)
        makeCells();
    showOpen(open);
}

void FormSectionView::showOpen(bool open)
{
    _cells->setVisible(open);
    if (_header) {
        // Unblocked, setChecked(true) would emit toggled, run setOpen() and so make every cell of
        // a section that is open at the start, instead of letting those out of view wait.
        const QSignalBlocker quiet(_header);
        _header->setChecked(open);
        _header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    }
}

}  // namespace plexar
