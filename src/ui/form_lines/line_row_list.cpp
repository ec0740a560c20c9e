/*
 * Draws the rows of a line layout as a scrolling column of expandable panels, with a menu button
 * beside a panel whose row has menu entries. The constructor builds it once from the layout; from
 * then on a row is known by its index, which leads to its tile in _panels and to its button, or
 * null, in _menuButtons. Inside a tile the cells stand in a wrapping box, and the row's field
 * controls share one edit sink bound to the row's documents. The opening of a panel is reported on
 * the core worker, while focus, scrolling and open state are handled on the widgets.
 */
#include "ui/form_lines/line_row_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/form_model/cell_fit.h"
#include "core/form_model/line_collection.h"
#include "ui/common/core_worker.h"
#include "ui/common/window_device.h"
#include "ui/common/widgets/qor_expansion_tile.h"
#include "ui/field_widgets/field_edit_sink.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/field_widgets/text_field_with_scanner.h"
#include "ui/form_lines/line_row_menu.h"
#include "ui/screen_navigation/flow_layout.h"
#include "ui/shell/status_views.h"

namespace plexar {
namespace {

constexpr int kPanelMargin = 8;
constexpr int kLastPanelBottom = 128;

// The cells of one line in wrapping rows. A field is as wide as its cell asks (a cell that
// names no width: as the window's form fields) where that fits, and as wide as the box
// where it does not. The box is as wide as all cells side by side at most, so a short
// line stays together and a long one takes the width the panel offers.
class LineCellsBox final : public QWidget {
public:
    LineCellsBox() : _flow(new FlowLayout(this)) {}

    // The width is kept as the cell gave it, zero included, and turned into pixels by wantedWidth
    // at each use. A text added through addText is not in _fields, so it keeps its own width.
    void addField(QWidget* field, double cellWidth)
    {
        _flow->addWidget(field);
        _fields.emplace_back(field, cellWidth);
    }
    void addText(QWidget* text) { _flow->addWidget(text); }

    QSize sizeHint() const override
    {
        const QMargins margins = _flow->contentsMargins();
        int width = margins.left() + margins.right();
        for (int index = 0; index < _flow->count(); ++index)
            width += _flow->itemAt(index)->sizeHint().width() + _flow->spacing();
        // A field adds just what its cell asks beyond its own hint: a hint of 120 in a cell of 200
        // adds 80, a hint of 250 there adds nothing.
        for (const auto& [field, cellWidth] : _fields)
            width += std::max(0, wantedWidth(cellWidth) - field->sizeHint().width());
        return {width, _flow->heightForWidth(width)};
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        const QMargins margins = _flow->contentsMargins();
        const int room = width() - margins.left() - margins.right();
        // Worked out from the wanted width each time, not from the current one, so a field
        // narrowed in a small panel gets its width back when the panel grows.
        for (const auto& [field, cellWidth] : _fields)
            field->setFixedWidth(fitCells(wantedWidth(cellWidth), room, _flow->spacing()).width);
        updateGeometry();  // the rows wrap anew: the panel's height follows
    }

private:
    int wantedWidth(double cellWidth) const
    {
        // Zero or less means that the cell names no width. A fraction is cut off, so 150.8 becomes
        // 150.
        return static_cast<int>(cellWidth > 0 ? cellWidth : windowDevice(this).fieldWidth);
    }

    FlowLayout* _flow;
    // The widgets belong to the box through Qt's parent tree; the pointers here own nothing.
    std::vector<std::pair<QWidget*, double>> _fields;
};

// The box comes back without a parent, and the caller must hand it on to an owner. The sink is
// shared by the row's controls and lives as long as one of them holds it.
QWidget* fieldsOf(const ScreenContext& screens, const LineRowLayout& row, const FindViewDocuments& findDocuments)
{
    auto* box = new LineCellsBox;
    auto sink = std::make_shared<FieldEditSink>(screens.worker(), documentsNamed(findDocuments, row.documents));
    for (const auto& cell : row.cells) {
        if (!cell)
            continue;
        if (cell->kind != CellLayout::Kind::control) {
            box->addText(new QLabel(QString::fromStdString(cell->text), box));
            continue;
        }
        FieldDescription description = cell->description;
        // Set on this cell's own copy of the description, so the control sees its row's snapshot
        // as its form header and the layout stays as it was.
        description.formHeader = row.lineSnapshot;
        box->addField(new GenericFormField(screens, std::move(description), sink, box), cell->width);
    }
    return box;
}

}  // namespace

LineRowList::LineRowList(const ScreenContext& screens, const LineTableLayout& layout,
                         const FindViewDocuments& findDocuments, OnRowAction onRowAction, QWidget* parent)
    : QWidget(parent), _onRowAction(std::move(onRowAction))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // With no rows the lists of panels and buttons stay empty, so later calls find nothing: rowOf
    // gives -1, focusField false, and typeIntoRow does nothing.
    if (layout.rows.empty()) {
        outer->addWidget(new plain::ShowUnKnownStatus(this));
        return;
    }
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < layout.rows.size(); ++i)
        column->addWidget(
            panel(screens, layout.rows[i], findDocuments, static_cast<int>(i), i + 1 == layout.rows.size()));
    column->addStretch(1);
    auto* scroll = new QScrollArea(this);
    // The list takes the width of the view, which makes the cells wrap. With the sideways scroll
    // bar off, a wider list would be cut off.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    outer->addWidget(scroll);
}

