/*
 * Lists the applications with their actions and keeps the list in step with what the core worker
 * reads. Loading goes from reload, which gathers a Catalogue on the worker, to show, which
 * rebuilds the rows, the tiles and the login button from it. A row's button calls runAction, which
 * confirms, runs the job on the worker under the tips dialog and then reloads. The rows refer to
 * _applications by index, so the two are replaced together in show.
 */
#include "ui/install/application_list_screen.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/admin/qorvane_application_service.h"
#include "core/session/app_instances.h"
#include "core/session/local_data.h"
#include "core/session/session.h"
#include "core/store/db_connection.h"
#include "core/util/argb.h"
#include "core/util/string_extension.h"
#include "core/util/text_basics.h"
#include "ui/common/app_bar.h"
#include "ui/common/argb_color.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/drawer_button.h"
#include "ui/common/material_icons.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/shell_colors.h"
#include "ui/common/snack_bar.h"
#include "ui/common/window_device.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/install/configuration_tips.h"
#include "ui/screen_navigation/menu_tap_action.h"
#include "ui/screen_navigation/shell_navigation.h"

namespace plexar {

namespace {

constexpr QRgb kBlueGrey = 0xFF607D8B;
constexpr QRgb kFaintBlack = 0x61000000;  // black at 38 %

// Both the caption of the button and the action it hands to runAction, which does nothing for it.
const QString kViewOnly = QStringLiteral("ViewOnly");

// The local configuration comes with the program: it is only viewed.
bool isBuiltIn(const QorvaneApplication& application)
{
    // The case of the code does not matter; an application without a code is not built in.
    return toLowerText(application.code.value_or("")) == "local";
}

bool isInstalled(const QorvaneApplication& application)
{
    // Just the value 1 means installed; a missing value counts as not installed.
    return application.isInstalled.value_or(0) == 1;
}

// An application of a back-end is installed: its instances are made from the drawer.
bool anyInstalled(const std::vector<QorvaneApplication>& applications)
{
    // The built-in configuration is left out: a catalogue where it alone is installed does not
    // lead to the login.
    return std::ranges::any_of(applications, [](const QorvaneApplication& application) {
        return isInstalled(application) && !isBuiltIn(application);
    });
}

// Runs on the core worker: installs or uninstalls, then reloads what login offers. The
// outcome is the notices of the action, or what made it fail.
std::optional<std::string> installOrUninstall(Session& session, std::int64_t applicationId, bool install,
                                              HomeScreenService::ProgressReport progress)
{
    const Result<std::string> done =
        install ? QorvaneApplicationService::installApplication(session.services(), session.prefs(), applicationId, std::move(progress))
                : QorvaneApplicationService::uninstallApplication(session.services(), session.prefs(), applicationId);
    // This runs after a failed action too, so that the login offers what is really there
    // afterwards. The action's own error is returned ahead of an error of this reload.
    const auto offered = setAppAndInstances(session.logins(), localData(session), *session.services().log, true);
    if (!done)
        return done.error();
    // The action succeeded but the reload did not: its error takes the place of the notices.
    if (!offered)
        return offered.error();
    return *done;
}

// "Do you really want to install <name>?", the name kept on one line: a dialog's line
// breaks neither at its blanks nor after a "/" ("SAP S/4HANA Cloud").
QString confirmationQuestion(const QString& action, const QString& applicationName)
{
    // "Sales A/B" becomes "Sales", a no-break space, "A/", a word joiner and "B", which the dialog
    // can move to a new line just as a whole.
    QString unbroken = applicationName;
    unbroken.replace(QLatin1Char(' '), QChar(0x00A0));                  // no-break space
    unbroken.replace(QLatin1Char('/'), QStringLiteral("/\u2060"));     // word joiner after the slash
    // Both values go into one arg call, so a "%1" or "%2" inside an application's name is not
    // taken for a placeholder.
    return QStringLiteral("Do you really want to %1 %2?").arg(action.toLower(), unbroken);
}

}  // namespace

// The screen starts without rows: reload at the end only queues the read, and show fills _rows
// when the reply arrives. _rows and _home are made without a parent and get one when they join the
// layouts below.
ApplicationListScreen::ApplicationListScreen(const ScreenContext& screens, QWidget* parent)
    : QWidget(parent), _screens(screens), _rows(new QVBoxLayout), _home(new QPushButton(tr("Instance Login")))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new AppBar(_screens.look(), tr("Applications"));
    bar->addLeading(drawerButton(_screens));
    bar->setBackAction([this] { back(); });
    auto* search = new QToolButton;
    search->setObjectName(QStringLiteral("searchApplications"));
    search->setIcon(
        MaterialIcons::icon(QStringLiteral("search"), QColor::fromRgba(_screens.colorScheme().headerText), 24));
    search->setAutoRaise(true);
    // The width is taken at the click, so a window resized since the screen was built is measured
    // as it is now.
    connect(search, &QToolButton::clicked, this, [this] {
        menuOnTapAction(_screens, {this, windowDevice(this).deviceWidth.value_or(0)},
                        {.uriPath = std::string(QorvaneApplication::kTableName), .entityType = EntityType::local});
    });
    bar->addAction(search);
    layout->addWidget(bar);

