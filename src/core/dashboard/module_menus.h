#pragma once
// The menus of one module for its dashboard's navigator: the module's top-level menu paths
// (naming the module by its code or its label) read from the store, grouped by navigation
// group, and cached for the run. The cache is
// keyed by instance, application code, back-end type and module, so a module's menus of
// one application or back-end type are never shown for another.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "definition/app_instance.h"
#include "definition/menu_path.h"
#include "definition/navigation_group.h"
#include "util/enums.h"
#include "util/result.h"

namespace plexar {

class DefinitionCaches;
class LocalDataRepository;

// Navigation group code -> its menu paths, groups in the order of their first path.
using GroupedMenus = std::vector<std::pair<std::string, std::vector<MenuPath>>>;

// The group code of menu paths that name no navigation group.
inline constexpr const char* kUnlabeledGroup = "UNLABELED";

// The key of a module's menus in the session's caches.
std::string moduleMenuKey(const std::optional<AppInstance>& instance, const std::string& moduleCode,
                          std::optional<EntityType> entityType);

// The display record of a group code: the unlabeled group's own record, else the first
// stored group of that code, else the unlabeled group's record.
const NavigationGroup& navigationGroupOf(const std::string& groupCode, const std::vector<NavigationGroup>& groups);

// The group title shown in a navigator: the code in capital words, only its first letter
// upper case ("po_receipts" gives "Po receipts").
std::string navigationGroupTitle(const std::string& groupCode);

// The module dashboard's title: " Qorvane :  " and the module code in upper camel case
// ("PRJ_COSTING" gives "PrjCosting"); once a group is chosen, the module and the group
// code each with only the first letter upper case ("Prjcosting :  Poreceipts").
std::string moduleDashboardTitle(const std::string& moduleCode, const std::optional<std::string>& groupCode);

class MainDashBoardService {
public:
    MainDashBoardService(std::string moduleCode, std::optional<AppInstance> appInstance);

    // Loads the navigation groups when none are in the session's caches, then the module's
    // menus unless cached under its key; `entityType` keeps paths of that back-end type and
    // local ones.
    // A failed read caches nothing and gives the reason; the next call reads again.
    Result<> setAllTabContents(DefinitionCaches& caches, const LocalDataRepository& data, std::optional<EntityType> entityType);

    // The grouped menus cached by the last setAllTabContents; empty before or after a failure.
    const GroupedMenus& groupedMenus() const { return _groupedMenus; }
    // The stored navigation groups, as read by the last setAllTabContents.
    const std::vector<NavigationGroup>& navigationGroups() const { return _navigationGroups; }
    // The menu paths of one group, each definition carrying the path's label as its name.
    std::vector<MenuPath> menusOfGroup(const std::string& groupCode) const;
    // Every menu path, group after group.
    std::vector<MenuPath> allMenus() const;

    const std::string& moduleCode() const { return _moduleCode; }
    const std::optional<AppInstance>& appInstance() const { return _appInstance; }

private:
    std::string _moduleCode;
    std::optional<AppInstance> _appInstance;
    GroupedMenus _groupedMenus;
    std::vector<NavigationGroup> _navigationGroups;
};

}  // namespace plexar
