/*
 * Shows a page of search results as a list, tiles or a table and carries out the actions on its
 * rows. showPage() fills the list model, the view shown and the bottom bar; placeForWidth() then
 * decides which widgets are visible. Actions run as tasks on the core worker with copied data. Two
 * counters tell late answers apart: _pagesShown changes with each page drawn and _rowsLoaded with
 * each record asked for. Picked rows are kept in the list model, for the list and the tiles alike.
 */
#include "ui/search_screen/search_result_screen.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/backend/rest_service.h"
#include "core/form_model/form_navigator.h"
#include "core/posting/new_transaction_form.h"
#include "core/search/menu_path_sync.h"
#include "core/search/result_row_changes.h"
#include "core/search/result_row_menu.h"
#include "core/search/row_selection.h"
#include "core/search/search_layout.h"
#include "core/search/record_open_parts.h"
#include "core/search/search_result_record.h"
#include "core/session/local_data.h"
#include "core/session/local_menu_paths.h"
#include "core/session/session.h"
#include "ui/common/app_bar.h"
#include "ui/common/asks_before_closing.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/menu_below_button.h"
#include "ui/common/message_sheet.h"
#include "ui/common/snack_bar.h"
#include "ui/common/window_device.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/form_screen/entity_form_screen.h"
#include "ui/screen_navigation/shell_navigation.h"
#include "ui/screen_navigation/window_list_bar_down.h"
#include "ui/search_screen/open_form.h"
#include "ui/search_screen/result_card_delegate.h"
#include "ui/search_screen/result_rows_model.h"
#include "ui/search_screen/search_result_nav_bar.h"
#include "ui/search_screen/search_result_table_view.h"
#include "ui/search_screen/search_result_tile_view.h"
#include "ui/shell/loading_views.h"

namespace plexar {
namespace {

constexpr int kListPaneWidth = 400;

QWidget* nothingBeside()
{
    auto* placeholder = new QLabel(QObject::tr("No element selected"));
    placeholder->setAlignment(Qt::AlignCenter);
    return placeholder;
}

// An icon button of the bar, in the header text colour of `scheme`.
QToolButton* barButton(const ColorScheme& scheme, const QString& name, const QString& icon, const QString& tooltip)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(MaterialIcons::icon(icon, QColor::fromRgba(scheme.headerText), 32));
    button->setIconSize(QSize(32, 32));
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

// Builds the widgets and hands the page over last. The page is read before that for its select
// actions, its display type and the nav bar's copy, so the move into showPage() has to stay at the
// end; showPage() also needs the model, the views and the nav bar to exist.
SearchResultScreen::SearchResultScreen(const ScreenContext& screens, SearchScreenRequest request, ResultPageView page,
                                       QWidget* parent)
    : QWidget(parent),
      _screens(screens),
      _request(std::move(request)),
      _appBar(new AppBar(_screens.look(), _request.entityTitle())),
      _previous(barButton(screens.colorScheme(), QStringLiteral("previousPage"), QStringLiteral("navigate_before"),
                          tr("View previous set of results"))),
      _next(barButton(screens.colorScheme(), QStringLiteral("nextPage"), QStringLiteral("navigate_next"),
                      tr("View next set of results"))),
      _menu(barButton(screens.colorScheme(), QStringLiteral("resultMenu"), QStringLiteral("more_vert"), QString())),
      _list(new QListView),
      _model(new ResultRowsModel(this)),
      _divider(new QToolButton),
      _rightPanel(new QWidget)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    _appBar->addAction(_previous);
    _appBar->addAction(_next);
    _appBar->addAction(_menu);
    layout->addWidget(_appBar);

    auto* menu = new QMenu(_menu);
    _nextInMenu = menu->addAction(tr("Get next set of results"), this, &SearchResultScreen::showNextPage);
    menu->addAction(tr("View previous set of results"), this, &SearchResultScreen::showPreviousPage);
    _menu->setMenu(menu);
    _menu->setPopupMode(QToolButton::InstantPopup);
    dropMenuBelow(*_menu);
    connect(_previous, &QToolButton::clicked, this, &SearchResultScreen::showPreviousPage);
    connect(_next, &QToolButton::clicked, this, &SearchResultScreen::showNextPage);

