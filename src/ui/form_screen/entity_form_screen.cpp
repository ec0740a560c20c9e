#include "ui/form_screen/entity_form_screen.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/form/form_header_bloc.h"
#include "core/form/form_screen_utils.h"
#include "core/form/user_edits.h"
#include "core/form_model/form_commands.h"
#include "core/form_model/form_screen_rules.h"
#include "core/form_model/form_tab_documents.h"
#include "core/session/session.h"
#include "core/util/identifier_labels.h"
#include "ui/common/argb_color.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/pending_edit.h"
#include "ui/common/pinned_windows.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/snack_bar.h"
#include "ui/common/tab_stops.h"
#include "ui/common/window_device.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/form_screen/form_header_bloc_signals.h"
#include "ui/form_screen/form_menu.h"
#include "ui/form_screen/form_tab_body.h"
#include "ui/form_lines/screen_form_navigator.h"
#include "ui/screen_navigation/window_list_bar_down.h"
#include "ui/shell/loading_views.h"
#include "ui/shell/status_views.h"

namespace plexar {

// What the screen keeps on the core worker: the state machine, the form commands and the
// documents the drawn views name. Touched only by jobs posted to the worker.
struct FormWorkerSide {
    std::shared_ptr<FormHeaderBloc> bloc;
    std::unique_ptr<ScreenFormNavigator> navigator;
    std::unique_ptr<FormCommands> commands;
    ViewDocuments documents;
    std::optional<bool> headerPending;  // fixed at the first drawing of the form
    bool isCloud = false;

    FormCommands& formCommands()
    {
        if (!commands)
            commands = std::make_unique<FormCommands>(*bloc, *navigator, isCloud);
        return *commands;
    }
};

namespace {

constexpr Argb kFailureRed = 0xFFF44336;

// The form's bar is drawn in the window's colours, not a coloured app bar's: its buttons
// are flat and take the window's text colour so they read on it, and the panel the
// pointer raises over one is of the window's colour too, so they read under the pointer.
void drawOnTheBar(QToolButton& button, const QWidget& bar)
{
    button.setAutoRaise(true);
    QPalette colours = button.palette();
    colours.setColor(QPalette::ButtonText, bar.palette().windowText().color());
    colours.setColor(QPalette::Button, bar.palette().window().color());
    button.setPalette(colours);
}

// A button of words on the bar: its words in the bar's text colour, inside an edge that
// shows on the bar (3:1), so that it is seen as a button, not a title.
QToolButton* textButton(const QString& text, const QString& tooltip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tooltip);
    const Argb bar = parent->palette().window().color().rgba();
    button->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; background: transparent; border: 1px solid %2; border-radius: 4px;"
                       " padding: 3px 10px; } QToolButton:pressed { border-width: 2px; }")
            .arg(parent->palette().windowText().color().name(),
                 toQColor(readableShade(bar, kBoundaryGrey, kIconContrast)).name()));
    return button;
}

// The tab that shows the record's child form of that key; none where no tab does.
std::optional<int> tabShowing(const FormScreenView& view, const std::string& child)
{
    for (std::size_t tab = 0; tab < view.tabs.size(); ++tab)
        if (view.tabs[tab].title.path == child || view.tabs[tab].title.name == child)
            return static_cast<int>(tab);
    return std::nullopt;
}

}  // namespace

EntityFormScreen::EntityFormScreen(const ScreenContext& screens, const FormOpenRequest& request, Options options,
                                   QWidget* parent)
    : QWidget(parent), _screens(screens), _request(request), _options(std::move(options)),
      _side(std::make_shared<FormWorkerSide>())
{
    if (!_options.formHeader)
        _options.formHeader = request.pinnedDocument;
    _side->isCloud = _options.isCloud;
    _side->navigator = std::make_unique<ScreenFormNavigator>(screens, this, [this] { pinToDock(); });
    _signals = new FormHeaderBlocSignals(
        screens.worker(),
        [side = _side, request](Session& session) {
            side->bloc = formBlocOf(session, request, side->isCloud);
            return side->bloc;
        },
        this);
    connect(_signals, &FormHeaderBlocSignals::stateChanged, this, &EntityFormScreen::onState);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("formAppBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 4, 4, 4);
    if (!_options.embedded) {
        // A page of its own: the way back to the screen that opened it.
        auto* back = new QToolButton(bar);
        back->setObjectName(QStringLiteral("formBack"));
        back->setIcon(MaterialIcons::icon(QStringLiteral("arrow_back"), palette().windowText().color()));
        back->setAutoRaise(true);
        back->setToolTip(tr("Back"));
        connect(back, &QToolButton::clicked, this, [this] {
            if (ScreenNavigator* navigator = ScreenNavigator::of(this))
                navigator->popWhenAgreed();
        });
        row->addWidget(back);
        _title = new QLabel(QString::fromStdString(request.dialogTitle()), bar);
        _title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
        row->addWidget(_title, 1);
    } else {
        row->addStretch(1);
    }
    _save = textButton(QStringLiteral("Save"), QStringLiteral("Save Data"), bar);
    _expand = textButton(QStringLiteral("Expand All"), QStringLiteral("Expand All"), bar);
    _menu = new FormMenu([this] { return _view.allowEdit; }, [this](FormAction action) { completeFormFunction(action); },
                         bar);
    drawOnTheBar(*_menu, *bar);
    _save->setVisible(false);
    _expand->setVisible(false);
    row->addWidget(_save);
    row->addWidget(_expand);
    row->addWidget(_menu);
    connect(_save, &QToolButton::clicked, this, &EntityFormScreen::saveForm);
    connect(_expand, &QToolButton::clicked, this, &EntityFormScreen::toggleExpandAll);
    layout->addWidget(bar);
    _pages = new QStackedWidget(this);
    layout->addWidget(_pages, 1);
    if (!_options.embedded)
        layout->addWidget(new WindowListBarDown(screens, device(), nullptr, true, this));
    showPage(new plain::ShowCircularProgressIndicator(std::nullopt, this));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now))
            _focusedLast = now;
    });

    const FormHeaderEvent first = firstEventOf(request.firstEvent);
    _signals->add(first);
}

