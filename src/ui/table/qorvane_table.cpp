/*
 * Builds the data table from two views on one model: a narrow one for the actions column and a
 * wide one for the data columns, with selection and vertical scrolling shared. buildGrid is called
 * from the constructor and leaves the model and both views null when there are no rows or when a
 * row is not a map. Focus in a filter input leads to runFilter, which sets the rows the model
 * shows. After a model reset, placeActionWidgets makes the row controls anew.
 */
#include "ui/table/qorvane_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

#include "core/backend/backend_system.h"
#include "ui/common/text_styles.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/table/filter_header.h"
#include "ui/table/row_filter.h"
#include "ui/table/row_menu_entries.h"
#include "ui/table/table_rows_model.h"

namespace plexar {
namespace {

// Draws the "more" mark of a row's action menu.
class RowMenuMarkDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class paints the cell's background and selection first, so that the mark lies
        // on top.
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(QColor(0xFF9E9E9E));
        QFont font = scaledFont(option.font, 1.4);
        font.setBold(true);
        painter->setFont(font);
        painter->drawText(option.rect, Qt::AlignCenter, QStringLiteral("\u22EE"));
        painter->restore();
    }
};

QTableView* newGridView(const TableMetrics& metrics, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Both views take the same fixed row height, which keeps their rows level with each other.
    view->verticalHeader()->setDefaultSectionSize(metrics.rowHeight());
    // A bar in just one view would make its viewport shorter and put the two vertical scroll
    // ranges out of step.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tab leaves the table, as it leaves every other control: the arrow keys move in it.
    view->setTabKeyNavigation(false);
    return view;
}

// Copies the selected rows as tab-separated lines, the cells in column order.
void copySelectedRows(const QTableView& view)
{
    // The selection model promises no order, so the rows are sorted to copy them as they stand on
    // screen.
    auto rows = view.selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (const auto& row : rows) {
        QStringList cells;
        // Data columns start at 1, after the actions column.
        for (int column = 1; column < view.model()->columnCount(); ++column)
            cells << view.model()->index(row.row(), column).data().toString();
        lines << cells.join('\t');
    }
    QApplication::clipboard()->setText(lines.join('\n'));
}

}  // namespace

// A null `rows` becomes an empty list, so _rows can be dereferenced without a check. _metrics
// reads _options, so _options must stay declared before it.
QorvaneTable::QorvaneTable(std::optional<AppInstance> appInstance,
                           std::shared_ptr<const EntityDefinition> entityDefinition,
                           std::shared_ptr<const std::vector<Json>> rows, QorvaneTableType type,
                           QorvaneTableOptions options, QWidget* parent)
    : QWidget(parent),
      _appInstance(std::move(appInstance)),
      _entityDefinition(std::move(entityDefinition)),
      _rows(rows ? std::move(rows) : std::make_shared<const std::vector<Json>>()),
      _type(type),
      _options(std::move(options)),
      _metrics{_options.device.defaultFontSize}
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 32);
    layout->setSpacing(0);
    buildGrid();
}

// Moves the rows into a shared list and delegates, so a caller that moves its vector in causes no
// copy.
QorvaneTable::QorvaneTable(std::optional<AppInstance> appInstance,
                           std::shared_ptr<const EntityDefinition> entityDefinition, std::vector<Json> rows,
                           QorvaneTableType type, QorvaneTableOptions options, QWidget* parent)
    : QorvaneTable(std::move(appInstance), std::move(entityDefinition),
                   std::make_shared<const std::vector<Json>>(std::move(rows)), type, std::move(options), parent)
{
}

QorvaneTable::~QorvaneTable() = default;

QString QorvaneTable::errorText() const
{
    return _error ? _error->text() : QString();
}

