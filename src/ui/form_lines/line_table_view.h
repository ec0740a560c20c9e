#pragma once
// The table view of a line collection: the line documents' fields in columns, edited in
// place through their field controls, with a row menu (add, duplicate) on each row unless
// the row actions are hidden.
#include <QTableView>
#include <functional>

#include "core/form/form_header.h"
#include "core/form_model/line_table_layout.h"
#include "ui/common/screen_context.h"

namespace plexar {

class LineRowsModel;

class LineTableView final : public QTableView {
    Q_OBJECT
public:
    using OnRowAction = std::function<void(int row, FormAction action)>;

    // `findDocuments` finds, on the worker, the documents the rows name.
    LineTableView(const ScreenContext& screens, LineTableLayout layout, FindViewDocuments findDocuments,
                  OnRowAction onRowAction, QWidget* parent = nullptr);

    LineRowsModel* rowsModel() const { return _model; }
    // The menu of a row, made afresh; none when the row actions are hidden.
    QMenu* rowMenu(int row);

private:
    LineRowsModel* _model;
    OnRowAction _onRowAction;
};

}  // namespace plexar
