#pragma once
// The definitions a session keeps once read: menu paths by their key, entity definitions by
// menu path id and by the URL that described them, the navigation groups and the menus of
// each module, the print templates. Never bounded in size; only the definitions read by URL
// are dropped when a login starts (clearLoginCaches).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "definition/navigation_group.h"
#include "definition/print_template.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;

// Navigation groups in their order, each with its menus.
using GroupedMenus = std::vector<std::pair<std::string, std::vector<MenuPath>>>;

class DefinitionCaches final {
public:
    // "<entity type>_<path code>" -> the menu path.
    std::map<std::string, MenuPath>& cachedMenuPaths() { return _menuPaths; }
    const std::map<std::string, MenuPath>& cachedMenuPaths() const { return _menuPaths; }
    // Menu path id -> the definition of its child form.
    std::map<std::int64_t, std::shared_ptr<const EntityDefinition>>& cachedEntityDefinition() { return _byMenuPathId; }
    const std::map<std::int64_t, std::shared_ptr<const EntityDefinition>>& cachedEntityDefinition() const
    {
        return _byMenuPathId;
    }
    // The URL a definition was learnt from -> the definition.
    std::map<std::string, std::shared_ptr<const EntityDefinition>>& entityDefinitionMap() { return _byUrl; }
    // Module key -> the navigation groups of its menus.
    std::map<std::string, GroupedMenus>& groupedMenusForModules() { return _moduleMenus; }
    std::vector<NavigationGroup>& allNavGroups() { return _navigationGroups; }
    // Every print template; read from `localTables` once, again while none exist.
    Result<std::vector<PrintTemplate>> printTemplates(const LocalDataRepository& localTables);

    // Drops the definitions read by URL.
    void clearLoginCaches() { _byUrl.clear(); }

private:
    std::map<std::string, MenuPath> _menuPaths;
    std::map<std::int64_t, std::shared_ptr<const EntityDefinition>> _byMenuPathId;
    std::map<std::string, std::shared_ptr<const EntityDefinition>> _byUrl;
    std::map<std::string, GroupedMenus> _moduleMenus;
    std::vector<NavigationGroup> _navigationGroups;
    std::vector<PrintTemplate> _printTemplates;
};

}  // namespace plexar