void QorvaneTable::buildGrid()
{
    // The columns are derived from the first row, so without rows there is no grid to build.
    if (_rows->empty())
        return;
    // A single row that is not a map replaces the whole grid by the error text.
    const bool allMaps = std::all_of(_rows->begin(), _rows->end(), [](const Json& row) { return row.is_object(); });
    if (!allMaps) {
        _error = new QLabel(tr("The rows cannot be shown: every row must be a map of column to value."), this);
        _error->setAlignment(Qt::AlignCenter);
        layout()->addWidget(_error);
        return;
    }
    const ColumnSources sources{_type, _options.formHeader.get(), _entityDefinition.get()};
    auto columns = tableColumns(_rows->front(), sources);
    const int columnCount = int(columns.size());
    _model = new TableRowsModel(_rows, std::move(columns), backendSystemOf(sources.entityType()), this);

    _fixedView = newGridView(_metrics, this);
    _fixedView->setObjectName(QStringLiteral("fixedColumn"));
    _fixedView->setHorizontalHeader(new FilterHeader(_metrics.headerHeight(), _metrics.filterHeight(), _fixedView));
    _fixedView->setModel(_model);
    _fixedView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _fixedView->horizontalHeader()->resizeSection(TableRowsModel::kActionsColumn, _metrics.fixedColumnWidth());
    // The frame takes space on both sides of the viewport, so it is added to leave the column its
    // full width.
    _fixedView->setFixedWidth(_metrics.fixedColumnWidth() + 2 * _fixedView->frameWidth());

    _dataView = newGridView(_metrics, this);
    _dataView->setObjectName(QStringLiteral("dataRows"));
    _header = new FilterHeader(_metrics.headerHeight(), _metrics.filterHeight(), _dataView);
    _dataView->setHorizontalHeader(_header);
    _dataView->setModel(_model);
    _dataView->setColumnHidden(TableRowsModel::kActionsColumn, true);
    // The views hide complementary columns of the shared model. Column 1 is described by
    // columns()[0], hence the - 1 here and in runFilter.
    for (int column = 1; column <= columnCount; ++column) {
        _fixedView->setColumnHidden(column, true);
        _header->resizeSection(column, _model->columns()[std::size_t(column - 1)].width);
    }
    _header->setFilterSections(1, columnCount);
    connect(_header, &FilterHeader::filterRequested, this, &QorvaneTable::runFilter);

    // Must follow both setModel calls, since each gives its view a new selection model. Qt does
    // not delete the replaced one, so that is done here.
    auto* oldSelection = _fixedView->selectionModel();
    _fixedView->setSelectionModel(_dataView->selectionModel());
    delete oldSelection;

    auto* fixedBar = _fixedView->verticalScrollBar();
    auto* dataBar = _dataView->verticalScrollBar();
    // The two connections do not loop endlessly: setValue emits nothing when the value is already
    // the same.
    connect(dataBar, &QScrollBar::valueChanged, fixedBar, &QScrollBar::setValue);
    connect(fixedBar, &QScrollBar::valueChanged, dataBar, &QScrollBar::setValue);

    auto* copy = new QAction(_dataView);
    copy->setShortcut(QKeySequence::Copy);
    // Active only while the data view itself has the focus, so the copy key in a filter input
    // still copies the input's own text.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this] { copySelectedRows(*_dataView); });
    _dataView->addAction(copy);

    if (!_options.actionWidget && hasRowMenu()) {
        _fixedView->setItemDelegateForColumn(TableRowsModel::kActionsColumn, new RowMenuMarkDelegate(_fixedView));
        connect(_fixedView, &QTableView::clicked, this, &QorvaneTable::openRowMenu);
    }
    if (_options.actionWidget)
        _fixedView->setFocusPolicy(Qt::NoFocus);  // the rows' controls are clicked; the keyboard acts on the rows
    // A reset makes the view drop its index widgets. The view connected to this signal earlier, in
    // setModel, so it has finished its own reset before the new controls are placed.
    connect(_model, &QAbstractItemModel::modelReset, this, &QorvaneTable::placeActionWidgets);
    placeActionWidgets();

    layout()->addWidget(_fixedView);
    layout()->addWidget(_dataView);
}