EntityFormScreen::~EntityFormScreen() = default;

QString EntityFormScreen::docTitle() const
{
    return QString::fromStdString(_view.docTitle);
}

QWidget* EntityFormScreen::body() const
{
    return _pages->currentWidget();
}

double EntityFormScreen::deviceWidth() const
{
    return _options.deviceWidth.value_or(windowDevice(this).deviceWidth.value_or(1024));
}

FindViewDocuments EntityFormScreen::documentFinder() const
{
    return [side = _side](DocumentId id) { return side->documents.find(id); };
}

DeviceDetails EntityFormScreen::device() const
{
    return DeviceDetails::forWindow(deviceWidth(), windowDevice(this).deviceHeight.value_or(768));
}

void EntityFormScreen::onWorker(std::function<void(FormWorkerSide&)> job)
{
    _screens.worker().post([side = _side, job = std::move(job)](Session&) { job(*side); });
}

void EntityFormScreen::showPage(QWidget* page)
{
    while (_pages->count() > 0) {
        QWidget* old = _pages->widget(0);
        _pages->removeWidget(old);
        old->deleteLater();
    }
    if (page != _tabs)
        _tabs = nullptr;
    _pages->addWidget(page);
    _pages->setCurrentWidget(page);
}

void EntityFormScreen::onState(const FormHeaderState& state)
{
    using K = FormHeaderStateKind;
    ++_generation;
    _stateKind = state.kind;
    reportOutcome(state);
    keepPlace(state);
    switch (state.kind) {
    case K::initial:
    case K::loading:
        showPage(new plain::ShowCircularProgressIndicator(std::nullopt, this));
        break;
    case K::loaded:
    case K::refreshed:
    case K::entityDefinitionUpdated:
    case K::updated:
    case K::printed:
    case K::exported:
        buildView();
        break;
    case K::error:
    case K::accessDenied:
        // Whatever was on screen belongs to a state that no longer holds.
        _view = {};
        _save->setVisible(false);
        if (state.kind == K::error)
            showPage(new plain::ShowErrorStatus(this));
        else
            showPage(new plain::ShowAccessDeniedStatus(this));
        break;
    default:
        showPage(new plain::ShowUnKnownStatus(this));
        break;
    }
}

void EntityFormScreen::reportOutcome(const FormHeaderState& state)
{
    using K = FormHeaderStateKind;
    const auto closeProgress = [this] {
        if (_progress)
            _progress->deleteLater();
        _progress = nullptr;
    };
    switch (state.kind) {
    case K::updated:
        if (state.outcome && state.outcome->end == SaveEnd::landed && state.formHeader && state.formHeader->formData)
            emit recordSaved(*state.formHeader->formData);
        // The form's message bar has its text already; a snack bar is the screen's own.
        if (state.outcome && state.outcome->channel == FormOutcome::Channel::snackBar)
            customSnackBar(_screens.textStyles(), this, QString::fromStdString(state.outcome->text),
                           toQColor(state.outcome->color));
        break;
    case K::printed:
    case K::exported:
        closeProgress();
        customSnackBar(_screens.textStyles(), this, QString::fromStdString(state.message.value_or("")),
                       toQColor(kSuccessGreen));
        break;
    case K::actionInProgress:
        closeProgress();
        _progress = QorDialog::showProgressPopUp(
            this, QStringLiteral("This message will be removed after the process is completed"));
        break;
    case K::error:
        closeProgress();
        customSnackBar(_screens.textStyles(), this,
                       QStringLiteral("Failed to complete the action. Check the log for details  "),
                       toQColor(kFailureRed));
        break;
    default:
        break;
    }
}