    auto* body = new QWidget;
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 16, 24, 24);
    bodyLayout->setSpacing(12);
    auto* intro = new QLabel(tr("Install the application of your back-end to load its menus and forms."));
    intro->setWordWrap(true);
    const QColor caption = toQColor(shellColors(_screens.colorScheme()).pageCaption);
    intro->setStyleSheet(QStringLiteral("color: %1;").arg(caption.name()));
    auto* top = new QHBoxLayout;
    top->addWidget(intro, 1);
    _home->setObjectName(QStringLiteral("instanceLogin"));
    // The icon takes the theme's colour for words on its buttons, as the words do.
    _home->setIcon(MaterialIcons::icon(QStringLiteral("login"), palette().color(QPalette::ButtonText), 20));
    // Hidden until show learns from the catalogue that there is something to log in to.
    _home->hide();
    connect(_home, &QPushButton::clicked, this, &ApplicationListScreen::openHomePage);
    top->addWidget(_home);
    bodyLayout->addLayout(top);
    _rows->setSpacing(10);
    bodyLayout->addLayout(_rows);
    bodyLayout->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);

    reload();
}

// The code must match exactly, case included. The result is null before the first catalogue is
// shown, and the pointer is good until the next show, which rebuilds the buttons.
QPushButton* ApplicationListScreen::actionButton(const QString& code) const
{
    for (const auto& [buttonCode, button] : _buttons)
        if (buttonCode == code)
            return button;
    return nullptr;
}

// Compares with the translated text on the tile; null while no tiles are shown. The pointer lasts
// until the next show.
QPushButton* ApplicationListScreen::tile(const QString& text) const
{
    for (QPushButton* tile : _tiles)
        if (tile->text() == text)
            return tile;
    return nullptr;
}

// Goes by the catalogue shown last. Before the first one arrives _leadsToLogin is false, so the
// user gets the message.
void ApplicationListScreen::back()
{
    if (_leadsToLogin)
        openHomePage();
    else
        QorDialog::showDialogMessage(this, tr(kNoInstanceText), nullptr, tr(kNoInstanceTitle));
}

void ApplicationListScreen::openHomePage()
{
    // Outside a navigator there is nowhere to push the page, and the call does nothing.
    if (ScreenNavigator* navigator = ScreenNavigator::of(this))
        navigator->push([this] { return _screens.launchers().homePage(_screens); });
}

// The outcome goes on a line of its own: "3 menus loaded" gives "Action is complete ", a line
// break and "3 menus loaded". Without an outcome the first line stands alone.
QString ApplicationListScreen::completionText(const std::optional<std::string>& outcome)
{
    QString text = QStringLiteral("Action is complete ");
    if (outcome && StringExtension::isNotNull(*outcome))
        text += QLatin1Char('\n') + QString::fromStdString(*outcome);
    return text;
}

// Returns before anything is read. The worker's part touches just the session and hands back a
// Catalogue by value, so the widgets are changed in show alone, on the screen's side.
void ApplicationListScreen::reload()
{
    _screens.worker().call<Catalogue>(
        [](Session& session) {
            // Reads the catalogue along with the instances.
            if (const auto offered =
                    setAppAndInstances(session.logins(), localData(session), *session.services().log, true);
                !offered)
                return Catalogue{.failure = offered.error()};
            const auto& logins = session.logins();
            auto applications = logins.allAplications().value_or(std::vector<QorvaneApplication>{});
            const bool offered = logins.loadedAppInstanceList() && !logins.loadedAppInstanceList()->empty();
            // Either is enough: with no instance yet but one installed application of a back-end,
            // the login is still offered, since its page tells what to make next.
            const bool leadsToLogin = offered || anyInstalled(applications);
            return Catalogue{std::move(applications), leadsToLogin};
        },
        this, [this](Catalogue catalogue) { show(std::move(catalogue)); });
}

