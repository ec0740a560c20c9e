#pragma once
// Edits a cell of the line table through the field control of its field. The control
// hands its edits to the row's line document on the core worker; what the line then holds
// is written back into the table: a pick at once, a text once the cell is left. Tab and
// Shift+Tab in the control end the cell's edit and go on to the next or last cell;
// Ctrl+Tab and Ctrl+Shift+Tab end it and leave the table (`tableLeft`); Escape gives up
// what was typed since the control last handed its text on (as the focus left it), and
// the cell shows what the line holds.
#include <QStyledItemDelegate>
#include <memory>

#include "core/form_model/view_documents.h"
#include "ui/common/screen_context.h"

namespace plexar {

class LineFieldDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The edits of a row go where its layout's number says, found on the worker by
    // `findDocuments`.
    LineFieldDelegate(const ScreenContext& screens, FindViewDocuments findDocuments, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    // A cell's edit ended with Ctrl+Tab (`forwards`) or Ctrl+Shift+Tab: the focus leaves the table.
    void tableLeft(bool forwards);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The text the row's line holds for the cell's field, shown in the cell once the
    // closed editor's edit has reached the line.
    void showWhatTheLineHolds(QAbstractItemModel& model, const QModelIndex& index) const;

    ScreenContext _screens;
    FindViewDocuments _findDocuments;
};

}  // namespace plexar
