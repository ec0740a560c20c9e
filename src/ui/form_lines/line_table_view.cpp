#include "ui/form_lines/line_table_view.h"

#include <QHeaderView>

#include "ui/form_lines/line_field_delegate.h"
#include "ui/form_lines/line_row_menu.h"
#include "ui/form_lines/line_rows_model.h"

namespace plexar {

LineTableView::LineTableView(const ScreenContext& screens, LineTableLayout layout, FindViewDocuments findDocuments,
                             OnRowAction onRowAction, QWidget* parent)
    : QTableView(parent), _model(new LineRowsModel(std::move(layout), this)), _onRowAction(std::move(onRowAction))
{
    setModel(_model);
    setItemDelegate(new LineFieldDelegate(screens, std::move(findDocuments), this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::SelectedClicked);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = indexAt(at);
        if (QMenu* menu = index.isValid() ? rowMenu(index.row()) : nullptr)
            menu->popup(viewport()->mapToGlobal(at));
    });
}

QMenu* LineTableView::rowMenu(int row)
{
    if (_model->layout().tableMenu.empty() || row < 0 || row >= _model->rowCount())
        return nullptr;
    QMenu* menu = lineRowMenu(
        _model->layout().tableMenu, [this, row](FormAction action) { _onRowAction(row, action); }, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

}  // namespace plexar
