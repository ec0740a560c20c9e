/*
 * Builds the search form in two steps: the constructor lays out the frame and asks the worker for
 * the sections, menu entries and page size, and the reply fills the form and the menu. From then
 * on a button or menu entry copies what it needs into a worker call on the shared session, and the
 * reply callback opens a screen or shows a message. Worker functions capture the session as a
 * shared pointer and not the screen, so a call under way keeps the session alive without touching
 * widgets. _fields and _fieldBoxes point to widgets the form owns, so they hold good because the
 * form is filled once and not rebuilt.
 */
#include "ui/search/entity_search_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "core/search/search_layout.h"
#include "core/state/global_states.h"
#include "ui/common/app_bar.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/message_sheet.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/selected_color_scheme.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/navigation/flow_layout.h"
#include "ui/search/open_form.h"
#include "ui/search/search_result_screen.h"

namespace plexar {
namespace {

// Width of a field's box, not of its text field: labelled() keeps 16 at the right, which leaves
// 434 for the edit.
constexpr int kWideFieldWidth = 450;

// Everything the form needs at first, gathered in one worker call so that fields, menu and page
// size arrive together.
struct PreparedForm {
    std::vector<SearchSectionView> sections;
    std::vector<SearchMenuEntry> menu;
    std::int64_t perPage = 0;
};

// Falls back from the entity's name to its path and then to an empty title. A name that is set but
// empty still wins over the path. The definition is dereferenced unchecked, so it must not be
// null.
QString screenTitle(const SearchScreenRequest& request)
{
    const EntityDefinition& definition = *request.entityDefinition;
    return QString::fromStdString(definition.entityName.value_or(definition.entityPath.value_or("")));
}

QWidget* labelled(const QString& label, QLineEdit* edit)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 16, 8);
    layout->addWidget(new QLabel(label));
    layout->addWidget(edit);
    return box;
}

QPushButton* searchBarButton(const QString& text, const QString& icon)
{
    const QColor textColor = QColor::fromRgba(selectedColorScheme().headerText);
    auto* button = new QPushButton(MaterialIcons::icon(icon, textColor), text);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setLayoutDirection(Qt::RightToLeft);  // the icon follows the text
    // name() yields #rrggbb, so the text drops any alpha the scheme's colour has, while the icon
    // gets the full colour.
    button->setStyleSheet(QStringLiteral("color: %1;").arg(textColor.name()));
    return button;
}

}  // namespace

// The session is built from _request, because the parameter has been moved from by then. That
// relies on _request being declared before _session in the class. A null menu path becomes an
// empty optional, else the path is copied.
EntitySearchScreen::EntitySearchScreen(CoreWorker& worker, SearchScreenRequest request, QWidget* parent)
    : QWidget(parent),
      _worker(worker),
      _request(std::move(request)),
      _session(std::make_shared<SearchScreenSession>(
          _request.entityDefinition, _request.menuPath ? std::optional<MenuPath>(*_request.menuPath) : std::nullopt,
          _request.appInstance, _request.isCloud)),
      _form(new QVBoxLayout),
      _perPage(new QLineEdit),
      _search(searchBarButton(tr("Search"), QStringLiteral("search"))),
      _view(searchBarButton(tr("View"), QStringLiteral("search_off"))),
      _menu(new QToolButton)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* appBar = new AppBar(screenTitle(_request));
    _menu->setObjectName(QStringLiteral("searchMenu"));
    _menu->setIcon(MaterialIcons::icon(QStringLiteral("more_vert"), QColor::fromRgba(selectedColorScheme().headerText)));
    _menu->setAutoRaise(true);
    _menu->setPopupMode(QToolButton::InstantPopup);
    appBar->addAction(_menu);
    layout->addWidget(appBar);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* formHost = new QWidget;
    auto* formLayout = new QVBoxLayout(formHost);
    // _form is nested above the stretch, so rows that showForm() appends later still stay at the
    // top.
    formLayout->addLayout(_form);
    formLayout->addStretch(1);
    scroll->setWidget(formHost);
    layout->addWidget(scroll, 1);

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("searchButtonBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // The id selector limits the background to the bar itself; a bare declaration would be
    // inherited by the two buttons too.
    bar->setStyleSheet(QStringLiteral("#searchButtonBar { background: %1; }")
                           .arg(QColor::fromRgba(selectedColorScheme().headerBg).name()));
    auto* buttons = new QHBoxLayout(bar);
    buttons->addWidget(_search, 1);
    buttons->addWidget(_view, 1);
    layout->addWidget(bar);
    connect(_search, &QPushButton::clicked, this, [this] { runSearch(SearchButton::search); });
    connect(_view, &QPushButton::clicked, this, [this] { runSearch(SearchButton::view); });

    _perPage->setObjectName(QStringLiteral("PerPage"));
    _worker.call<PreparedForm>(
        [session = _session] {
            // A statement of its own, so prepare() has finished before menuEntries() is asked.
            auto sections = session->prepare();
            return PreparedForm{std::move(sections), session->menuEntries(), GlobalStates::getPerPage()};
        },
        this, [this](PreparedForm prepared) {
            _perPage->setText(QString::number(prepared.perPage));
            showForm(prepared.sections);
            fillMenu(prepared.menu);
        });
}

