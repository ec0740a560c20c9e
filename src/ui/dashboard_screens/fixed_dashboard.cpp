/*
 * Shows four tabs of tiles between a title bar and a bottom bar with Home and Favourites. The
 * route selects the tile sets, and for a system's default dashboard the navigation rules of that
 * system can swap in other sets and give modules a back-end type. A tile press goes through
 * openTile, which either opens a module dashboard directly or leaves the work to
 * openDashboardTile. The bottom bar's button group holds the selected entry, with button ids equal
 * to positions.
 */
#include "ui/dashboard_screens/fixed_dashboard.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/backend/backend_system.h"
#include "core/navigation/menu_tap.h"
#include "core/session/app_themes.h"
#include "ui/common/app_theme_style.h"
#include "ui/common/argb_color.h"
#include "ui/common/core_worker.h"
#include "ui/common/bottom_bar_item.h"
#include "ui/common/material_icons.h"
#include "ui/common/shell_colors.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/window_device.h"
#include "ui/dashboard_screens/dashboard_bar.h"
#include "ui/dashboard_screens/dashboard_tile_action.h"
#include "ui/dashboard_screens/tile_button.h"
#include "ui/favourites/user_favourite_screen.h"
#include "ui/screen_navigation/flow_layout.h"
#include "ui/screen_navigation/shell_navigation.h"

namespace plexar {

namespace {

// The dashboard rules of the system whose default dashboard the route shows; none for
// another dashboard.
const NavigationRules* systemDashboardRules(const DashboardRoute& route)
{
    if (route.kind != DashboardKind::systemDefault || !route.system)
        return nullptr;
    return &backendSystemOf(route.system).profile().navigation;
}

}  // namespace

// The order of the sets is fixed: supply chain, finance, others, configuration. The constructor
// labels its tabs by the same positions. Only the first three sets depend on the rules.
std::vector<const std::vector<DashboardTile>*> FixedDashboard::tabSetsFor(const DashboardRoute& route)
{
    const NavigationRules* rules = systemDashboardRules(route);
    if (rules && rules->dashboardByBusinessArea)
        return {&scmButtonsByArea(), &finButtonsByArea(), &otherButtonsByArea(), &customizationButtons()};
    return {&scmButtons(), &finButtons(), &otherButtons(), &customizationButtons()};
}

// Gives the route's system only when its rules ask for modules of their own type; in the other
// cases modules open with no type.
std::optional<EntityType> FixedDashboard::moduleEntityType(const DashboardRoute& route)
{
    const NavigationRules* rules = systemDashboardRules(route);
    return rules && rules->dashboardModulesOfOwnType ? route.system : std::nullopt;
}

FixedDashboard::FixedDashboard(const ScreenContext& screens, DashboardRoute route, QWidget* parent)
    : QWidget(parent), _screens(screens), _route(std::move(route)), _tabs(new QTabWidget),
      _bottomBar(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The bar reads the instance from _route, since the parameter has been moved from. The last
    // argument leaves out the notification bell.
    const DashboardBar bar = dashboardBar(screens, tr(kTitle), _route.instance, parent, false);
    _title = bar.title;
    layout->addWidget(bar.bar);

    _tabs->setObjectName(QStringLiteral("fixedDashboardTabs"));
    const QColor iconColor = tabLabelColor(appThemeForScheme(_screens.colorScheme().name));  // as the tab's words
    const auto sets = tabSetsFor(_route);
    // Each pair holds a tab's label and its icon name. The entries must match tabSetsFor in order
    // and number, as the loop reads both with one index: index 3 gives "Ext" and the configuration
    // set.
    const std::pair<const char*, const char*> tabs[] = {
        {"SCM", "business"}, {"Finance", "monetization_on"}, {"Others", "developer_board"}, {"Ext", "devices_other"}};
    for (std::size_t index = 0; index < sets.size(); ++index)
        _tabs->addTab(tabOf(*sets[index]), MaterialIcons::icon(QString::fromLatin1(tabs[index].second), iconColor, 20),
                      tr(tabs[index].first));
    layout->addWidget(_tabs, 1);
    layout->addWidget(bottomBarWidget());
}

QWidget* FixedDashboard::tabOf(const std::vector<DashboardTile>& tiles)
{
    auto* page = new QWidget;
    auto* flow = new FlowLayout(page);
    flow->setContentsMargins(16, 16, 16, 16);
    flow->setSpacing(10);
    for (const DashboardTile& tile : tiles) {
        auto* button = new TileButton(QString::fromStdString(tile.icon), QString::fromStdString(tile.label),
                                      _screens.colorScheme(), page);
        button->setToolTip(QString::fromStdString(tile.code));
        // The handler refers to the tile inside the given vector, so that vector has to outlive
        // the page and stay unchanged.
        connect(button, &TileButton::clicked, this, [this, &tile, button] { openTile(tile, button); });
        flow->addWidget(button);
    }
    auto* scroll = new QScrollArea;
    // The page follows the width of the scroll area, so the tiles wrap to fit and no horizontal
    // scroll bar is needed.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    return scroll;
}

void FixedDashboard::openTile(const DashboardTile& tile, QWidget* button)
{
    // The tile's entity type decides here, not its action. Tiles that do not open a module
    // dashboard go to openDashboardTile, which works with the route's instance.
    if (menuOpensOf(tile.entityType) != MenuOpens::moduleDashboard) {
        openDashboardTile(_screens, tile, _route, button);
        return;
    }
    // Modules open for the dashboard's back-end type, without an instance of their own.
    navigateToModuleDashboard(_screens, this,
                              {tile.moduleCode.value_or(tile.code), moduleEntityType(_route), std::nullopt});
}

// Needs _bottomBar to exist already, which the constructor's initialiser list ensures.
QWidget* FixedDashboard::bottomBarWidget()
{
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("fixedDashboardBottomBar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    const ShellColors colors = shellColors(_screens.colorScheme());
    const std::pair<const char*, const char*> items[] = {{"Home", "home"}, {"Favourites", "favorite"}};
    for (int index = 0; index < 2; ++index) {
        auto* item = bottomBarItem(tr(items[index].first), QString::fromLatin1(items[index].second),
                                   colors.headerBg, colors.page, colors.pageText);
        // The index becomes the button's id, which onBottomBarTap and selectedIndex rely on: 0 is
        // Home, 1 is Favourites.
        _bottomBar->addButton(item, index);
        layout->addWidget(item, 1);
    }
    _bottomBar->button(0)->setChecked(true);
    connect(_bottomBar, &QButtonGroup::idClicked, this, &FixedDashboard::onBottomBarTap);
    return bar;
}

QList<TileButton*> FixedDashboard::tilesOf(int tab) const
{
    // The tab must be a valid index, 0 to 3, because QTabWidget returns null for any other. The
    // search is recursive, as the buttons sit on a page inside the tab's scroll area.
    return _tabs->widget(tab)->findChildren<TileButton*>();
}

int FixedDashboard::selectedIndex() const
{
    // QButtonGroup reports -1 when no button is checked; Home is checked at construction.
    return _bottomBar->checkedId();
}

void FixedDashboard::onBottomBarTap(int index)
{
    // Checking the button here keeps the selection right when the method is called directly and
    // not through a click.
    _bottomBar->button(index)->setChecked(true);
    if (index == 0) {
        // Home is left to the shell navigation, while Favourites is pushed as a new page if a
        // navigator is found.
        navigateToHomePage(_screens, this);
    } else if (ScreenNavigator* navigator = ScreenNavigator::of(this)) {
        navigator->push([this] { return new UserFavouriteScreen(_screens); });
    }
}

}  // namespace plexar
