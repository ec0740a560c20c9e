/*
 * Shows a line layout as a table edited in place and steers the keyboard through it. Tab order
 * rests on one number, the position in reading order (row times columns plus column): cellAfter
 * walks it in either direction, and Tab, entry into the table and the move from one editor to the
 * next all use that walk. When it finds no further cell, leave hands the focus to a neighbouring
 * control. Cell contents come from the rows model and editors from the delegate, whose tableLeft
 * signal also ends in leave.
 */
#include "ui/form_lines/line_table_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QToolButton>

#include "ui/common/tab_stops.h"
#include "ui/form_lines/line_field_delegate.h"
#include "ui/form_lines/line_row_menu.h"
#include "ui/form_lines/line_rows_model.h"

namespace plexar {
namespace {

// Enter, Escape and Backspace carry control characters and F2 carries no text, so none of them
// counts as typed. The event is null when the code itself opens a cell.
bool isTypedText(const QEvent* event)
{
    if (!event || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return !key->text().isEmpty() && key->text().front().isPrint();
}

// The widget that takes the keys of an editor: the end of its chain of focus proxies.
QWidget* keyTaker(QWidget* editor)
{
    while (editor && editor->focusProxy())
        editor = editor->focusProxy();
    return editor;
}

// Qt usually reports Shift+Tab as Backtab, a key of its own.
bool isTabKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

}  // namespace

LineTableView::LineTableView(const ScreenContext& screens, LineTableLayout layout, FindViewDocuments findDocuments,
                             OnRowAction onRowAction, QWidget* parent)
    : QTableView(parent), _model(new LineRowsModel(std::move(layout), this)), _onRowAction(std::move(onRowAction))
{
    setModel(_model);
    auto* delegate = new LineFieldDelegate(screens, std::move(findDocuments), this);
    setItemDelegate(delegate);
    connect(delegate, &LineFieldDelegate::tableLeft, this, &LineTableView::leave);
    // A click chooses a cell, as in a spreadsheet; a second click on it does not open it,
    // lest the keys typed right after it wait for the click to count as no double click.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const auto& columns = _model->layout().columns;
    // Hidden columns keep their numbers, so positions still count them and cellAfter has to pass
    // over them.
    for (std::size_t column = 0; column < columns.size(); ++column)
        setColumnHidden(_model->columnOf(column), columns[column].hidden);
    addMenuButtons();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = indexAt(at);
        if (QMenu* menu = index.isValid() ? rowMenu(index.row()) : nullptr)
            menu->popup(viewport()->mapToGlobal(at));
    });
}

void LineTableView::addMenuButtons()
{
    if (!_model->hasMenuColumn())
        return;
    for (int row = 0; row < _model->rowCount(); ++row) {
        QToolButton* button = rowMenuButton(QStringLiteral("Row actions"), this);
        // A stop of the table's own, reached from the cells: the window's Tab order passes
        // it by, lest Shift+Tab into the table start on a button.
        button->setFocusPolicy(Qt::ClickFocus);
        setRowMenu(*button, menuOf(row, button));
        // The view takes ownership of the button and lays it over the cell in column 0, where
        // menuButton finds it again.
        setIndexWidget(_model->index(row, 0), button);
    }
}

QMenu* LineTableView::menuOf(int row, QWidget* parent)
{
    const LineRowLayout& shown = _model->layout().rows[static_cast<std::size_t>(row)];
    return lineRowMenu(
        shown.listMenu, [this, row](FormAction action) { _onRowAction(row, action); }, parent);
}

