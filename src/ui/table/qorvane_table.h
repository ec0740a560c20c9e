#pragma once
// The generic data table: a header row of column labels, a filter row with one text
// input per column, the data rows, and a fixed left column holding one action control
// per row. Rows are maps from column key to value; the columns are the keys of the first
// row. The data rows and the fixed column scroll up and down together and share one
// selection; the header and filter row scroll sideways with the data.
//
// The table never copies its rows: a screen that keeps the rows it shows (the snapshot
// a search gave it) shares them with the table.
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "core/definition/app_instance.h"
#include "core/definition/entity_definition.h"
#include "core/definition/menu_path.h"
#include "core/form/form_header.h"
#include "core/util/device_details.h"
#include "core/util/enums.h"
#include "core/util/json.h"
#include "ui/table/row_actions.h"
#include "ui/table/table_metrics.h"

class QLabel;
class QTableView;

namespace plexar {

class FilterHeader;
class TableRowsModel;

struct QorvaneTableOptions {
    // The fixed column holds these controls when given, for the mouse: they take no focus,
    // and the owner acts on the rows by key ...
    ActionWidgetFactory actionWidget{};
    // ... else a row menu, when both callbacks are given, run through `onRowAction`.
    ButtonAction cloudCompleteButtonAction;
    ButtonAction completeButtonAction;
    RowActionHandler onRowAction;
    std::shared_ptr<const FormHeader> formHeader{};  // describes the columns of a form table
    std::shared_ptr<const MenuPath> menuPath;      // its allow flags enable the row menu entries
    DeviceDetails device;                          // font size and screen height
};

class QorvaneTable final : public QWidget {
    Q_OBJECT
public:
    QorvaneTable(std::optional<AppInstance> appInstance, std::shared_ptr<const EntityDefinition> entityDefinition,
                 std::shared_ptr<const std::vector<Json>> rows, QorvaneTableType type,
                 QorvaneTableOptions options = {}, QWidget* parent = nullptr);
    QorvaneTable(std::optional<AppInstance> appInstance, std::shared_ptr<const EntityDefinition> entityDefinition,
                 std::vector<Json> rows, QorvaneTableType type, QorvaneTableOptions options = {},
                 QWidget* parent = nullptr);
    ~QorvaneTable() override;

    QorvaneTableType type() const { return _type; }
    const std::optional<AppInstance>& appInstance() const { return _appInstance; }
    // None when the table has no rows, or could not be built (see errorText).
    TableRowsModel* model() const { return _model; }
    QTableView* dataView() const { return _dataView; }
    QTableView* fixedColumnView() const { return _fixedView; }
    FilterHeader* filterHeader() const { return _header; }
    // Why the rows could not be shown; empty when they are.
    QString errorText() const;

    // Applies the filter inputs to the rows now shown (an input gaining focus does this).
    void runFilter();

    QSize sizeHint() const override;

private:
    void buildGrid();
    void placeActionWidgets();
    bool hasRowMenu() const;
    void openRowMenu(const QModelIndex& index);

    std::optional<AppInstance> _appInstance;
    std::shared_ptr<const EntityDefinition> _entityDefinition;
    std::shared_ptr<const std::vector<Json>> _rows;
    QorvaneTableType _type;
    QorvaneTableOptions _options;
    TableMetrics _metrics;

    TableRowsModel* _model = nullptr;
    QTableView* _fixedView = nullptr;
    QTableView* _dataView = nullptr;
    FilterHeader* _header = nullptr;
    QLabel* _error = nullptr;
};

}  // namespace plexar
