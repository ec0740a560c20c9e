#pragma once
// Every dashboard as a list: first the default dashboard of each loaded instance, then
// the user dashboards. A tap opens the dashboard in place of every page, so going back
// does not return here. The title bar "All Dashboards" has a search of the dashboards.
#include <QWidget>

#include "core/dashboard/user_dashboard_service.h"

class QVBoxLayout;

namespace plexar {

class CoreWorker;

class DashboardListScreen final : public QWidget {
    Q_OBJECT
public:
    explicit DashboardListScreen(CoreWorker& worker, QWidget* parent = nullptr);

    static constexpr const char* kTitle = "All Dashboards";

signals:
    // The list is shown.
    void dashboardsShown();

private:
    void showDashboards(DashboardList list);
    void open(const DashboardListEntry& entry);

    CoreWorker& _worker;
    DashboardList _list;
    QVBoxLayout* _body;
};

}  // namespace plexar