void EntityFormScreen::takePlace()
{
    _placeOfSave = _tabs ? std::optional(FormPlace::of(*_tabs)) : std::nullopt;
}

void EntityFormScreen::keepPlace(const FormHeaderState& state)
{
    using K = FormHeaderStateKind;
    _placeAfterSave.reset();
    _cellToMend.reset();
    switch (state.kind) {
    case K::loading:
        break;  // a save under way
    case K::updated:
        _placeAfterSave = std::exchange(_placeOfSave, std::nullopt);
        _cellToMend = state.outcome ? state.outcome->toMend : std::nullopt;
        break;
    default:
        _placeOfSave.reset();
        break;
    }
}

void EntityFormScreen::buildView()
{
    FormScreenViewRequest request{
        .pinnedFrom = _options.formHeader,
        .currentTitles = _tabTitles,
        .isCloud = _options.isCloud,
        .appInstance = _request.appInstance,
        .menuPath = _request.menuPath,
        .device = device(),
        .refreshed = _stateKind == FormHeaderStateKind::refreshed,
    };
    const std::uint64_t generation = _generation;
    _screens.worker().call<FormScreenView>(
        [side = _side, request](Session& session) mutable {
            const FormHeaderService& service = side->bloc->formHeaderService();
            request.form = service.formHeader;
            request.page = service.page;
            request.openForms = service.openForms;
            if (!side->headerPending && request.form)
                side->headerPending = FormTabDocuments::isHeaderPending(*request.form);
            request.headerPending = side->headerPending.value_or(false);
            return buildFormScreenView(session, request, side->documents);
        },
        this, [this, generation](FormScreenView view) {
            if (generation == _generation)
                showView(std::move(view));
        });
}

void EntityFormScreen::showView(FormScreenView view)
{
    const int currentTab = _tabs ? _tabs->currentIndex() : _tabToShowAgain.value_or(0);
    _tabToShowAgain.reset();
    // The keyboard's place, in the tabs drawn anew: the tab bar, or the first stop of the tab.
    const QWidget* focused = QApplication::focusWidget();
    const bool focusOnTabBar = _tabs && focused == _tabs->tabBar();
    const bool focusInTab = _tabs && !focusOnTabBar && _tabs->isAncestorOf(focused);
    _view = std::move(view);
    _tabTitles.clear();
    for (const auto& tab : _view.tabs)
        _tabTitles.push_back(tab.title);
    if (_title)
        _title->setText(QString::fromStdString(getCapitalWords(_view.docTitle).value_or(_view.docTitle)));
    _save->setVisible(_view.allowEdit);
    _expand->setVisible(deviceWidth() >= FormScreenRules::kExpandButtonFrom);
    _expand->setText(_expanded ? QStringLiteral("Fold All") : QStringLiteral("Expand All"));

    auto* tabs = new QTabWidget(this);
    tabs->setUsesScrollButtons(true);
    tabs->tabBar()->setExpanding(false);
    for (const FormTabView& tab : _view.tabs) {
        QString label = QString::fromStdString(tab.label);
        if (tab.title.formTabType == FormTabType::reference)
            label += QStringLiteral(" •");
        auto* body = new FormTabBody(_screens, tab, documentFinder(), _request.appInstance, _request.menuPath,
                                     device(), tabs);
        connect(body, &FormTabBody::linesChanged, this, &EntityFormScreen::buildView);
        connect(body, &FormTabBody::saveRequested, this, &EntityFormScreen::saveForm);
        connect(body, &FormTabBody::refreshRequested, this, &EntityFormScreen::refreshScreen);
        keepTabView(*body, tab.title.name.value_or(""));
        tabs->addTab(body, label);
    }
    showPage(tabs);
    _tabs = tabs;
    const auto failed = std::find_if(_view.tabs.begin(), _view.tabs.end(),
                                     [](const FormTabView& tab) { return tab.loadFailed; });
    std::optional<FormPlace> kept = std::exchange(_placeAfterSave, std::nullopt);
    const std::optional<LinePlace> toMend = std::exchange(_cellToMend, std::nullopt);
    if (failed != _view.tabs.end()) {
        _tabs->setCurrentIndex(0);
        showFailure(_screens.look(), this, failed->text);
    } else if (kept) {
        // A save leaves the user where they were, or takes them to the cell of the line refused.
        if (const std::optional<int> tab = toMend ? tabShowing(_view, toMend->tab) : std::nullopt)
            kept = kept->onCell(*tab, {static_cast<int>(toMend->row), QString::fromStdString(toMend->field)});
        kept->showOn(*_tabs);
    } else {
        _tabs->setCurrentIndex(std::min(currentTab, _tabs->count() - 1));
        if (focusOnTabBar)
            _tabs->tabBar()->setFocus(Qt::OtherFocusReason);
        else if (QWidget* first = focusInTab && _tabs->currentWidget() ? firstTabStopIn(*_tabs->currentWidget()) : nullptr)
            first->setFocus(Qt::TabFocusReason);
    }
    if (_view.recordIsNew)
        connect(_tabs, &QTabWidget::currentChanged, this, &EntityFormScreen::drawLinesAnew);
}

