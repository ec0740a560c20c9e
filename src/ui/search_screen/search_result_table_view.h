#pragma once
// The table view of a result page. Read-only, the generic data table with its filter row
// and row menu; in edit mode, every row is an editable line whose changes "Save changes"
// sends to its record, each line with its own outcome. The lines live on the core worker.
#include <QWidget>
#include <functional>

#include "core/form/form_header.h"
#include "core/util/enums.h"
#include "core/util/json.h"
#include "ui/common/screen_context.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/worker_owned.h"
#include "ui/table/row_actions.h"

class QStackedLayout;
class QTableView;
class QToolButton;

namespace plexar {

class QorvaneTable;
class ResultLinesModel;

class SearchResultTableView final : public QWidget {
    Q_OBJECT
public:
    // `onRowAction` runs a row menu entry for the page row at that index.
    using PageRowAction = std::function<void(int pageRow, FormAction action)>;

    SearchResultTableView(const ScreenContext& screens, SearchScreenRequest request, PageRowAction onRowAction,
                          QWidget* parent = nullptr);

    void setRows(const Json& rows);
    SearchScreenMode mode() const { return _mode; }
    void setMode(SearchScreenMode mode);
    void saveChanges();

    QToolButton* editButton() const { return _edit; }
    QToolButton* saveButton() const { return _save; }
    QorvaneTable* readOnlyTable() const { return _table; }
    QTableView* linesView() const { return _lines; }
    ResultLinesModel& lines() const { return *_linesModel; }

signals:
    // A save ended; every line's outcome is shown.
    void saved();

private:
    void showReadOnlyTable();

    ScreenContext _screens;
    SearchScreenRequest _request;
    PageRowAction _onRowAction;
    SearchScreenMode _mode = SearchScreenMode::readOnly;
    Json _rows = Json::array();
    // The result screen's document holding one line per row; made and used on the worker.
    WorkerOwned<FormHeader> _document;
    QToolButton* _edit;
    QToolButton* _save;
    QStackedLayout* _views;
    QorvaneTable* _table = nullptr;
    QTableView* _lines;
    ResultLinesModel* _linesModel;
};

}  // namespace plexar
