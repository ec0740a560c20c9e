/*
 * Shows one page of search results as a list of cards and replaces it in place when the user turns
 * the page. _page is the state that paging works from: turnPage() sends a copy of it to the
 * worker, and showPage() stores the new page, refills the model and updates the bar. Opening a row
 * also goes through the worker, which makes a form request from the row's data. The bar offers
 * paging as buttons or as a menu, chosen again at every resize.
 */
#include "ui/search/search_result_screen.h"

#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/search/result_row_menu.h"
#include "core/search/search_layout.h"
#include "core/search/search_result_record.h"
#include "ui/common/app_bar.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/message_sheet.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/selected_color_scheme.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/search/result_card_delegate.h"
#include "ui/search/result_rows_model.h"

namespace plexar {
namespace {

QToolButton* barButton(const QString& name, const QString& icon, const QString& tooltip)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(MaterialIcons::icon(icon, QColor::fromRgba(selectedColorScheme().headerText), 32));
    button->setIconSize(QSize(32, 32));
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    return button;
}

// Prefers the entity's name, then its path, then an empty text. The definition must not be null.
QString screenTitle(const SearchScreenRequest& request)
{
    const EntityDefinition& definition = *request.entityDefinition;
    return QString::fromStdString(definition.entityName.value_or(definition.entityPath.value_or("")));
}

}  // namespace

SearchResultScreen::SearchResultScreen(CoreWorker& worker, SearchScreenRequest request, ResultPageView page,
                                       QWidget* parent)
    : QWidget(parent),
      _worker(worker),
      _request(std::move(request)),
      _appBar(new AppBar(screenTitle(_request))),
      _previous(barButton(QStringLiteral("previousPage"), QStringLiteral("navigate_before"),
                          tr("View previous set of results"))),
      _next(barButton(QStringLiteral("nextPage"), QStringLiteral("navigate_next"), tr("View next set of results"))),
      _menu(barButton(QStringLiteral("resultMenu"), QStringLiteral("more_vert"), QString())),
      _list(new QListView),
      _model(new ResultRowsModel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    _appBar->addAction(_previous);
    _appBar->addAction(_next);
    _appBar->addAction(_menu);
    layout->addWidget(_appBar);

    auto* menu = new QMenu(_menu);
    menu->addAction(tr("Get next set of results"), this, &SearchResultScreen::showNextPage);
    // Unlike the button, this entry is also offered at offset 0, so turnResultPage() can be asked
    // to go back from the first page.
    menu->addAction(tr("View previous set of results"), this, &SearchResultScreen::showPreviousPage);
    _menu->setMenu(menu);
    _menu->setPopupMode(QToolButton::InstantPopup);
    connect(_previous, &QToolButton::clicked, this, &SearchResultScreen::showPreviousPage);
    connect(_next, &QToolButton::clicked, this, &SearchResultScreen::showNextPage);

    _list->setModel(_model);
    // Lets the view measure a single row for all, which holds because
    // ResultCardDelegate::sizeHint() ignores the index.
    _list->setUniformItemSizes(true);
    _list->setItemDelegate(new ResultCardDelegate(_list));
    _list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The platform decides whether a click, a double click or Enter activates a row.
    connect(_list, &QListView::activated, this, [this](const QModelIndex& index) { openRow(index.row()); });
    connect(_list, &QListView::customContextMenuRequested, this, &SearchResultScreen::showRowMenu);
    layout->addWidget(_list, 1);
    // Comes last because it needs the model and the bar's buttons in place.
    showPage(std::move(page));
}

// The worker gets copies of the request and the row, so turning the page meanwhile does not change
// which record is opened. An error is shown in a sheet and the list stays as it is.
void SearchResultScreen::openRow(int row)
{
    _worker.call<Result<FormOpenRequest>>(
        [request = _request, data = _model->row(row)] {
            return recordOfRow(request.entityDefinition, request.menuPath, request.appInstance, data);
        }, this,
        [this](Result<FormOpenRequest> open) {
            if (!open) {
                showBottomSheet(this, QString::fromStdString(open.error()));
                return;
            }
            if (auto* navigator = ScreenNavigator::of(this))
                navigator->push([&] { return screenLaunchers().formScreen(*open, false); });
        });
}

void SearchResultScreen::showRowMenu(const QPoint& position)
{
    // The position is in the viewport's coordinates, which is why it is mapped back through the
    // viewport below. A click beneath the last row has no valid index and opens no menu.
    const QModelIndex index = _list->indexAt(position);
    if (!index.isValid())
        return;
    QMenu menu(this);
    for (const ResultRowMenuEntry& entry : resultRowMenuEntries(*_request.entityDefinition,
                                                                 _request.menuPath.get(), false)) {
        if (entry.action != FormAction::view && entry.action != FormAction::fetch)
            continue;  // the other row actions are run by the form screen's own menu
        QAction* action = menu.addAction(QString::fromStdString(entry.label));
        action->setEnabled(entry.enabled);
        // Both remaining actions open the row just as activating it does.
        connect(action, &QAction::triggered, this, [this, row = index.row()] { openRow(row); });
    }
    menu.exec(_list->viewport()->mapToGlobal(position));
}

// Has three outcomes: an error leaves _page alone, so the same turn can be tried again; a server
// message moves _page on but keeps the old rows in the list; otherwise the new page is shown.
void SearchResultScreen::turnPage(bool previous)
{
    QPointer<MessageSheet> sheet = showCustomModalBottomSheet(
        this, previous ? tr("Fetching previous set of data...") : tr("Fetching next set of data..."),
        {.color = QColor::fromRgba(selectedColorScheme().headerBg), .showLoading = true});
    _worker.call<Result<TurnedPage>>(
        [shown = _page, previous] { return turnResultPage(shown, previous); }, this,
        [this, sheet](Result<TurnedPage> turned) {
            // The sheet may be gone by the time the reply comes, and the guarded pointer is then
            // null.
            if (sheet)
                emit sheet->closeRequested();
            if (!turned) {
                showCustomModalBottomSheet(this, QString::fromStdString(turned.error()));
                return;
            }
            if (turned->message) {
                _page = std::move(turned->page);  // later paging starts from the empty page
                QorDialog::showDialogMessage(this, QString::fromStdString(*turned->message), nullptr,
                                             tr("Server Message"));
                return;
            }
            showPage(std::move(turned->page));
        });
}

void SearchResultScreen::showPage(ResultPageView page)
{
    // Stored first, since both the rows and the choice of buttons are read from _page.
    _page = std::move(page);
    _model->setRows(_page.rows);
    placeAppBarButtons();
}

// On a wide bar, offset 0 shows only the next button and offset 20 shows both; a narrow bar shows
// only the menu. The constructor's call uses a width from before the screen is laid out, so
// resizeEvent() has to repeat the choice.
void SearchResultScreen::placeAppBarButtons()
{
    const bool wide = resultAppBarIsWide(width());
    _previous->setVisible(wide && _page.offset > 0);
    _next->setVisible(wide);
    _menu->setVisible(!wide);
}

void SearchResultScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeAppBarButtons();
}

}  // namespace plexar