QMenu* LineTableView::rowMenu(int row)
{
    if (!_model->hasMenuColumn() || row < 0 || row >= _model->rowCount())
        return nullptr;
    QMenu* menu = menuOf(row, this);
    // The menu is made afresh for each request with the table as parent; without this, closed
    // menus would pile up until the table goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

QToolButton* LineTableView::menuButton(int row) const
{
    return _model->hasMenuColumn() ? qobject_cast<QToolButton*>(indexWidget(_model->index(row, 0))) : nullptr;
}

bool LineTableView::typeIntoRow(int row)
{
    // The search starts one before the row's first cell: for row 2 of 5 columns from position 9,
    // so that 10 is looked at first. A row with nothing to edit yields a cell of a later row,
    // hence the check of the row.
    const QModelIndex first = typedCellAfter(row * _model->columnCount() - 1, false);
    if (!first.isValid() || first.row() != row)
        return false;
    setFocus();
    setCurrentIndex(first);
    scrollTo(first);
    // AllEditTriggers makes Qt open the editor whatever triggers are set on the view.
    return edit(first, AllEditTriggers, nullptr);
}

bool LineTableView::focusCell(int row, const QString& field)
{
    const auto& columns = _model->layout().columns;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const QModelIndex cell = _model->index(row, _model->columnOf(column));
        // A row outside the table gives an invalid index, so the loop runs out and the answer is
        // false.
        if (QString::fromStdString(columns[column].name) != field || !cell.isValid() || columns[column].hidden)
            continue;
        // Current before the focus comes: the focus lands on the table, not on a row's button.
        setCurrentIndex(cell);
        scrollTo(cell);
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

QString LineTableView::currentField() const
{
    const auto& columns = _model->layout().columns;
    for (std::size_t column = 0; column < columns.size(); ++column)
        if (currentIndex().isValid() && _model->columnOf(column) == currentIndex().column())
            return QString::fromStdString(columns[column].name);
    return {};
}

// A typed character opens the cell for typing and is its first one: it takes the place
// of the text the cell held, as in a spreadsheet.
bool LineTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool typed = trigger == AnyKeyPressed && isTypedText(event);
    // For a typed character the base class gets no event. It would pass the key to the editor
    // itself, and the character sent below would arrive twice.
    if (!QTableView::edit(index, trigger, typed ? nullptr : event))
        return false;
    if (typed)
        if (QWidget* input = keyTaker(indexWidget(index)))
            QCoreApplication::sendEvent(input, event);
    return true;
}

// A letter typed where no cell opens for typing goes nowhere: it never jumps to a row.
void LineTableView::keyboardSearch(const QString&)
{
}

void LineTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Only the two hints for moving on are handled here; the others, such as giving up an edit, go
    // to the base class unchanged.
    const bool onwards = hint == QAbstractItemDelegate::EditNextItem;
    if (!onwards && hint != QAbstractItemDelegate::EditPreviousItem)
        return QTableView::closeEditor(editor, hint);
    const QModelIndex current = currentIndex();
    // Worked out before the editor closes, from the cell that was edited. In a table of 5 columns,
    // cell (1, 4) is position 9, so going on looks at 10 first, which is (2, 0).
    const QModelIndex next = typedCellAfter(current.row() * _model->columnCount() + current.column(), !onwards);
    // With NoHint the base class just closes the editor; given the real hint it would also move to
    // a cell of its own choice.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (!next.isValid())
        return leave(onwards);
    setCurrentIndex(next);
    scrollTo(next);
    edit(next, AllEditTriggers, nullptr);
}

// Qt passes a Tab on a child widget up through its parents, so a Tab on a row's menu button
// arrives here too. The answer is true even when leave finds no neighbour, which keeps Qt from
// moving the focus by its own rules.
bool LineTableView::focusNextPrevChild(bool next)
{
    const QModelIndex stop = stopAfter(focusPosition(), !next);
    if (stop.isValid())
        focusStop(stop);
    else
        leave(next);
    return true;
}

void LineTableView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    const bool forwards = event->reason() == Qt::TabFocusReason;
    // A click or a focus set by code keeps the current cell. focusStop sets the focus with
    // OtherFocusReason, so it does not start this search again.
    if (!forwards && event->reason() != Qt::BacktabFocusReason)
        return;
    // Both starting points lie just outside the table: with 3 rows of 5 columns, -1 looks at 0
    // first and 15 looks at 14 first.
    const QModelIndex first = stopAfter(forwards ? -1 : _model->rowCount() * _model->columnCount(), !forwards);
    if (first.isValid())
        focusStop(first);
}

void LineTableView::keyPressEvent(QKeyEvent* event)
{
    // Caught before the base class sees the key. Backtab counts as backwards, and so does Tab with
    // Shift held.
    if (isTabKey(*event) && (event->modifiers() & Qt::ControlModifier)) {
        event->accept();
        return leave(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
    }
    QTableView::keyPressEvent(event);
}

QModelIndex LineTableView::typedCellAfter(int position, bool backwards) const
{
    return cellAfter(position, backwards, false);
}

QModelIndex LineTableView::stopAfter(int position, bool backwards) const
{
    return cellAfter(position, backwards, true);
}

// The cell at the given position is not looked at itself. In 5 columns, position 7 is row 1,
// column 2. An empty table has no positions, so the loop does not run and the division by the
// column count is never reached.
QModelIndex LineTableView::cellAfter(int position, bool backwards, bool menus) const
{
    const int columns = _model->columnCount();
    const int cells = _model->rowCount() * columns;
    for (int at = position + (backwards ? -1 : 1); at >= 0 && at < cells; at += backwards ? -1 : 1) {
        const QModelIndex index = _model->index(at / columns, at % columns);
        // Without a menu column there is no button here, and column 0 is judged as a field like
        // the others.
        if (menus && index.column() == 0 && menuButton(index.row()))
            return index;
        if (!isColumnHidden(index.column()) && (_model->flags(index) & Qt::ItemIsEditable))
            return index;
    }
    return {};
}

int LineTableView::focusPosition() const
{
    const QWidget* focused = QApplication::focusWidget();
    // The buttons are asked first, because a click can focus one while the current cell is still
    // in another row.
    for (int row = 0; focused && row < _model->rowCount(); ++row)
        if (const QToolButton* button = menuButton(row); button && button == focused)
            return row * _model->columnCount();
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() * _model->columnCount() + current.column() : -1;
}

void LineTableView::focusStop(const QModelIndex& stop)
{
    setCurrentIndex(stop);
    scrollTo(stop);
    if (QToolButton* button = stop.column() == 0 ? menuButton(stop.row()) : nullptr)
        button->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void LineTableView::leave(bool forwards)
{
    // The Tab reason lets the control beside the table act as if it had been reached by Tab.
    // Without such a control the focus stays put.
    if (QWidget* beside = tabStopBeside(*this, forwards))
        beside->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace plexar