// The entity definition is required because openRowMenu dereferences it without a check.
bool QorvaneTable::hasRowMenu() const
{
    return _entityDefinition && _options.completeButtonAction && _options.cloudCompleteButtonAction;
}

void QorvaneTable::placeActionWidgets()
{
    if (!_options.actionWidget)
        return;
    const auto& shown = _model->shownRowIndexes();
    for (int row = 0; row < int(shown.size()); ++row) {
        // The factory gets the position in all rows, the view the position among the shown ones:
        // with rows 2 and 5 shown, the second control is made for 5 and placed in row 1.
        auto* control = _options.actionWidget(shown[std::size_t(row)], _model->shownRow(row));
        if (!control)
            continue;
        control->setFocusPolicy(Qt::NoFocus);
        // The view takes ownership of the control.
        _fixedView->setIndexWidget(_model->index(row, TableRowsModel::kActionsColumn), control);
    }
}

void QorvaneTable::openRowMenu(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    auto* menu = new QMenu(this);
    // popup returns at once, so the menu has to outlive this function and deletes itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const MenuPath* menuPath = _options.menuPath.get();
    for (const auto& entry : rowMenuEntries(*_entityDefinition, menuPath)) {
        auto* action = menu->addAction(QString::fromStdString(entry.label));
        action->setEnabled(entry.enabled);
        // The action is copied because the entries are gone by the time it triggers; the row map
        // is looked up by its shown position only then.
        connect(action, &QAction::triggered, this, [this, row, formAction = entry.action] {
            if (_options.onRowAction)
                _options.onRowAction(formAction, _model->shownRow(row), row, _options.cloudCompleteButtonAction,
                                     _options.completeButtonAction);
            _fixedView->viewport()->update();
        });
    }
    const QRect cell = _fixedView->visualRect(index);
    menu->popup(_fixedView->viewport()->mapToGlobal(cell.bottomLeft()));
}

void QorvaneTable::runFilter()
{
    if (!_model)
        return;
    std::vector<ColumnFilter> typed;
    for (const auto& [section, text] : _header->filterTexts())
        typed.push_back({_model->columns()[std::size_t(section - 1)].field.name, text.toStdString()});
    const auto filters = activeFilters(typed);
    // Clearing all inputs is what brings back rows that earlier filters removed.
    if (filters.empty()) {
        _model->showAllRows();
        return;
    }
    std::vector<int> passing;
    // Searches just the rows now shown, so successive filters narrow the result: shortening "abc"
    // to "ab" does not bring back rows that "abc" removed.
    for (int index : _model->shownRowIndexes()) {
        if (rowPassesFilters(_model->allRows()[std::size_t(index)], filters))
            passing.push_back(index);
    }
    if (passing.empty()) {
        // Clears the inputs that took part; one that holds just "null" keeps its text. The column
        // name plays no role in this test, so it is left blank. The rows shown before stay in
        // place.
        for (const auto& [section, text] : _header->filterTexts()) {
            if (!activeFilters({{"", text.toStdString()}}).empty())
                _header->filterInput(section)->clear();
        }
        QorDialog::showDialogMessage(
            this, tr("No records found for the entered criteria. Change/Remove filter and try again"), nullptr,
            tr("No records found"));
        return;
    }
    _model->setShownRowIndexes(std::move(passing));
}

QSize QorvaneTable::sizeHint() const
{
    const QSize base = QWidget::sizeHint();
    if (!_options.device.deviceHeight)
        return base;
    // For a device height of 1000 the hint is 650 in a pop-up and 900 elsewhere.
    const double share = _type == QorvaneTableType::popUp ? 0.65 : 0.9;
    return {base.width(), int(share * *_options.device.deviceHeight)};
}

}  // namespace plexar
