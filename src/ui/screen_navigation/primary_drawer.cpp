/*
 * Builds the drawer from a fixed table of entries and carries out the one that is tapped. Each
 * entry becomes a tile whose tap calls open, which either pushes a local screen or performs an
 * action. Two of the actions look up a menu path on the core worker first and open a search screen
 * when the answer comes back, possibly after the drawer is gone.
 */
#include "ui/screen_navigation/primary_drawer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/form/form_screen_utils.h"
#include "core/navigation/navigation_layout.h"
#include "core/session/local_data.h"
#include "core/backend/entity_definition_repository.h"
#include "core/session/session.h"
#include "ui/common/argb_color.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/screen_settings.h"
#include "ui/common/shell_colors.h"
#include "ui/common/widgets/filled_box.h"
#include "ui/common/widgets/screen_metrics.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/screen_navigation/shell_navigation.h"
#include "ui/shell/status_views.h"
#include "ui/shell/style_variant_icon.h"

namespace plexar {

const std::vector<DrawerEntry>& PrimaryDrawer::entries()
{
    // The tiles' tap actions keep references to these elements, so the list must stay static and
    // unchanged after it is built. The order is the order on screen, and the third value decides
    // which branch open takes.
    static const std::vector<DrawerEntry> all = {
        {"Home Screen", "home", DrawerAction::homePage},
        {"Application Instance", "link", DrawerAction::appInstances},
        {"Navigation Menus", "menu_open", DrawerAction::menuPaths},
        {"All Dashboards", "dashboard_customize", LocalScreen::dashboards},
        {"Favourites", "favorite_rounded", LocalScreen::favourites},
        {"My Charts", "bubble_chart", LocalScreen::charts},
        {"Reports", "scatter_plot_outlined", LocalScreen::reports},
        {"Tabs", "tab_rounded", LocalScreen::tabs},
        {"Saved Queries", "saved_search", LocalScreen::savedQueries},
        {"Applications", "apps", LocalScreen::applications},
        {"App Defaults", "featured_play_list", LocalScreen::appDefaults},
        {"Configuration", "build", LocalScreen::customizations},
        {"Settings", "settings", LocalScreen::settings},
        {"Documentation", "book_outlined", DrawerAction::documentation},
        {"About Qorvane Plexar", "info", DrawerAction::about},
    };
    return all;
}

QString PrimaryDrawer::aboutText(const QString& version, const QString& webAddress)
{
    // The version and address are appended rather than filled into placeholders, so a percent sign
    // in either is shown as it is.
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

PrimaryDrawer::PrimaryDrawer(const ScreenContext& screens, ScreenNavigator& navigator, const DeviceDetails& device,
                             std::function<void()> openHomePage, QWidget* parent)
    : QWidget(parent), _screens(screens), _navigator(navigator),
      _openHomePage(std::move(openHomePage))
{
    const auto metrics = ScreenMetrics::of(device);
    const double width = NavigationLayout::drawerWidth(metrics.width);
    setFixedWidth(static_cast<int>(width));
    const ColorScheme& scheme = _screens.colorScheme();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* background = new FilledBox(FormScreenUtils::bgDecoration(_screens.settings().settings(), scheme.headerBg,
                                                                   "assets/images/header_bg_01.jpg", 1.0),
                                     this);
    outer->addWidget(background);
    auto* backgroundLayout = new QVBoxLayout(background);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(background);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area and the content widget inside its viewport are made transparent, so the
    // header background of the box behind them shows through. The entry list sets its own white
    // background below.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    backgroundLayout->addWidget(scroll);

    // It has no parent until setWidget hands it to the scroll area, which then owns it.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(content);
    header->setFixedHeight(static_cast<int>(4 * metrics.defaultFontSize));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 0, 0, 0);
    auto* headerIcon = new QLabel(header);
    const QColor headerText = toQColor(shellColors(_screens.colorScheme()).headerText);
    headerIcon->setPixmap(styleVariantIcon("location_history", headerText, 24).pixmap(24, 24));
    headerRow->addWidget(headerIcon);
    auto* headerTitle =
        new ShowText(QStringLiteral("User Menu"), _screens.textStyles(), std::nullopt, headerText, header);
    headerTitle->setObjectName(QStringLiteral("drawerTitle"));
    headerTitle->setContentsMargins(12, 0, 0, 0);
    // The title's width comes from the window's width, not from its text.
    headerTitle->setFixedWidth(static_cast<int>(NavigationLayout::drawerTitleWidth(metrics.width)));
    headerRow->addWidget(headerTitle, 1);
    column->addWidget(header);

    auto* entryBox = new QWidget(content);
    entryBox->setAutoFillBackground(true);
    entryBox->setObjectName(QStringLiteral("drawerEntries"));
    // The rule names the object, so the white does not spread to the tiles inside.
    entryBox->setStyleSheet(QStringLiteral("#drawerEntries { background: white; }"));
    auto* entryColumn = new QVBoxLayout(entryBox);
    entryColumn->setContentsMargins(0, 0, 0, 0);
    entryColumn->setSpacing(0);
    for (const DrawerEntry& entry : entries()) {
        // The fields left out keep their defaults: no subtitle, and the arrow as the trailing
        // part. The action holds this, which is valid because the tile is a descendant of the
        // drawer.
        entryColumn->addWidget(new NavigationListTile(_screens.look(),
                                                      {.title = entry.title,
                                                       .icon = entry.icon,
                                                       .onTap = [this, &entry] { open(entry); },
                                                       .textStyle = _screens.textStyles().fieldText},
                                                      device, entryBox));
    }
    column->addWidget(entryBox);
    // When the drawer is taller than its entries the spare height goes below them, where the
    // background shows.
    column->addStretch(1);
    // The content must have its layout before this call, or the scroll area would not show it
    // properly.
    scroll->setWidget(content);
}

// Decides by the type held in entry.opens: a LocalScreen is pushed on the navigator, anything else
// is read as a DrawerAction.
void PrimaryDrawer::open(const DrawerEntry& entry)
{
    if (const auto* screen = std::get_if<LocalScreen>(&entry.opens)) {
        _navigator.push([&] { return _screens.launchers().localScreen(_screens, *screen); });
        return;
    }
    // std::get throws if the entry holds some third type, so a new kind needs its own branch
    // above. There is no default case: a new action without a case would make the tap do nothing.
    switch (std::get<DrawerAction>(entry.opens)) {
    case DrawerAction::homePage:
        // The drawer may be built without a home page callback, and then this entry does nothing.
        if (_openHomePage)
            _openHomePage();
        return;
    case DrawerAction::appInstances:
        // The code names the entity to search, and the member function is the lookup that finds
        // its menu path.
        openLocalSearch("app_instance", &LocalMenuPaths::getAppInstanceMenuPath);
        return;
    case DrawerAction::menuPaths:
        openLocalSearch("menu_path", &LocalMenuPaths::getMenuPathMenuPath);
        return;
    case DrawerAction::documentation:
        navigateToUserGuide(_screens, _navigator.top());
        return;
    case DrawerAction::about:
        showAbout();
        return;
    }
}

// Taking the lookup as a member function pointer lets both local searches share one path. It is
// called on the worker, because LocalMenuPaths is built from the session.
void PrimaryDrawer::openLocalSearch(const std::string& code, FoundMenuPath (LocalMenuPaths::*findPath)() const)
{
    // Becomes null when the drawer is destroyed. The call below is tied to the navigator instead,
    // so the search can still open after the drawer has closed, and only the messages that need
    // the drawer are dropped.
    const QPointer<QWidget> where(this);
    _screens.worker().call<Result<std::optional<SearchScreenTarget>>>(
        [code, findPath](Session& session) -> Result<std::optional<SearchScreenTarget>> {
            // There are three results: an error is passed on as it is, a found path is moved into
            // a shared pointer, and a lookup that finds no path goes on with a null pointer.
            auto path = (LocalMenuPaths(session.definitions(), localData(session)).*findPath)();
            if (!path)
                return Error{path.error()};
            return searchScreenTarget(EntityDefinitionParts::of(session), session.definitions(), code,
                                      *path ? std::make_shared<MenuPath>(std::move(**path)) : nullptr);
        },
        &_navigator,
        [screens = _screens, navigator = &_navigator, where, code](Result<std::optional<SearchScreenTarget>> target) {
            if (!target) {
                if (where)
                    showFailure(screens.look(), where, target.error());
                return;
            }
            // openSearchTarget has to stand first: with where tested before it, a closed drawer
            // would keep the search from opening. The navigator's top is read only now, so the
            // search starts from the screen that is in front when the answer arrives.
            if (!openSearchTarget(screens, navigator->top(), *target) && where)
                showBottomSheet(screens.look(), where,
                                QStringLiteral("No menu path is configured for ") + QString::fromStdString(code));
        });
}

void PrimaryDrawer::showAbout()
{
    const QString version = QString::fromStdString(_screens.settings().settings().plexarVersion());
    // The address is passed with its length, so it need not end in a null character.
    QMessageBox::about(this, QStringLiteral("About Plexar"),
                       aboutText(version, QString::fromLatin1(kMakerWebAddress.data(), qsizetype(kMakerWebAddress.size()))));
    // QMessageBox::about is modal and returns once the box is dismissed, so the signal goes out
    // only after that.
    emit served();
}

}  // namespace plexar
