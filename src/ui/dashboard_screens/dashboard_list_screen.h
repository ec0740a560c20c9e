#pragma once
// Every dashboard as a list: first the default dashboard of each loaded instance, then
// the user dashboards. A tap opens the dashboard in place of every page, once the records
// with typed changes among them agree to go, so going back does not return here. The
// title bar "All Dashboards" has a search of the dashboards.
#include "ui/common/screen_context.h"
#include "ui/config_lists/config_list_screen.h"

namespace plexar {

struct DashboardListEntry;

class DashboardListScreen final : public ConfigListScreen {
    Q_OBJECT
public:
    explicit DashboardListScreen(const ScreenContext& screens, QWidget* parent = nullptr);

    static constexpr const char* kTitle = "All Dashboards";

private:
    void open(const DashboardListEntry& entry);
};

}  // namespace plexar
