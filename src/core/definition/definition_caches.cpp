/*
 * Looks up and replaces values in the session's maps, and fills the navigation groups and print
 * templates on first need. Lookups go through find and never insert, so a miss gives null and
 * leaves the map as it was. Menu paths and module menus go out as pointers into the map,
 * definitions as shared pointers. An empty list counts as not yet read, so both lazy reads run
 * again until something comes back.
 */
#include "definition/definition_caches.h"

#include "definition/local_data_repository.h"

namespace plexar {

namespace {

template <class Map>
const typename Map::mapped_type* keptUnder(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// Hands out a copy, so a holder keeps its definition alive after the entry is replaced or cleared.
// A null kept under the key reads the same as no entry.
template <class Map>
typename Map::mapped_type keptOrNull(const Map& map, const typename Map::key_type& key)
{
    const auto* kept = keptUnder(map, key);
    return kept ? *kept : nullptr;
}

}  // namespace

const MenuPath* DefinitionCaches::menuPathOf(const std::string& key) const
{
    return keptUnder(_menuPaths, key);
}

const MenuPath& DefinitionCaches::keepMenuPath(const std::string& key, MenuPath path)
{
    // Map nodes do not move, so the reference stays valid while other keys are added; keeping a
    // path again under this key overwrites the object it refers to.
    return _menuPaths.insert_or_assign(key, std::move(path)).first->second;
}

std::shared_ptr<const EntityDefinition> DefinitionCaches::childDefinitionOf(std::int64_t menuPathId) const
{
    return keptOrNull(_byMenuPathId, menuPathId);
}

void DefinitionCaches::keepChildDefinition(std::int64_t menuPathId, std::shared_ptr<const EntityDefinition> definition)
{
    _byMenuPathId[menuPathId] = std::move(definition);
}

std::shared_ptr<const EntityDefinition> DefinitionCaches::definitionLearntAt(const std::string& url) const
{
    return keptOrNull(_byUrl, url);
}

void DefinitionCaches::keepDefinitionLearntAt(const std::string& url,
                                              std::shared_ptr<const EntityDefinition> definition)
{
    _byUrl[url] = std::move(definition);
}

Result<> DefinitionCaches::readNavigationGroupsOnce(const NavigationGroupsRead& read)
{
    if (!_navigationGroups.empty())
        return {};
    auto groups = read();
    if (!groups)
        return Error{groups.error()};
    _navigationGroups = std::move(*groups);
    return {};
}

const GroupedMenus* DefinitionCaches::moduleMenusOf(const std::string& key) const
{
    return keptUnder(_moduleMenus, key);
}

void DefinitionCaches::keepModuleMenus(const std::string& key, GroupedMenus menus)
{
    _moduleMenus[key] = std::move(menus);
}

Result<std::vector<PrintTemplate>> DefinitionCaches::printTemplates(const LocalDataRepository& localTables)
{
    if (_printTemplates.empty()) {
        auto read = localTables.getAllRecordsAsObjects<PrintTemplate>();
        if (!read)
            return Error{read.error()};
        _printTemplates = std::move(*read);
    }
    return _printTemplates;
}

}  // namespace plexar
