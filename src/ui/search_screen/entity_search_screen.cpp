/*
 * Lays out the screen's widgets at once and fills them in when the session has been prepared on
 * the worker. The session stays there: each step is sent as two functions, the first run with the
 * session on the worker, the second given its result to show on the screen. Preparation yields the
 * form and the menu; later a search or a menu entry takes the typed texts along and its answer
 * comes back as a screen or a sheet. Until the form arrives `_criteria` is null, so code that can
 * run earlier checks it first.
 */
#include "ui/search_screen/entity_search_screen.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "core/session/search_result_cache.h"
#include "core/session/local_data.h"
#include "core/session/session.h"
#include "ui/common/app_bar.h"
#include "ui/common/argb_color.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/menu_below_button.h"
#include "ui/common/message_sheet.h"
#include "ui/common/pending_edit.h"
#include "ui/common/tab_stops.h"
#include "ui/field_widgets/field_edit_sink.h"
#include "ui/screen_navigation/open_screen.h"
#include "ui/search_screen/open_form.h"
#include "ui/search_screen/search_criteria_form.h"
#include "ui/search_screen/search_result_screen.h"

namespace plexar {
namespace {

// Carries all that the screen needs from the preparation in one value, so that it need not reach
// into the session, which is used on the worker alone.
struct PreparedForm {
    SearchFormView form;
    std::vector<SearchMenuEntry> menu;
    std::int64_t perPage = 0;
    SearchResultDisplayType displayType = SearchResultDisplayType::LIST;
    std::optional<MenuPath> menuPath;  // found when the screen had none, with its child paths
    std::shared_ptr<const EntityDefinition> entityDefinition;  // as the preparation left it
};

std::unique_ptr<SearchScreenSession> searchSessionOf(const SearchScreenRequest& request)
{
    // The path behind the request's pointer is copied, so the session has one of its own; a null
    // pointer becomes an empty optional.
    return std::make_unique<SearchScreenSession>(
        request.entityDefinition, request.menuPath ? std::optional<MenuPath>(*request.menuPath) : std::nullopt,
        request.appInstance, request.isCloud, request.page);
}

// A button of the theme on the bar of colour `bar`: its text and icon in the theme's
// colour for text on its buttons, which reads on them, and its edge in a shade of its fill
// that shows on the bar.
QPushButton* searchBarButton(const QString& text, const QString& icon, Argb bar)
{
    // The colours come from the application's palette, while the edge also depends on `bar`: the
    // same button gets another edge on a bar of another colour.
    const QPalette colours = QGuiApplication::palette();
    auto* button = new QPushButton(MaterialIcons::icon(icon, colours.color(QPalette::ButtonText)), text);
    button->setCursor(Qt::PointingHandCursor);
    button->setLayoutDirection(Qt::RightToLeft);  // the icon follows the text
    button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; }")
                              .arg(toQColor(buttonEdge(colours.color(QPalette::Button).rgba(), bar)).name()));
    return button;
}

}  // namespace

