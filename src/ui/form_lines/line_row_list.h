#pragma once
// The list view of a line collection: one panel per row, titled by its position and first
// values, led by the row's menu (unless the row actions are hidden) and opening onto the
// row's field controls, whose edits go to the row's line document, found on the worker.
#include <QWidget>
#include <functional>

#include "core/form/form_header.h"
#include "core/form_model/line_table_layout.h"
#include "ui/common/screen_context.h"

class QToolButton;

namespace plexar {

class GenericFormField;
class QorExpansionTile;

class LineRowList final : public QWidget {
    Q_OBJECT
public:
    using OnRowAction = std::function<void(int row, FormAction action)>;

    LineRowList(const ScreenContext& screens, const LineTableLayout& layout, const FindViewDocuments& findDocuments,
                OnRowAction onRowAction, QWidget* parent = nullptr);

    QList<QorExpansionTile*> panels() const;
    // The menu button of a row; none when the row actions are hidden.
    QToolButton* menuButton(int row) const;
    // The row's panel opened, the keyboard focus in its first field open for typing.
    void typeIntoRow(int row);
    // The row's panel opened, the keyboard focus in its field of that name; false without it.
    bool focusField(int row, const QString& field);
    // The row whose panel holds `widget`; -1 for none.
    int rowOf(const QWidget* widget) const;
    // The rows whose panels are open; in a new drawing of the rows, their panels shown open.
    QList<int> openRows() const;
    void showRowsOpen(const QList<int>& rows);

private:
    // The row's panel opened and the field focused and scrolled into view.
    void focusInPanel(QorExpansionTile& panel, GenericFormField& field);

    QWidget* panel(const ScreenContext& screens, const LineRowLayout& row, const FindViewDocuments& findDocuments,
                   int index, bool last);

    OnRowAction _onRowAction;
    QList<QToolButton*> _menuButtons;
    QList<QorExpansionTile*> _panels;  // one per row, in order
};

}  // namespace plexar
