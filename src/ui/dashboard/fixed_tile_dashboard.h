#pragma once
// The fixed dashboard of an instance without a back-end type: the instance's title bar over
// its tile sets (the local configuration tiles and the module tiles of its kind of
// back-end). The tiles flow in
// rows as wide as the window, so every tile stays in reach at any width.
#include <QWidget>

#include "core/startup/dashboard_navigation.h"
#include "core/startup/dashboard_tile_sets.h"

namespace plexar {

class CoreWorker;
class ScreenTitle;
class TileButton;

class FixedTileDashboard final : public QWidget {
    Q_OBJECT
public:
    FixedTileDashboard(CoreWorker& worker, DashboardRoute route, QWidget* parent = nullptr);

    const DashboardRoute& route() const { return _route; }
    ScreenTitle* screenTitle() const { return _title; }
    // The tiles in the order they show.
    QList<TileButton*> tiles() const;

    // The sets a route shows: the SAP sets for SAP dashboards, else the Oracle ones.
    static std::vector<const std::vector<DashboardTile>*> tileSetsFor(const DashboardRoute& route);

private:
    QWidget* tileSection(const QString& heading, const std::vector<DashboardTile>& tiles);

    CoreWorker& _worker;
    DashboardRoute _route;
    ScreenTitle* _title;
};

}  // namespace plexar