// The members are initialised in the order of the header, which matters here: the session's
// factory copies `_request`, because the parameter `request` has been moved from by then, and the
// sink takes its finder from `_session`. Keep `_request`, `_session` and `_sink` declared in that
// order.
EntitySearchScreen::EntitySearchScreen(const ScreenContext& screens, SearchScreenRequest request, QWidget* parent)
    : QWidget(parent),
      _screens(screens),
      _request(std::move(request)),
      _session(screens.worker(), [request = _request](Session&) { return searchSessionOf(request); }),
      _sink(std::make_shared<FieldEditSink>(screens.worker(),
                                            [find = _session.finder()]() -> std::optional<FieldDocuments> {
                                                // The session is looked up anew for each use instead
                                                // of being kept as a pointer; when there is none,
                                                // the sink gets no documents.
                                                if (const SearchScreenSession* session = find())
                                                    return session->criteriaDocuments();
                                                return std::nullopt;
                                            })),
      _formScroll(new QScrollArea),
      _form(new QVBoxLayout),
      _search(searchBarButton(tr("Search"), QStringLiteral("search"), screens.colorScheme().headerBg)),
      _view(searchBarButton(tr("View"), QStringLiteral("search_off"), screens.colorScheme().headerBg)),
      _menu(new QToolButton)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* appBar = new AppBar(_screens.look(), _request.entityTitle());
    _menu->setObjectName(QStringLiteral("searchMenu"));
    _menu->setIcon(
        MaterialIcons::icon(QStringLiteral("more_vert"), QColor::fromRgba(_screens.colorScheme().headerText)));
    _menu->setAutoRaise(true);
    // The menu opens on a plain press; a tool button's default mode would want the button held
    // down.
    _menu->setPopupMode(QToolButton::InstantPopup);
    appBar->addAction(_menu);
    layout->addWidget(appBar);

    // Lets the form host follow the width of the scroll area instead of keeping its own size.
    _formScroll->setWidgetResizable(true);
    _formScroll->setFrameShape(QFrame::NoFrame);
    auto* formHost = new QWidget;
    auto* formLayout = new QVBoxLayout(formHost);
    formLayout->addLayout(_form);
    // The stretch takes the spare height, so a short form stays at the top instead of spreading
    // over the area.
    formLayout->addStretch(1);
    _formScroll->setWidget(formHost);
    layout->addWidget(_formScroll, 1);

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("searchButtonBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // The rule names the bar by its object name, because a style sheet also reaches child widgets:
    // without the name the buttons would take the bar's background too.
    bar->setStyleSheet(QStringLiteral("#searchButtonBar { background: %1; }")
                           .arg(QColor::fromRgba(_screens.colorScheme().headerBg).name()));
    auto* buttons = new QHBoxLayout(bar);
    buttons->addWidget(_search, 1);
    buttons->addWidget(_view, 1);
    layout->addWidget(bar);
    connect(_search, &QPushButton::clicked, this, [this] { runSearch(SearchButton::search); });
    connect(_view, &QPushButton::clicked, this, [this] { runSearch(SearchButton::view); });

    // Asked for last, since its callback fills the widgets made above. The screen can be shown and
    // clicked before the answer comes; a search started then returns at once.
    _session.call<PreparedForm>(
        [](Session& core, SearchScreenSession& session) {
            // Preparing comes first, as the menu path and the entity definition read below are
            // those it leaves in the session.
            SearchFormView form = session.prepare(core);
            return PreparedForm{std::move(form), session.menuEntries(), session.actions.pageSize(core.settings()),
                                core.settings().searchResultDisplayType(), session.actions.menuPath,
                                session.actions.entityDefinition};
        },
        this, [this](PreparedForm prepared) {
            // `_request` is brought up to date before showForm asks it for the title; the result
            // screen is given it later as well.
            _request.entityDefinition = std::move(prepared.entityDefinition);
            if (prepared.menuPath)  // the results and their records open with it
                _request.menuPath = std::make_shared<MenuPath>(std::move(*prepared.menuPath));
            showForm(prepared.form, prepared.perPage, prepared.displayType);
            fillMenu(prepared.menu);
        });
}

// Also null while the form is still being prepared.
QLineEdit* EntitySearchScreen::field(const std::string& name) const
{
    return _criteria ? _criteria->textInput(name) : nullptr;
}

// Null while the form is still being prepared.
QLineEdit* EntitySearchScreen::perPageField() const
{
    return _criteria ? _criteria->perPageField() : nullptr;
}

// Runs once, from the callback of the preparation. Adding the criteria to the layout makes the
// form host their parent, which then owns them.
void EntitySearchScreen::showForm(const SearchFormView& form, std::int64_t perPage,
                                  SearchResultDisplayType displayType)
{
    _criteria = new SearchCriteriaForm(_screens, form, _request.entityTitle(), _sink, perPage, displayType);
    connect(_criteria, &SearchCriteriaForm::displayTypePicked, this, [this](const QString& key) {
        // The pick is stored on the worker without a callback, so the screen does not wait for it.
        // The key is captured as a string of its own, because the lambda outlives this handler.
        _screens.worker().post([key = key.toStdString()](Session& session) {
            (void)session.changeSettings().setGlobalStateValues("searchResultDisplayType", key);  // a display type always takes
        });
    });
    _form->addWidget(_criteria);
    followInTabOrder(*_formScroll, *_criteria);  // before the search buttons under it
    // Resize events that came before the form existed passed it by, so the current width has to be
    // applied here by hand.
    _criteria->fitToWidth(width());
}

void EntitySearchScreen::fillMenu(const std::vector<SearchMenuEntry>& entries)
{
    // The button is the menu's parent because setMenu does not take ownership; the menu is deleted
    // with the button.
    auto* menu = new QMenu(_menu);
    for (const SearchMenuEntry& entry : entries) {
        // The action is copied into the handler, as `entries` is gone by the time the user picks
        // something.
        QAction* shown = menu->addAction(QString::fromStdString(entry.text), this,
                                         [this, action = entry.action] { runMenuAction(action); });
        shown->setEnabled(entry.enabled);  // a disabled entry keeps its place
    }
    _menu->setMenu(menu);
    dropMenuBelow(*_menu);
}

