/*
 * Builds the side drawer and carries out the taps on its entries. The constructor makes one tile
 * for each element of entries(), and each tile calls open(), which chooses by the entry's key: the
 * home callback, a local search, the user guide, the about box or, for the remaining keys, a
 * screen pushed on the navigator. A local search first asks the core worker for its menu path and
 * opens when the answer is back, by which time the drawer itself may be gone.
 */
#include "ui/navigation/primary_drawer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/form/form_screen_utils.h"
#include "core/navigation/navigation_layout.h"
#include "core/session/session.h"
#include "core/session/local_menu_paths.h"
#include "ui/common/argb_color.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_application.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/screen_settings.h"
#include "ui/common/selected_color_scheme.h"
#include "ui/common/shell_colors.h"
#include "ui/common/widgets/filled_box.h"
#include "ui/common/widgets/screen_metrics.h"
#include "ui/navigation/navigation_list_tile.h"
#include "ui/navigation/shell_navigation.h"
#include "ui/shell/status_views.h"
#include "ui/shell/style_variant_icon.h"

namespace plexar {

// The list is a function-local static, built on the first call and kept until the program ends.
// The tiles rely on this: their tap handlers hold references to its elements, so it must not
// become a list returned by value or changed later.
const std::vector<DrawerEntry>& PrimaryDrawer::entries()
{
    // The key decides what a tap does. A new entry whose key has no branch in open() goes to
    // drawerScreen() with that key and title, so that launcher has to know it.
    static const std::vector<DrawerEntry> all = {
        {"Home Screen", "home", "home_page"},
        {"Application Instance", "link", "app_instance"},
        {"Navigation Menus", "menu_open", "menu_path"},
        {"All Dashboards", "dashboard_customize", "dashboard_list"},
        {"Favourites", "favorite_rounded", "user_favourite"},
        {"My Charts", "bubble_chart", "chart_definition"},
        {"Reports", "scatter_plot_outlined", "report_screen"},
        {"Tabs", "tab_rounded", "tab_header"},
        {"Saved Queries", "saved_search", "saved_search_result"},
        {"Applications", "apps", "qorvane_application"},
        {"App Defaults", "featured_play_list", "app_default"},
        {"Configuration", "build", "customization_list"},
        {"Settings", "settings", "app_config"},
        {"Documentation", "book_outlined", "documentation"},
        {"About Qorvane Plexar", "info", "about_qorvane"},
    };
    return all;
}

// The version goes on a line of its own after the description, and the web address on the next,
// closed by a full stop.
QString PrimaryDrawer::aboutText(const QString& version, const QString& webAddress)
{
    return QStringLiteral(
               "Plexar is a mobile/desktop application for creating, viewing, and updating various "
               "business-related documents and transactions in a single user interface. The default "
               "configuration of Plexar supports different business systems such as Oracle Cloud Applications, "
               "SAP HANA S/4, Oracle E-Business Suite R12, Microsoft Dynamics 365 Business Central, Microsoft "
               "Dynamics 365 for Finance and Operations, ServiceNow, etc. You can also use the Plexar with any "
               "other ERP, PLM, Quality, MES business system that provides REST/ODATA APIs similar to any seeded "
               "applications.\nVersion : ")
           + version + QLatin1Char('\n') + webAddress + QStringLiteral(".");
}

// Nests the widgets from back to front: the decorated background fills the drawer, a scroll area
// lies on it, and the scrolled content holds the header row above the box of entries. On a low
// window the header therefore scrolls away together with the entries.
PrimaryDrawer::PrimaryDrawer(CoreWorker& worker, ScreenNavigator& navigator, const DeviceDetails& device,
                             std::function<void()> openHomePage, QWidget* parent)
    : QWidget(parent), _worker(worker), _navigator(navigator),
      _openHomePage(std::move(openHomePage))
{
    const auto metrics = ScreenMetrics::of(device);
    const double width = NavigationLayout::drawerWidth(metrics.width);
    // The cast drops the fraction, so a computed width of 300.7 gives a drawer of 300 pixels.
    setFixedWidth(static_cast<int>(width));
    const ColorScheme& scheme = selectedColorScheme();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* background = new FilledBox(FormScreenUtils::bgDecoration(ScreenApplication::instance().screenSettings().settings(), scheme.headerBg,
                                                                   "assets/images/header_bg_01.jpg", 1.0),
                                     this);
    outer->addWidget(background);
    auto* backgroundLayout = new QVBoxLayout(background);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(background);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area, its viewport and the content widget would otherwise paint their own
    // background over the decoration; the two child steps of the second selector reach the
    // content.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    backgroundLayout->addWidget(scroll);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(content);
    // The height follows the font: a default size of 14 gives a header 56 pixels high.
    header->setFixedHeight(static_cast<int>(4 * metrics.defaultFontSize));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 0, 0, 0);
    auto* headerIcon = new QLabel(header);
    const QColor headerText = toQColor(shellColors().headerText);
    headerIcon->setPixmap(styleVariantIcon("location_history", headerText, 24).pixmap(24, 24));
    headerRow->addWidget(headerIcon);
    auto* headerTitle = new ShowText(QStringLiteral("User Menu"), std::nullopt, headerText, header);
    headerTitle->setObjectName(QStringLiteral("drawerTitle"));
    headerTitle->setContentsMargins(12, 0, 0, 0);
    headerTitle->setFixedWidth(static_cast<int>(NavigationLayout::drawerTitleWidth(metrics.width)));
    headerRow->addWidget(headerTitle, 1);
    column->addWidget(header);

