#pragma once
// The fixed dashboards that an instance without a back-end type lands on (and a system
// dashboard tile opens): four tabs of ready-made tiles (supply chain, finance, other modules
// and the local configuration), the quick search in the app bar, and a bottom bar that opens
// the login page ("Home") or the favourites. A system's default dashboard lists the modules
// by business area or by product and opens them for the system's type or for none, as its
// profile says; the main dashboard lists them by product, opened for no type.
#include <QWidget>
#include <optional>
#include <vector>

#include "core/dashboard/dashboard_tile_sets.h"
#include "core/startup/dashboard_navigation.h"
#include "ui/common/screen_context.h"

class QButtonGroup;
class QTabWidget;

namespace plexar {

class ScreenTitle;
class TileButton;

class FixedDashboard final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Qorvane Plexar";

    FixedDashboard(const ScreenContext& screens, DashboardRoute route, QWidget* parent = nullptr);

    // The four tile sets of a route, in the order of the tabs SCM, Finance, Others and Ext.
    static std::vector<const std::vector<DashboardTile>*> tabSetsFor(const DashboardRoute& route);
    // The back-end type the module tiles of a route open their dashboards for.
    static std::optional<EntityType> moduleEntityType(const DashboardRoute& route);

    const DashboardRoute& route() const { return _route; }
    QTabWidget* tabs() const { return _tabs; }
    // The tiles of one tab, in their order.
    QList<TileButton*> tilesOf(int tab) const;
    ScreenTitle* screenTitle() const { return _title; }
    // The selected item of the bottom bar: 0 "Home", 1 "Favourites".
    int selectedIndex() const;
    QButtonGroup* bottomBar() const { return _bottomBar; }

private:
    QWidget* tabOf(const std::vector<DashboardTile>& tiles);
    void openTile(const DashboardTile& tile, QWidget* button);
    QWidget* bottomBarWidget();
    void onBottomBarTap(int index);

    ScreenContext _screens;
    DashboardRoute _route;
    ScreenTitle* _title;
    QTabWidget* _tabs;
    QButtonGroup* _bottomBar;
};

}  // namespace plexar