// A failure is shown first, but the screen is rebuilt all the same: the old rows go and the empty
// catalogue takes their place.
void ApplicationListScreen::show(Catalogue catalogue)
{
    if (catalogue.failure)
        showFailure(_screens.look(), this, *catalogue.failure);
    // _buttons and _tiles hold plain pointers to the widgets in this layout, so they are emptied
    // along with it; otherwise actionButton and tile could return widgets that are gone.
    clearLayout(*_rows);
    _buttons.clear();
    _tiles.clear();
    _applications = std::move(catalogue.applications);
    _leadsToLogin = catalogue.leadsToLogin;
    _home->setVisible(catalogue.leadsToLogin);
    // all_of is true for an empty list, which gives three cases: no applications show the label
    // and the tiles; a list with one codeless application shows the label alone; a list where each
    // has a code shows the rows and the tiles.
    const bool everyRowHasCode = std::ranges::all_of(
        _applications, [](const QorvaneApplication& application) { return application.code.has_value(); });
    if (_applications.empty() || !everyRowHasCode) {
        auto* none = new QLabel(tr(kNoApplications));
        none->setAlignment(Qt::AlignCenter);
        none->setContentsMargins(32, 32, 32, 32);
        _rows->addWidget(none);
    }
    if (everyRowHasCode) {
        for (std::size_t row = 0; row < _applications.size(); ++row)
            _rows->addWidget(applicationRow(row));
        addTiles();
    }
    // Comes after a failed read as well, once the rows and tiles of this catalogue are in place.
    emit applicationsShown();
}

// Appends to the same layout as the rows, so it has to run after them to stand below. show calls
// it afresh for a new catalogue, having cleared the old tiles.
void ApplicationListScreen::addTiles()
{
    const std::pair<QString, std::function<void()>> tiles[] = {
        {tr("Reinitialize Application"), [this] { reinitializeDatabase(); }},
        {tr("App Actions"),
         [this] {
             if (ScreenNavigator* navigator = ScreenNavigator::of(this))
                 navigator->push([this] { return _screens.launchers().localScreen(_screens, LocalScreen::appActions); });
         }},
        {tr("How to create custom application"), [this] { navigateToUserGuide(_screens, this); }},
    };
    for (const auto& [text, action] : tiles) {
        auto* tile = new QPushButton(text);
        tile->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: none;"
                                           " border-radius: 4px; padding: 10px; }")
                                .arg(QColor::fromRgba(_screens.colorScheme().button).name()));
        tile->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // connect keeps its own copy of the action, so the local array may go when the function
        // ends.
        connect(tile, &QPushButton::clicked, this, action);
        _rows->addWidget(tile);
        _tiles.append(tile);
    }
}

void ApplicationListScreen::reinitializeDatabase()
{
    _screens.worker().call<Result<>>(
        [](Session& session) { return session.services().database->reInitializeDb(); }, this,
        [this](Result<> done) {
            // The list is read again just after a success; a failure leaves the rows as they are
            // and tells why in a red sheet.
            if (done)
                reload();
            else
                showBottomSheet(_screens.look(), this, QString::fromStdString(done.error()),
                                {.color = QColor::fromRgba(kRedAccent)});
        });
}