// Knows only the entity's own fields, not the page size, and returns null for every name until the
// form has been filled.
QLineEdit* EntitySearchScreen::field(const std::string& name) const
{
    const auto found = _fields.find(name);
    return found == _fields.end() ? nullptr : found->second;
}

// Appends to _form without clearing it and runs once, from the constructor's reply. A second run
// would leave the first boxes in _fieldBoxes and move the single _perPage edit out of its old box.
void EntitySearchScreen::showForm(const std::vector<SearchSectionView>& sections)
{
    // Without sections the hint takes their place, but the page size below is still added, so a
    // blank search can be run.
    if (sections.empty()) {
        auto* none = new QLabel(
            tr("No fields found for %1. Read the user guide to understand how new menu paths are defined; else, "
               "contact your admin.\n\nYou can try a blank search by clicking on the below search button.")
                .arg(screenTitle(_request)));
        none->setWordWrap(true);
        _form->addWidget(none);
    }
    for (std::size_t index = 0; index < sections.size(); ++index) {
        auto* header = new QToolButton;
        header->setText(QString::fromStdString(sections[index].title));
        header->setCheckable(true);
        header->setChecked(index == 0);  // only the first section starts expanded
        header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        header->setArrowType(index == 0 ? Qt::DownArrow : Qt::RightArrow);
        header->setAutoRaise(true);
        auto* body = new QWidget;
        auto* flow = new FlowLayout(body);
        for (const SearchFieldView& view : sections[index].fields) {
            auto* edit = new QLineEdit;
            edit->setObjectName(QString::fromStdString(view.name));
            // Names are the keys of a search: if two fields share one, the later edit replaces the
            // earlier here and is the one that is read.
            _fields[view.name] = edit;
            // The star is only a mark. runSearch() passes on empty values of required fields like
            // any others.
            auto* box = labelled(QString::fromStdString(view.label) + (view.required ? QStringLiteral(" *") : QString()),
                                 edit);
            _fieldBoxes.push_back(box);
            flow->addWidget(box);
        }
        // Set by hand because the header was checked before the connection below existed, so its
        // signal did not reach the body.
        body->setVisible(index == 0);
        connect(header, &QToolButton::toggled, body, [header, body](bool open) {
            body->setVisible(open);
            header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        });
        _form->addWidget(header);
        _form->addWidget(body);
    }
    auto* perPageBox = labelled(tr("Per Page"), _perPage);
    _fieldBoxes.push_back(perPageBox);
    _form->addWidget(perPageBox);
    // The boxes are new and a resize may not follow, so they get their width now.
    fitFieldBoxes();
}

void EntitySearchScreen::fillMenu(const std::vector<SearchMenuEntry>& entries)
{
    // The button does not take ownership in setMenu(), so the menu is made its child to be deleted
    // with it.
    auto* menu = new QMenu(_menu);
    for (const SearchMenuEntry& entry : entries)
        menu->addAction(QString::fromStdString(entry.text), this,
                        [this, action = entry.action] { runMenuAction(action); });
    _menu->setMenu(menu);
}