// The actions fall into two groups by what the session answers: the first three give a request for
// a form to open, or an error to show, the others a text that is shown as it is.
void EntitySearchScreen::runMenuAction(FormAction action)
{
    if (action == FormAction::add || action == FormAction::createChart || action == FormAction::configEntity) {
        std::map<std::string, std::string> typed;
        // Only a new record uses the typed values. Before the form is there the map stays empty
        // and the record is asked for without them.
        if (_criteria)
            typed = _criteria->values();
        _session.call<Result<FormOpenRequest>>(
            [action, typed = std::move(typed)](Session& core, SearchScreenSession& session) {
                if (action == FormAction::createChart)
                    return session.newChartDefinition(core);
                if (action == FormAction::configEntity)
                    return session.entityConfiguration(localData(core));
                return session.newRecord(core, typed);
            },
            this, [this](Result<FormOpenRequest> open) {
                if (!open)
                    return say(open.error());
                openForm(this, _screens, *open);
            });
        return;
    }
    _session.call<std::string>(
        [action](Session& core, SearchScreenSession& session) {
            switch (action) {
            case FormAction::clearSearch:
                return session.clearResults(core.searchResults());
            case FormAction::clearSearchCriteria:
                return session.clearCriteria();
            case FormAction::showNavigateToButton:
                return session.showNavigateToButton();
            default:
                // Any action without a case of its own, here or in the first group, is handled as
                // adding a favourite; a new FormAction therefore needs its own case.
                return session.addToFavourite(localData(core));
            }
        },
        this, [this, action](std::string text) {
            // The fields are emptied only when the session answers that the criteria were cleared.
            // With any other answer they keep their texts, so the screen does not run ahead of the
            // session.
            if (action == FormAction::clearSearchCriteria && text == kSearchCriteriaCleared && _criteria)
                _criteria->clearTexts();
            say(text);
        });
}

void EntitySearchScreen::say(const std::string& text)
{
    showBottomSheet(_screens.look(), this, QString::fromStdString(text),
                    {.color = QColor::fromRgba(_screens.colorScheme().headerBg)});
}

void EntitySearchScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (_criteria)
        _criteria->fitToWidth(width());
}

// Reads the form on the screen's side, sends the texts to the worker and shows one of three
// outcomes: the result screen, a failure or a plain message. Both buttons come through here; which
// one was clicked is left to the session's run to act on.
void EntitySearchScreen::runSearch(SearchButton button)
{
    if (!_criteria)
        return;  // the form is still being prepared
    // Comes before the check and the reading of the values, so that an edit still open in a field
    // counts in both.
    commitPendingEdit(*this);
    _criteria->validate();  // shows each criterion's check; the session gives the message
    std::map<std::string, std::string> typed = _criteria->values();
    // A guarded pointer, since the sheet may be closed and deleted while the search is still
    // running; it is then null in the callback.
    QPointer<MessageSheet> sheet =
        showCustomModalBottomSheet(_screens.look(), this, tr("Search in Progress..."),
                                   {.color = QColor::fromRgba(_screens.colorScheme().headerBg), .showLoading = true});
    _session.call<SearchRunOutcome>(
        [button, typed = std::move(typed),
         perPage = _criteria->perPageField()->text().toStdString()](Session& core, SearchScreenSession& session) {
            // The page size is set before the run, so that this search already uses it. It is
            // passed as the text typed, without a check on this side.
            session.choosePerPage(perPage);
            return session.run(core, button, typed);
        },
        this,
        [this, sheet](SearchRunOutcome outcome) {
            if (sheet)
                emit sheet->closeRequested();
            // Stored before the result screen is made, because that screen is given `_request`.
            _request.entityDefinition = std::move(outcome.entityDefinition);
            if (outcome.page) {
                // The function refers to the local `outcome`, so it has to be called before this
                // callback returns.
                openScreen(this, [&] { return new SearchResultScreen(_screens, _request, *outcome.page); });
                return;
            }
            // A failure is shown even when it has no message, by its fixed opening words alone; a
            // run that did not fail, found no page and has no message shows nothing.
            const QString message = QString::fromStdString(outcome.message.value_or(""));
            if (outcome.failed)
                showCustomModalBottomSheet(_screens.look(), this,
                                           QString::fromStdString(std::string(kSearchFailed)) + message);
            else if (!message.isEmpty())
                showCustomModalBottomSheet(_screens.look(), 
                    this, message, {.color = QColor::fromRgba(_screens.colorScheme().headerBg)});
        });
}

}  // namespace plexar
