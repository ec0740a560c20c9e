#pragma once
// The definitions a session keeps once read: menu paths by their key, entity definitions by
// menu path id and by the URL that described them, the navigation groups and the menus of
// each module, the print templates. Never bounded in size; only the definitions read by URL
// are dropped when a login starts (clearLoginCaches).
#include <cstdint>
#include <functional>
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
    // --- Menu paths, by "<entity type>_<path code>" ---

    // The path kept under the key; null when none is.
    const MenuPath* menuPathOf(const std::string& key) const;
    // Keeps the path under the key, in place of one kept before; the path as kept.
    const MenuPath& keepMenuPath(const std::string& key, MenuPath path);

    // --- Definitions of child forms, by the id of their menu path ---

    // The definition kept for the menu path; null when none is.
    std::shared_ptr<const EntityDefinition> childDefinitionOf(std::int64_t menuPathId) const;
    void keepChildDefinition(std::int64_t menuPathId, std::shared_ptr<const EntityDefinition> definition);

    // --- Definitions learnt from the URL that described them ---

    // The definition learnt from the URL; null when none is kept.
    std::shared_ptr<const EntityDefinition> definitionLearntAt(const std::string& url) const;
    void keepDefinitionLearntAt(const std::string& url, std::shared_ptr<const EntityDefinition> definition);

    // --- Navigation ---

    // Every navigation group, as read.
    const std::vector<NavigationGroup>& allNavGroups() const { return _navigationGroups; }
    // Reads the navigation groups with `read` while none are kept; a failed read keeps none.
    using NavigationGroupsRead = std::function<Result<std::vector<NavigationGroup>>()>;
    Result<> readNavigationGroupsOnce(const NavigationGroupsRead& read);
    // The menus kept for the module key, grouped by navigation group; null when none are.
    const GroupedMenus* moduleMenusOf(const std::string& key) const;
    void keepModuleMenus(const std::string& key, GroupedMenus menus);

    // --- Print templates ---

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
