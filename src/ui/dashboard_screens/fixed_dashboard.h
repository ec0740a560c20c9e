#pragma once
// The fixed dashboards that an instance without a back-end type lands on (and the Oracle
// tile opens): four tabs of ready-made tiles (supply chain, finance, other modules and the
// local configuration), the quick search in the app bar, and a bottom bar that opens the
// login page ("Home") or the favourites. The SAP dashboard shows the SAP module lists; the
// others the Oracle ones, the EBS dashboard opening its modules for Oracle-similar paths.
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

    // The four tile sets of a kind, in the order of the tabs SCM, Finance, Others and Ext.
    static std::vector<const std::vector<DashboardTile>*> tabSetsFor(DashboardKind kind);
    // The back-end type the module tiles open their dashboards for.
    static std::optional<EntityType> moduleEntityType(DashboardKind kind);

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
