#pragma once
// Where a back-end system leads on the home screen and the dashboards: the standard
// application it installs, how its dashboard opens and what a menu entry of its type
// opens. Part of the back-end profile (backend/backend_profile.h).
#include <optional>

#include "util/enums.h"

namespace plexar {

// What a menu entry of the type opens.
enum class MenuOpens {
    records,          // the entity's search or form
    chart,            // the chart named by the entry
    barcodeScan,      // the barcode scanner
    moduleDashboard,  // the dashboard of the module the entry names
};

struct NavigationRules {
    std::optional<ApplicationType> applicationType;  // the standard files an instance installs
    bool needsApplicationType = false;  // an application of the type names its application type
    bool dashboardWhenAtBottom = false; // the default dashboard is pushed only onto the bottom screen
    MenuOpens menuOpens = MenuOpens::records;
    bool cloudResults = false;          // saved searches show their results as the cloud's
    bool titlesFromPathTail = false;    // a title from a path with "/" is its last segment, without "A "
};

}  // namespace plexar