// Adding a record is handled apart because its reply is a form to open or an error; the other
// actions reply with a text to show.
void EntitySearchScreen::runMenuAction(FormAction action)
{
    if (action == FormAction::add) {
        _worker.call<Result<FormOpenRequest>>([session = _session] { return session->newRecord(); }, this,
                                              [this](Result<FormOpenRequest> open) {
                                                  if (!open)
                                                      return say(open.error());
                                                  openForm(this, _worker, *open);
                                              });
        return;
    }
    _worker.call<std::string>(
        [session = _session, action] {
            if (action == FormAction::clearSearch)
                return session->clearResults();
            if (action == FormAction::clearSearchCriteria)
                return session->clearCriteria();
            // Reached by any action not named above, so a new kind of menu entry needs its own
            // branch before this line.
            return session->addToFavourite();
        },
        this, [this, action](std::string text) {
            // The edits are emptied only when the reply is exactly the success text, so after any
            // other reply the typed criteria stay. The page size is not in _fields and is kept.
            if (action == FormAction::clearSearchCriteria && text == kSearchCriteriaCleared)
                for (const auto& [name, edit] : _fields)
                    edit->clear();
            say(text);
        });
}

void EntitySearchScreen::say(const std::string& text)
{
    showBottomSheet(this, QString::fromStdString(text), {.color = QColor::fromRgba(selectedColorScheme().headerBg)});
}

void EntitySearchScreen::fitFieldBoxes()
{
    // A screen 400 wide, which counts as narrow, gives boxes of 368. The lower bound of 0 matters
    // below a width of 32, where the difference is negative and not a valid widget size.
    const int width = searchFormIsWide(this->width()) ? kWideFieldWidth : std::max(0, this->width() - 32);
    for (QWidget* box : _fieldBoxes)
        box->setFixedWidth(width);
}

void EntitySearchScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitFieldBoxes();
}

// Copies the typed texts before the call, since the worker function must not read widgets. Called
// before the form is filled, it searches with no fields at all.
void EntitySearchScreen::runSearch(SearchButton button)
{
    std::map<std::string, std::string> typed;
    for (const auto& [name, edit] : _fields)
        typed[name] = edit->text().toStdString();
    QPointer<MessageSheet> sheet =
        showCustomModalBottomSheet(this, tr("Search in Progress..."),
                                   {.color = QColor::fromRgba(selectedColorScheme().headerBg), .showLoading = true});
    _worker.call<SearchRunOutcome>(
        [session = _session, button, typed = std::move(typed), perPage = _perPage->text().toStdString()] {
            // Stored before the run, as the text typed. The setting is global, so it outlasts this
            // search and this screen.
            GlobalStates::settings.perPageController = perPage;
            return session->run(button, typed);
        },
        this, [this, sheet](SearchRunOutcome outcome) {
            // The guarded pointer is null if the sheet was destroyed before the reply came.
            if (sheet)
                emit sheet->closeRequested();
            if (outcome.page) {
                // Captures the outcome by reference, so the builder is valid only while this
                // callback runs.
                const auto build = [&] { return new SearchResultScreen(_worker, _request, *outcome.page); };
                if (auto* navigator = ScreenNavigator::of(this))
                    navigator->push(build);
                else  // the search screen shown in a dialog
                    QorDialog::showSearchScreen(this, build());
                return;
            }
            // A failure is shown even without a message, with the fixed prefix alone. An outcome
            // with no page, no failure and no message just closes the progress sheet.
            const QString message = QString::fromStdString(outcome.message.value_or(""));
            if (outcome.failed)
                showCustomModalBottomSheet(this, QString::fromStdString(std::string(kSearchFailed)) + message);
            else if (!message.isEmpty())
                showCustomModalBottomSheet(
                    this, message, {.color = QColor::fromRgba(selectedColorScheme().headerBg)});
        });
}

}  // namespace plexar