void EntityFormScreen::drawLinesAnew(int tabIndex)
{
    // What was typed into the record since its lines were drawn (its company, say) is in
    // the lines the tab shows.
    if (tabIndex < 0 || static_cast<std::size_t>(tabIndex) >= _view.tabs.size() ||
        _view.tabs[static_cast<std::size_t>(tabIndex)].body != TabBodyKind::multipleEntity)
        return;
    commitPendingEdit(*this);
    buildView();
}

void EntityFormScreen::keepTabView(FormTabBody& body, const std::string& tabName)
{
    if (const auto chosen = _tabViews.find(tabName); chosen != _tabViews.end())
        body.showView(chosen->second);
    connect(&body, &FormTabBody::viewChosen, this,
            [this, tabName](FormDisplayType type) { _tabViews[tabName] = type; });
}

void EntityFormScreen::saveForm()
{
    takePlace();
    commitPendingEdit(*this);  // the field typed last is part of what is saved
    onWorker([](FormWorkerSide& side) { side.formCommands().saveForm(); });
}

void EntityFormScreen::askBeforeClosing(std::function<void(bool mayClose)> answer)
{
    if (_asking) {  // the question already asked decides; meanwhile the record stays
        answer(false);
        return;
    }
    _asking = true;
    // Where the user was typing, though the road that closes the record (a click into the
    // list beside it) may have taken the focus since.
    QPointer<QWidget> typing = _focusedLast;
    commitPendingEdit(*this);
    _screens.worker().call<bool>(
        [side = _side](Session&) {
            const FormHeaderPtr& record = side->bloc ? side->bloc->formHeaderService().formHeader : nullptr;
            return record && holdsUnsavedWork(*record);
        },
        this,
        [this, typing, answer = std::move(answer)](bool changed) {
            const bool mayClose =
                !changed || QorDialog::confirmAction(this, tr("Unsaved Changes"),
                                                     tr("The changes you made to this record are not saved. "
                                                        "Discard them?"),
                                                     tr("Discard"), tr("Keep Editing"),
                                                     QorDialog::YesChoice::discardsWork) == UserAction::Yes;
            _asking = false;
            if (!mayClose && typing)
                typing->setFocus(Qt::OtherFocusReason);  // back to where the user was typing
            answer(mayClose);
        });
}

void EntityFormScreen::completeFormFunction(FormAction action)
{
    // Each entry acts on the record as the form shows it, the field typed last included:
    // a copy copies it, "Create New" leaves it behind in the record it was typed into.
    // Handed on later, when the new record's form replaces the field, it would land in
    // the new record. An entry that saves leaves the user where they were.
    takePlace();
    commitPendingEdit(*this);
    onWorker([action](FormWorkerSide& side) { side.formCommands().completeFormFunction(action); });
}

void EntityFormScreen::refreshScreen()
{
    _signals->add(FormHeaderEvent::refresh);
}

void EntityFormScreen::toggleExpandAll()
{
    _expanded = !_expanded;
    if (_tabs)
        _tabToShowAgain = _tabs->currentIndex();
    onWorker([expanded = _expanded](FormWorkerSide& side) { side.bloc->formHeaderService().expandAll(expanded); });
    _signals->add(FormHeaderEvent::fetch);
}

void EntityFormScreen::pinToDock()
{
    const FormHeaderSnapshot& document = _options.formHeader;
    if (!document)
        return;
    // The pinned document keeps the tabs it is shown with now, and a reopened form shows them.
    auto withTitles = std::make_shared<FormHeader>(*document);
    withTitles->formTabTitles = _tabTitles;
    _options.formHeader = std::move(withTitles);
    PinnedWindows& pinned = _screens.pinnedWindows();
    const std::string key = FormScreenRules::pinKey(pinned.forms().count(), *document);
    pinned.pin(key, PinnedForm{.entityPath = document->entityPath,
                               .formData = document->formData,
                               .entityDefinition = _request.entityDefinition,
                               .menuPath = _request.menuPath,
                               .appInstance = _request.appInstance,
                               .document = _options.formHeader});
}

}  // namespace plexar
