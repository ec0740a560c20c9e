#pragma once
// The table view of a line collection: the line documents' fields in columns, edited in
// place through their field controls as in a spreadsheet (typing into a chosen cell edits
// it, Tab and Shift+Tab go on to the next or last cell open for typing, Escape gives the
// edit up), with the line's row menu on each row, behind a button before the cells and
// as the row's context menu, unless the row actions are hidden. Hidden fields have no
// column shown.
//
// The table is one stop of the window's Tab order, with stops of its own inside it: each
// row's menu button, then the row's cells open for typing. Tab and Shift+Tab go from stop
// to stop (while a cell is edited, to the next or last cell open for typing, edited in
// turn); past the last stop, or before the first, and at once with Ctrl+Tab or
// Ctrl+Shift+Tab, the focus leaves the table for the control after or before it. Entered
// with Tab, the table starts at its first stop; with Shift+Tab, at its last.
#include <QTableView>
#include <functional>

#include "core/form/form_header.h"
#include "core/form_model/line_table_layout.h"
#include "ui/common/screen_context.h"

class QToolButton;

namespace plexar {

class LineRowsModel;

class LineTableView final : public QTableView {
    Q_OBJECT
public:
    using OnRowAction = std::function<void(int row, FormAction action)>;

    // `findDocuments` finds, on the worker, the documents the rows name.
    LineTableView(const ScreenContext& screens, LineTableLayout layout, FindViewDocuments findDocuments,
                  OnRowAction onRowAction, QWidget* parent = nullptr);

    using QTableView::edit;
    void keyboardSearch(const QString& search) override;

    LineRowsModel* rowsModel() const { return _model; }
    // The menu of a row, made afresh; none when the row actions are hidden.
    QMenu* rowMenu(int row);
    // The button that opens a row's menu; none when the row actions are hidden.
    QToolButton* menuButton(int row) const;
    // The first cell of the row open for typing made current and opened; false without one.
    bool typeIntoRow(int row);
    // The row's cell of the field of that name made current, with the keyboard focus; false
    // without it.
    bool focusCell(int row, const QString& field);
    // The name of the field of the current cell; empty when no field's cell is current.
    QString currentField() const;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The first cell open for typing after (or before) the cell at `position` (row times
    // columns plus column; -1 before the first), in reading order; none past the end.
    QModelIndex typedCellAfter(int position, bool backwards) const;
    // The same for the table's stops: the cells open for typing and the cells of the
    // rows' menu buttons.
    QModelIndex stopAfter(int position, bool backwards) const;
    QModelIndex cellAfter(int position, bool backwards, bool menus) const;
    // Where the focus is in reading order: the menu button's cell while a menu button has
    // it, else the current cell; -1 without one.
    int focusPosition() const;
    // The stop made current and given the focus: its menu button, or the table on the cell.
    void focusStop(const QModelIndex& stop);
    // The focus handed to the control after (or before) the table in the window's Tab order.
    void leave(bool forwards);
    QMenu* menuOf(int row, QWidget* parent);
    void addMenuButtons();

    LineRowsModel* _model;
    OnRowAction _onRowAction;
};

}  // namespace plexar