QWidget* LineRowList::panel(const ScreenContext& screens, const LineRowLayout& row,
                            const FindViewDocuments& findDocuments, int index, bool last)
{
    auto* holder = new QWidget;
    auto* line = new QHBoxLayout(holder);
    // Panels are parted by their top margins; the last one also has room below it, so the list
    // scrolls on past its end.
    line->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, last ? kLastPanelBottom : 0);
    QToolButton* menuButton = nullptr;
    if (!row.listMenu.empty()) {
        menuButton = rowMenuButton(QStringLiteral("Row actions"), holder);
        setRowMenu(*menuButton, lineRowMenu(
                                    row.listMenu, [this, index](FormAction action) { _onRowAction(index, action); },
                                    menuButton));
        line->addWidget(menuButton, 0, Qt::AlignTop);
    }
    // Appended even when null, so that position n here and in _panels means the same row.
    _menuButtons.append(menuButton);
    QorExpansionTileFields fields;
    fields.title = new QLabel(QString::fromStdString(row.title));
    fields.children = {fieldsOf(screens, row, findDocuments)};
    fields.initiallyExpanded = row.startsOpen;
    // Runs long after the constructor's references have ended, hence the copies. The documents are
    // looked up by id on the worker when the job runs, and the job does nothing if they or their
    // page are not found.
    fields.onExpansionChanged = [screens, findDocuments, id = row.documents, index](bool open) {
        if (!open)
            return;
        screens.worker().post([findDocuments, id, index](Session&) {
            const std::optional<FieldDocuments> documents = findDocuments(id);
            if (documents && documents->page)
                LineCollection::panelOpened(*documents->page, static_cast<std::size_t>(index));
        });
    };
    auto* tile = new QorExpansionTile(std::move(fields), holder);
    line->addWidget(tile, 1);
    _panels.append(tile);
    return holder;
}

void LineRowList::typeIntoRow(int row)
{
    QorExpansionTile* panel = row >= 0 && row < _panels.size() ? _panels[row] : nullptr;
    if (!panel)
        return;
    // Asked first because toggle would close a panel that is already open.
    if (!panel->isOpen())
        panel->toggle();
    for (GenericFormField* field : panel->findChildren<GenericFormField*>()) {
        const auto* text = qobject_cast<TextFieldWithScanner*>(field->fieldControl());
        // isHidden tells of a field hidden by itself; isVisible would also be false for a field
        // whose list is not on screen yet. When no field qualifies, the panel is left open and the
        // focus stays where it was.
        if (field->isHidden() || field->focusPolicy() == Qt::NoFocus || (text && text->editor()->isReadOnly()))
            continue;
        focusInPanel(*panel, *field);
        return;
    }
}

// The field is found by its Qt object name. Unlike typeIntoRow it also accepts a read-only field:
// true means that the field exists, not that it can be typed into.
bool LineRowList::focusField(int row, const QString& field)
{
    QorExpansionTile* panel = row >= 0 && row < _panels.size() ? _panels[row] : nullptr;
    GenericFormField* found = panel ? panel->findChild<GenericFormField*>(field) : nullptr;
    if (!found)
        return false;
    focusInPanel(*panel, *found);
    return true;
}

// The panel is opened before the focus is set, as Qt gives the keyboard to a widget only once it
// is visible.
void LineRowList::focusInPanel(QorExpansionTile& panel, GenericFormField& field)
{
    if (!panel.isOpen())
        panel.toggle();
    field.setFocus(Qt::OtherFocusReason);
    if (auto* scroll = findChild<QScrollArea*>())
        scroll->ensureWidgetVisible(&field);
}

int LineRowList::rowOf(const QWidget* widget) const
{
    // The tiles are asked, not their holders, so a row's menu button, which stands beside the
    // tile, gives -1.
    for (int row = 0; row < _panels.size(); ++row)
        if (_panels[row]->isAncestorOf(widget))
            return row;
    return -1;
}

QList<int> LineRowList::openRows() const
{
    QList<int> open;
    for (int row = 0; row < _panels.size(); ++row)
        if (_panels[row]->isOpen())
            open.append(row);
    return open;
}

void LineRowList::showRowsOpen(const QList<int>& rows)
{
    // Rows taken from an earlier drawing may be gone: with {0, 4} and three rows, only row 0 is
    // opened. Panels not named keep their state.
    for (const int row : rows)
        if (row >= 0 && row < _panels.size() && !_panels[row]->isOpen())
            _panels[row]->showOpen();
}

QList<QorExpansionTile*> LineRowList::panels() const
{
    return _panels;
}

QToolButton* LineRowList::menuButton(int row) const
{
    return row >= 0 && row < _menuButtons.size() ? _menuButtons[row] : nullptr;
}

}  // namespace plexar