    _list->setModel(_model);
    // The view measures one card and takes its size for the rest, so the delegate has to give each
    // card the same size.
    _list->setUniformItemSizes(true);
    _list->setItemDelegate(new ResultCardDelegate(_screens.colorScheme(), _list));
    _list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(_list, &QListView::activated, this, [this](const QModelIndex& index) { openRow(index.row()); });
    connect(_list, &QListView::customContextMenuRequested, this, &SearchResultScreen::showRowMenu);
    _divider->setObjectName(QStringLiteral("dividerButton"));
    _divider->setAutoRaise(true);
    connect(_divider, &QToolButton::clicked, this, &SearchResultScreen::toggleList);
    auto* panes = new QHBoxLayout;
    panes->setSpacing(0);
    panes->addWidget(_list, 1);
    panes->addWidget(_divider, 0, Qt::AlignTop);
    panes->addWidget(_rightPanel, 1);
    // The panel needs its layout before showInRightPanel(), which works through it.
    new QVBoxLayout(_rightPanel);
    showInRightPanel(nothingBeside());
    addSelectActions(layout, page.selectActions);
    layout->addLayout(panes, 1);
    _displayType = page.displayType;
    addViews(panes, page.selectActions);
    _navBar = new SearchResultNavBar(
        _screens, _displayType, _request, page,
        [this](SearchResultDisplayType displayType) { rebuildWithSearchResultDisplayType(displayType); });
    placeBottomBar();
    showPage(std::move(page));
}

// Makes the tiles and the table; their rows come later from fillShownView(). Inserted at 1 and 2
// they follow the list, which leaves the order list, tiles, table, divider, right panel.
void SearchResultScreen::addViews(QHBoxLayout* panes, const std::vector<SelectAction>& selectActions)
{
    _tiles = new SearchResultTileView(_request.entityDefinition, selectActions, _screens.colorScheme());
    connect(_tiles, &SearchResultTileView::pickToggled, this, &SearchResultScreen::toggleTileRows);
    connect(_tiles, &SearchResultTileView::selectActionChosen, this, &SearchResultScreen::runSelectAction);
    // The table gives an action without a label, so the action's value takes that place in the
    // message of runRowAction().
    _table = new SearchResultTableView(_screens, _request, [this](int row, FormAction action) {
        runRowAction(row, action, QString::fromUtf8(toValue(action).data(), qsizetype(toValue(action).size())));
    });
    panes->insertWidget(1, _tiles, 1);
    panes->insertWidget(2, _table, 1);
}

// The record pane goes with the list view alone; a record opened from the table gets a page of its
// own at any width.
bool SearchResultScreen::showsTwoPanes() const
{
    return _displayType == SearchResultDisplayType::LIST && resultListIsWide(width());
}

QWidget* SearchResultScreen::shownView() const
{
    switch (_displayType) {
    case SearchResultDisplayType::TILE:
        return _tiles;
    case SearchResultDisplayType::TABLE:
        return _table;
    default:
        return _list;
    }
}

void SearchResultScreen::rebuildWithSearchResultDisplayType(SearchResultDisplayType displayType)
{
    _displayType = displayType;
    fillShownView();
    placeForWidth();
}

// Tiles and table get their rows when they are first shown, not with each page, so a page seen
// only as a list costs nothing for them. The flags say which of them hold the current page;
// showPage() and keepSaved() clear both.
void SearchResultScreen::fillShownView()
{
    if (_displayType == SearchResultDisplayType::TILE) {
        if (!_tilesHavePage)
            _tiles->setRows(_page.rows);
        _tilesHavePage = true;
        _tiles->showPicked(_model->picked());  // rows picked in the list show picked here too
    } else if (_displayType == SearchResultDisplayType::TABLE && !_tableHasPage) {
        _table->setRows(_page.rows);
        _tableHasPage = true;
    }
}

void SearchResultScreen::hideAppBar()
{
    _appBar->hide();
}

// The flag outlasts the bar: placeBottomBar() makes a new one when the window width changes and
// reads from it whether to show it.
void SearchResultScreen::hideBottomBar()
{
    _showBottomBar = false;
    _bottomBar->hide();
}

void SearchResultScreen::placeBottomBar()
{
    const int windowWidth = window()->width();
    if (_bottomBar && windowWidth == _bottomBarWidth)
        return;
    // The bar is made as wide as the window: a new window width makes it anew.
    if (_bottomBar) {
        // Taken out first, because a QWidget deletes its children and the same nav bar goes into
        // the next bar with its state.
        _navBar->setParent(nullptr);
        delete _bottomBar;
    }
    _bottomBarWidth = windowWidth;
    _bottomBar = new WindowListBarDown(_screens, windowDevice(this), _navBar, std::nullopt, this);
    // Ignored keeps the bar's width hint out of the layout; otherwise a bar made for a wide window
    // could hold it from getting narrower.
    _bottomBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout()->addWidget(_bottomBar);
    _bottomBar->setVisible(_showBottomBar);
}

void SearchResultScreen::addSelectActions(QVBoxLayout* layout, const std::vector<SelectAction>& actions)
{
    if (actions.empty())
        return;
    _selectActions = new QComboBox;
    _selectActions->setObjectName(QStringLiteral("selectAction"));
    _selectActions->setPlaceholderText(tr("Select Action"));
    for (const SelectAction& action : actions)
        _selectActions->addItem(QString::fromStdString(action.label));
    // No entry is current at the start, so the placeholder shows. activated also comes when the
    // current entry is picked again, so an action can be run twice in a row.
    _selectActions->setCurrentIndex(-1);
    connect(_selectActions, &QComboBox::activated, this,
            [this](int index) { runSelectAction(_selectActions->itemText(index)); });
    layout->addWidget(_selectActions);
}

void SearchResultScreen::openRow(int row)
{
    openRowWith(row, std::nullopt);
}

// Opens the record of a row, with `firstEvent` as the first event of its form if there is one.
// Without two panes it loads straight away; with them the record already beside the list is asked
// first, and the answer may come after the screen or the page has gone.
void SearchResultScreen::openRowWith(int row, std::optional<FormOpenEvent> firstEvent)
{
    if (!showsTwoPanes()) {
        loadRowToOpen(row, firstEvent);
        return;
    }
    // The record opens in place of the one beside the list, which may hold typed changes.
    askScreensWithin(*_rightPanel, [this, screen = QPointer<SearchResultScreen>(this), row, firstEvent,
                                    shown = _pagesShown](bool mayClose) {
        // `screen` goes first, since _pagesShown cannot be read once the screen is deleted. A
        // turned page drops the answer: row 3 would now be another record.
        if (!screen || shown != _pagesShown)
            return;
        if (!mayClose) {
            // The list may already mark the new row; the mark goes back to the row whose record
            // stays open.
            markRowBeside();
            return;
        }
        // The record agreed to go goes now: nothing is typed into it while the next one
        // loads, and a road taken meanwhile finds nothing to ask about.
        showInRightPanel(new plain::ShowCircularProgressIndicator(std::nullopt));
        _rowBeside.reset();
        loadRowToOpen(row, firstEvent);
    });
}

void SearchResultScreen::markRowBeside()
{
    _list->setCurrentIndex(_rowBeside ? _model->index(*_rowBeside, 0) : QModelIndex());
}

// Fetches the record of a row on the worker and opens it, beside the list or on a page of its own.
// The row's data is copied before the task starts, so a page turned meanwhile does not change what
// is opened.
void SearchResultScreen::loadRowToOpen(int row, std::optional<FormOpenEvent> firstEvent)
{
    // If row 2 is asked for as load 1 and row 5 as load 2, the answer to load 1 finds _rowsLoaded
    // at 2 and gives way beside the list. On pages of their own both records open.
    const int load = ++_rowsLoaded;
    _screens.worker().call<Result<FormOpenRequest>>(
        [request = _request, data = _model->row(row), searchPage = _page.searchPage, firstEvent](Session& session) {
            Result<FormOpenRequest> record =
                recordToOpen(RecordOpenParts::of(session), request.entityDefinition, request.menuPath,
                             request.appInstance, data, searchPage);
            if (record && firstEvent)
                record->firstEvent = *firstEvent;
            return record;
        },
        this,
        [this, row, ownRecord = !firstEvent, shown = _pagesShown, load](Result<FormOpenRequest> open) {
            // Asked again here, since the width or the view may have changed while the record was
            // loading.
            const bool beside = showsTwoPanes();
            if (beside && load != _rowsLoaded)
                return;  // a record asked for later takes the place beside the list
            if (!open) {
                if (beside)
                    showInRightPanel(nothingBeside());
                showBottomSheet(_screens.look(), this, QString::fromStdString(open.error()));
                return;
            }
            if (beside) {
                // A form opened with a first event, such as a copy, is left unconnected below:
                // what it saves is not the record of this row.
                QWidget* form = _screens.launchers().formScreen(_screens, *open, true);
                // The row's card beside it shows what a save of the row's own record left.
                if (auto* record = qobject_cast<EntityFormScreen*>(form); record && ownRecord)
                    connect(record, &EntityFormScreen::recordSaved, this, [this, row, shown](const Json& saved) {
                        if (shown == _pagesShown)
                            keepSaved(row, saved);
                    });
                showInRightPanel(form);
                // A record from a page left meanwhile still opens, but no row is noted as its own.
                _rowBeside = shown == _pagesShown ? std::optional<int>(row) : std::nullopt;
            } else
                openForm(this, _screens, *open);
        });
}

void SearchResultScreen::showInRightPanel(QWidget* content)
{
    QLayout* panel = _rightPanel->layout();
    while (QLayoutItem* item = panel->takeAt(0)) {
        // Off the panel at once, deleted once the call that replaces it (the answer of its
        // own question, it may be) has returned.
        if (QWidget* shown = item->widget()) {
            shown->hide();
            shown->setParent(nullptr);
            shown->deleteLater();
        }
        // takeAt() hands the layout item over to the caller; it is separate from the widget and
        // not deleted with it.
        delete item;
    }
    panel->addWidget(content);
}

void SearchResultScreen::toggleList()
{
    _showResultList = !_showResultList;
    placeForWidth();
}

void SearchResultScreen::showRowMenu(const QPoint& position)
{
    // `position` is in the coordinates of the viewport, for indexAt() here as for the menu below.
    // Empty space under the last row gives an invalid index and no menu.
    const QModelIndex index = _list->indexAt(position);
    if (!index.isValid())
        return;
    QMenu menu(this);
    for (const ResultRowMenuEntry& entry : resultRowMenuEntries(*_request.entityDefinition, _request.menuPath.get(),
                                                                 _model->picked().contains(index.row()))) {
        const QString label = QString::fromStdString(entry.label).trimmed();
        QAction* action = menu.addAction(label);
        action->setEnabled(entry.enabled);
        connect(action, &QAction::triggered, this,
                [this, row = index.row(), chosen = entry.action, label] { runRowAction(row, chosen, label); });
    }
    menu.exec(_list->viewport()->mapToGlobal(position));
}

// The list's menu and the table both end here. An action without a case of its own is answered
// with a message that names it by `label`.
void SearchResultScreen::runRowAction(int row, FormAction action, const QString& label)
{
    switch (action) {
    case FormAction::view:
    case FormAction::fetch:
        openRow(row);
        break;
    case FormAction::duplicateHeader:
        openRowWith(row, FormOpenEvent::copy);
        break;
    case FormAction::navigate:
        searchMenuPathOfRow(row);
        break;
    case FormAction::selectRow:
    case FormAction::unSelectRow:
        _model->togglePicked(row);
        break;
    case FormAction::delete_:
    case FormAction::resetEntity:
    case FormAction::updateEntity:
    case FormAction::syncRestApiWithServer:
        changeRow(row, action);
        break;
    default:
        customSnackBar(_screens.textStyles(), this, tr("\"%1\" is not available on the result list yet").arg(label),
                       QColor::fromRgba(kCancelledBlueGrey));
        break;
    }
}

// Switches a group of tiles as one: if all of `rows` are picked they are unpicked, else the
// missing ones are added. With rows 1, 2 and 3 and only 2 picked, 1 and 3 are toggled and 2 stays.
// `allPicked` is settled before the loop, since each toggle changes what picked() answers.
void SearchResultScreen::toggleTileRows(const QList<int>& rows)
{
    const bool allPicked = std::ranges::all_of(rows, [this](int row) { return _model->picked().contains(row); });
    for (int row : rows)
        if (_model->picked().contains(row) == allPicked)
            _model->togglePicked(row);
    _tiles->showPicked(_model->picked());
}

// Takes the row as a menu path and opens the search it leads to. An error from the worker and a
// target that openSearchTarget() does not open get separate messages.
void SearchResultScreen::searchMenuPathOfRow(int row)
{
    _screens.worker().call<FoundSearchTarget>(
        [data = _model->row(row)](Session& session) { return menuPathRowTarget(LocalMenuPaths(session.definitions(), localData(session)), data); }, this,
        [this](FoundSearchTarget target) {
            if (!target)
                showFailure(_screens.look(), this, target.error());
            else if (!openSearchTarget(_screens, this, *target))
                customSnackBar(_screens.textStyles(), this, QString::fromUtf8(kPathDefinitionNotFound),
                               QColor::fromRgba(kProgressDeepPurple));
        });
}

void SearchResultScreen::runSelectAction(const QString& label)
{
    if (_model->picked().empty()) {
        showBottomSheet(_screens.look(), this, QString::fromUtf8(kSelectRowsFirst));
        return;
    }
    // A label the page does not list goes on with its two other members empty, and the worker's
    // answer decides what comes of it.
    SelectAction action{label.toStdString(), {}, {}};
    if (const auto listed = std::ranges::find(_page.selectActions, action.label, &SelectAction::label);
        listed != _page.selectActions.end())
        action = *listed;
    // Collected by walking the model, so the rows go in its order: picking 5 and then 2 gives 2
    // before 5.
    Json rows = Json::array();
    for (int row = 0; row < _model->rowCount(); ++row)
        if (_model->picked().contains(row))
            rows.push_back(_model->row(row));
    // A QPointer, because the sheet may be deleted before the answer comes; it is then null and
    // there is nothing to close.
    QPointer<MessageSheet> sheet =
        showCustomModalBottomSheet(_screens.look(), this, tr("Fetching all related data..."),
                                   {.color = QColor::fromRgba(_screens.colorScheme().headerBg), .showLoading = true});
    _screens.worker().call<Result<std::optional<FormOpenRequest>>>(
        [request = _request, action, rows](Session& session) {
            return newTransactionForm(session, *request.entityDefinition, request.menuPath.get(), request.appInstance,
                                      action, rows);
        }, this,
        [this, sheet, label](Result<std::optional<FormOpenRequest>> made) {
            if (sheet)
                emit sheet->closeRequested();
            // The outer result holds an error, the inner optional is empty when the action has no
            // transaction; only a request in both opens a form.
            if (!made)
                showBottomSheet(_screens.look(), this, QString::fromStdString(made.error()),
                                {.color = QColor::fromRgba(kFailureDeepOrange)});
            else if (!*made)
                showBottomSheet(_screens.look(), this, tr("No transaction is defined for \"%1\"").arg(label));
            else
                openForm(this, _screens, **made);
        });
}

// Takes only actions that have a confirmation, as the value is read without a check;
// runRowAction() sends the four changing ones. Nothing goes to the worker before the user has
// agreed.
void SearchResultScreen::changeRow(int row, FormAction action)
{
    const RowActionConfirmation confirmation = *rowActionConfirmation(action);
    if (QorDialog::confirmAction(this, QString::fromUtf8(kConfirmActionTitle),
                                 QString::fromStdString(confirmation.question)) != UserAction::Yes) {
        customSnackBar(_screens.textStyles(), this, QString::fromStdString(confirmation.cancelledText),
                       QColor::fromRgba(kCancelledBlueGrey));
        return;
    }
    const bool deleting = action == FormAction::delete_;
    QPointer<MessageSheet> sheet;
    if (deleting)
        sheet = showCustomModalBottomSheet(_screens.look(), this, tr("Delete action is in progress"),
                                           {.color = QColor::fromRgba(kProgressDeepPurple), .showLoading = true});
    _screens.worker().call<RowActionOutcome>(
        [request = _request, data = _model->row(row), action](Session& session) {
            return carryOutRowChange(session, request.entityDefinition, request.menuPath, request.appInstance,
                                     request.isCloud, data, action);
        }, this,
        [this, sheet, deleting](RowActionOutcome outcome) {
            if (sheet)
                emit sheet->closeRequested();
            const QString text = QString::fromStdString(outcome.text);
            if (!outcome.succeeded)
                showBottomSheet(_screens.look(), this, text, {.color = QColor::fromRgba(kFailureDeepOrange)});
            else if (deleting)
                showBottomSheet(_screens.look(), this, text);
            else
                customSnackBar(_screens.textStyles(), this, text, QColor::fromRgba(kSuccessGreen));
        });
}

// Gets the page before or after the shown one. The worker gets a copy of _page, and the shown page
// stays until the answer is in; a failure leaves it as it was.
void SearchResultScreen::turnPage(bool previous)
{
    QPointer<MessageSheet> sheet = showCustomModalBottomSheet(_screens.look(), 
        this, previous ? tr("Fetching previous set of data...") : tr("Fetching next set of data..."),
        {.color = QColor::fromRgba(_screens.colorScheme().headerBg), .showLoading = true});
    _screens.worker().call<Result<TurnedPage>>(
        [shown = _page, previous](Session& session) { return turnResultPage(session.settings(), shown, previous); }, this,
        [this, sheet](Result<TurnedPage> turned) {
            if (sheet)
                emit sheet->closeRequested();
            if (!turned) {
                showCustomModalBottomSheet(_screens.look(), this, QString::fromStdString(turned.error()));
                return;
            }
            // A message comes with a page that is not drawn: the model keeps its rows, and
            // placeForWidth() brings the paging buttons in line with the new page.
            if (turned->message) {
                _page = std::move(turned->page);  // later paging starts from the empty page
                placeForWidth();
                QorDialog::showDialogMessage(this, QString::fromStdString(*turned->message), nullptr,
                                             tr("Server Message"));
                return;
            }
            showPage(std::move(turned->page));
        });
}

// Puts a saved record into its row. `row` has to be an index of _page.rows, which is not checked
// here. Clearing the flags makes the next fillShownView() give the tiles or the table the changed
// rows.
void SearchResultScreen::keepSaved(int row, const Json& record)
{
    _model->keepSaved(row, record);
    _page.rows[static_cast<std::size_t>(row)] = _model->row(row);
    _tilesHavePage = false;
    _tableHasPage = false;
}

// The order matters: the model gets its rows before fillShownView() reads the picked rows from it,
// and _page is set before placeForWidth() reads its offset.
void SearchResultScreen::showPage(ResultPageView page)
{
    // Outdates the answers still under way: a question or a record that began on the page before
    // finds a different number.
    ++_pagesShown;
    _rowBeside.reset();  // the record beside the list stays, but no row of the new page is its
    _page = std::move(page);
    _model->setRows(_page.rows, _page.cardFields, _page.entityType);
    _tilesHavePage = false;
    _tableHasPage = false;
    fillShownView();
    _navBar->setPage(_page);
    placeForWidth();
}

void SearchResultScreen::placeForWidth()
{
    const bool wideBar = resultAppBarIsWide(width());
    // On the first page the offset is 0 and there is no previous button. A narrow bar hides both
    // buttons and shows the menu instead.
    _previous->setVisible(wideBar && _page.offset > 0);
    _next->setVisible(wideBar && _page.nextPageMayFollow);
    _nextInMenu->setEnabled(_page.nextPageMayFollow);
    _menu->setVisible(!wideBar);
    const bool twoPanes = showsTwoPanes();
    _divider->setVisible(twoPanes);
    _rightPanel->setVisible(twoPanes);
    // The view of the display type is shown, except a list folded away by the divider. That flag
    // counts in two panes alone, so a narrow window brings the list back.
    for (QWidget* view : {static_cast<QWidget*>(_list), static_cast<QWidget*>(_tiles), static_cast<QWidget*>(_table)})
        view->setVisible(view == shownView() && (!twoPanes || _showResultList));
    if (_selectActions)  // the tiles carry their own; the table has none
        _selectActions->setVisible(_displayType == SearchResultDisplayType::LIST);
    _divider->setArrowType(_showResultList ? Qt::LeftArrow : Qt::RightArrow);
    _divider->setToolTip(_showResultList ? tr("Hide search result") : tr("Show search results."));
    // Beside a record the list gets at most 400 and the panel takes the rest; alone it may grow
    // again.
    _list->setMaximumWidth(twoPanes ? kListPaneWidth : QWIDGETSIZE_MAX);
}

void SearchResultScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bar goes by the width of the window and the rest by that of this screen, so both are
    // looked at on each resize.
    placeBottomBar();
    placeForWidth();
}

}  // namespace plexar