    auto* entryBox = new QWidget(content);
    entryBox->setAutoFillBackground(true);
    entryBox->setObjectName(QStringLiteral("drawerEntries"));
    // The rule names the box by its object name, so the white applies to the box alone and is not
    // inherited as a style by the tiles in it. Renaming the object without changing the rule would
    // lose the white.
    entryBox->setStyleSheet(QStringLiteral("#drawerEntries { background: white; }"));
    auto* entryColumn = new QVBoxLayout(entryBox);
    entryColumn->setContentsMargins(0, 0, 0, 0);
    entryColumn->setSpacing(0);
    for (const DrawerEntry& entry : entries()) {
        // `entry` is captured by reference, which outlives the loop because it refers to an
        // element of the static list and not to a copy.
        entryColumn->addWidget(new NavigationListTile({.title = entry.title,
                                                       .icon = entry.icon,
                                                       .onTap = [this, &entry] { open(entry); },
                                                       .uriPath = entry.key,
                                                       .textStyle = ScreenApplication::instance().textStyles().fieldText},
                                                      device, entryBox));
    }
    column->addWidget(entryBox);
    // The stretch takes the height left over, which keeps the entries directly under the header
    // when the window is taller than they are.
    column->addStretch(1);
    scroll->setWidget(content);
}

// Five keys have a branch of their own; the other ten of the list fall through to the last one.
// The comparison is exact, so a key changed in entries() must be changed here too.
void PrimaryDrawer::open(const DrawerEntry& entry)
{
    if (entry.key == "home_page") {
        // Without a callback a tap on the home entry does nothing.
        if (_openHomePage)
            _openHomePage();
    } else if (entry.key == "app_instance" || entry.key == "menu_path") {
        openLocalSearch(entry.key);
    } else if (entry.key == "documentation") {
        navigateToUserGuide(_worker, _navigator.top());
    } else if (entry.key == "about_qorvane") {
        showAbout();
    } else {
        // The launcher is called inside the builder given to the navigator, with the entry's key
        // to choose the screen and its title to name it.
        _navigator.push([&] { return ScreenApplication::instance().launchers().drawerScreen(_worker, entry.key, entry.title); });
    }
}

// Runs in two steps: the worker looks up the menu path and makes the search target from it, then
// the answer opens the target or tells why not. The result has three cases: an error, a value
// without a target, and a target.
void PrimaryDrawer::openLocalSearch(const std::string& code)
{
    // The call is tied to the navigator and not to the drawer, so the search still opens if the
    // drawer is destroyed meanwhile. This guarded pointer then turns null, and the messages, which
    // need the drawer as their parent, are left out.
    const QPointer<QWidget> where(this);
    _worker.call<Result<std::optional<SearchScreenTarget>>>(
        [code](Session& session) -> Result<std::optional<SearchScreenTarget>> {
            // Any code other than "app_instance" is taken as the menu path table, which suffices
            // because open() passes only these two.
            auto path = code == "app_instance" ? LocalMenuPaths::getAppInstanceMenuPath(session)
                                               : LocalMenuPaths::getMenuPathMenuPath(session);
            // The error is wrapped anew because the lookup's result holds another type than the
            // one returned here.
            if (!path)
                return Error{path.error()};
            // A lookup that succeeds but finds no path is not an error: searchScreenTarget() is
            // then given a null menu path.
            return searchScreenTarget(session, code,
                                      *path ? std::make_shared<MenuPath>(std::move(**path)) : nullptr);
        },
        &_navigator,
        [navigator = &_navigator, where, code](Result<std::optional<SearchScreenTarget>> target) {
            if (!target) {
                if (where)
                    showFailure(where, target.error());
                return;
            }
            // The order matters: openSearchTarget() comes first so that it runs even when the
            // drawer is gone. Only when it returns false is the drawer tested, and the message
            // shown if it is still there.
            if (!openSearchTarget(navigator->top(), *target) && where)
                showBottomSheet(where, QStringLiteral("No menu path is configured for ") + QString::fromStdString(code));
        });
}

void PrimaryDrawer::showAbout()
{
    const QString version = QString::fromStdString(ScreenApplication::instance().screenSettings().settings().plexarVersion);
    // The box is modal, so this call returns only once the user has closed it. The address is
    // passed with its length, so no terminating null is needed.
    QMessageBox::about(this, QStringLiteral("About Plexar"),
                       aboutText(version, QString::fromLatin1(kMakerWebAddress.data(), qsizetype(kMakerWebAddress.size()))));
}

}  // namespace plexar