// `row` must be a valid index into _applications; it is not checked here. The caller puts the
// returned card into the layout, which gives it a parent.
QWidget* ApplicationListScreen::applicationRow(std::size_t row)
{
    const QorvaneApplication& application = _applications[row];
    const ShellColors colors = shellColors(_screens.colorScheme());
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("applicationCard"));
    // The selector by object name keeps the border and background to the card itself; a plain rule
    // would pass to the labels inside it.
    card->setStyleSheet(QStringLiteral("#applicationCard { background: %1; border: 1px solid #e0e0e0;"
                                       " border-radius: 8px; }")
                            .arg(toQColor(colors.card).name()));
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(16);
    auto* icon = new QLabel;
    icon->setPixmap(MaterialIcons::icon(QString::fromStdString(application.icon.value_or("apps")),
                                        toQColor(colors.cardIcon), 36)
                        .pixmap(36, 36));
    layout->addWidget(icon);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new QLabel(QString::fromStdString(application.name.value_or("")));
    name->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 600; color: #212121; border: none;"));
    auto* description = new QLabel(QString::fromStdString(application.description.value_or("")));
    description->setWordWrap(true);
    description->setStyleSheet(QStringLiteral("color: #616161; border: none; padding-bottom: 2px;"));
    texts->addWidget(name);
    texts->addWidget(description);
    layout->addLayout(texts, 1);

    // Built-in is tested first, so the local configuration is view only even when it is marked as
    // installed.
    const QString action = isBuiltIn(application)     ? kViewOnly
                           : isInstalled(application) ? QStringLiteral("Uninstall")
                                                      : QStringLiteral("Install");
    const QRgb color = action == kViewOnly ? kFaintBlack : action == QStringLiteral("Install") ? kGreen : kRedAccent;
    if (!isBuiltIn(application)) {
        auto* state = new QLabel(isInstalled(application) ? tr("Installed") : tr("Not installed"));
        state->setStyleSheet(isInstalled(application) ? QStringLiteral("color: #2e7d32; border: none;")
                                                      : QStringLiteral("color: #757575; border: none;"));
        layout->addWidget(state);
    }
    auto* button = new QPushButton(action);
    button->setFixedWidth(120);
    // name() writes a colour without its alpha: the view-only colour, black at 38 %, would come
    // out as "#000000". It is therefore drawn over the card's colour first.
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: none;"
                                         " border-radius: 6px; padding: 6px 14px; }")
                              .arg(toQColor(fillUnderWhiteText(drawnOver(color, colors.card))).name()));
    // The index is captured, not the application: the reference above would dangle once show
    // replaces _applications, while runAction checks the index again.
    connect(button, &QPushButton::clicked, this, [this, row, action] { runAction(row, action); });
    layout->addWidget(button);
    _buttons.append({QString::fromStdString(application.code.value_or("")), button});
    return card;
}

void ApplicationListScreen::runAction(std::size_t row, const QString& action)
{
    // This method is public and takes any index, so one past the end is ignored, as is the
    // view-only action.
    if (row >= _applications.size() || action == kViewOnly)
        return;
    // A copy, because show replaces _applications whenever a reload ends, and the name and id are
    // needed after the confirmation.
    const QorvaneApplication application = _applications[row];
    const QString name = QString::fromStdString(application.name.value_or(""));
    // Any answer other than Yes cancels. A cancelled uninstall stays on this screen, while a
    // cancelled install goes on to the home page.
    if (QorDialog::confirmAction(this, tr("Confirm Action"), confirmationQuestion(action, name)) != UserAction::Yes) {
        customSnackBar(_screens.textStyles(), this, action + QStringLiteral(" action is cancelled"),
                       QColor::fromRgba(kBlueGrey));
        if (action == QStringLiteral("Install"))
            openHomePage();
        return;
    }
    // The tips delete themselves when closed, which can happen before the worker replies; the
    // QPointer then turns null and the close below is skipped.
    QPointer<QDialog> tips = showConfigurationTips(this, _screens.colorScheme());
    // The job gets copies of the id, the choice and the progress report, and nothing of the screen
    // itself. A missing id is passed as 0.
    _screens.worker().call<std::optional<std::string>>(
        [id = application.id.value_or(0), install = action == QStringLiteral("Install"),
         progress = configurationProgressOf(tips)](Session& session) {
            return installOrUninstall(session, id, install, progress);
        },
        this,
        [this, tips, action](std::optional<std::string> outcome) {
            if (tips)
                tips->close();
            // Notices and errors arrive as the same kind of text, since installOrUninstall returns
            // either of them in one optional.
            const QString completion = completionText(outcome);
            showBottomSheet(_screens.look(), this, completion, BottomSheetOptions{.color = QColor::fromRgba(kGreen)});
            // The reload is only queued here, so actionFinished goes out before the new rows are
            // in place; applicationsShown tells of those.
            reload();
            if (action == QStringLiteral("Install"))
                openHomePage();
            emit actionFinished(completion);
        });
}

}  // namespace plexar
