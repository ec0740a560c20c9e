/*
 * Reads a module's top-level menu paths, sorts them into navigation groups and hands them out for
 * a navigator, along with keys and titles for showing them. setAllTabContents has to run first: it
 * fills the navigation groups and then the grouped menus, from the session's caches or from the
 * store. menusOfGroup and allMenus only read that state and return copies, so what a caller does
 * to a menu path leaves the service's list as it was.
 */
#include "dashboard/module_menus.h"

#include <algorithm>
#include <iterator>

#include "dashboard/dashboard_tile_sets.h"
#include "dashboard/menu_entry.h"
#include "definition/definition_caches.h"
#include "definition/local_data_repository.h"
#include "definition/module_names.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// Each set of alternatives is in brackets because setAllTabContents appends further AND
// conditions, and AND binds tighter than OR. A path qualifies when it is its own parent, or when
// it has a sequence other than 9999 and 0.
constexpr std::string_view kModuleMenus =
    "SELECT * FROM menu_path WHERE (module_name = ? OR module_name = ?)"
    " AND (default_trnx IS NULL OR default_trnx = 'null' OR default_trnx = '')"
    " AND (path_url = parent_path_url OR (sequence IS NOT NULL AND sequence NOT IN ('9999', '0')))";

// The text "null" counts as no group, just as the query treats it for default_trnx.
bool namesNoGroup(const std::optional<std::string>& group)
{
    return !group || *group == "null";
}

GroupedMenus groupByNavigationGroup(std::vector<MenuPath> menuPaths)
{
    GroupedMenus groups;
    // The unlabeled group is created up front, so it leads whenever some path needs it. Paths of
    // groups A, none and B give UNLABELED, A, B.
    if (std::any_of(menuPaths.begin(), menuPaths.end(), [](const MenuPath& path) { return namesNoGroup(path.navigationGroup); }))
        groups.emplace_back(kUnlabeledGroup, std::vector<MenuPath>{});
    for (MenuPath& menuPath : menuPaths) {
        if (namesNoGroup(menuPath.navigationGroup))
            menuPath.navigationGroup = kUnlabeledGroup;
        const std::string& code = *menuPath.navigationGroup;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& entry) { return entry.first == code; });
        // Growing the vector can invalidate its iterators, so the one returned by emplace is used
        // from here on.
        if (group == groups.end())
            group = groups.emplace(groups.end(), code, std::vector<MenuPath>{});
        // The move comes last because `code` refers to text inside menuPath.
        group->second.push_back(std::move(menuPath));
    }
    return groups;
}

// The path with a definition of its own that carries the path's label as entity name.
MenuPath forNavigator(const MenuPath& menuPath)
{
    MenuPath copy = menuPath;
    if (menuPath.entityDefinition) {
        // The definition is held by shared pointer, so copying the path alone would still share
        // it. Renaming needs a definition of its own, or the cached menus would be renamed too.
        auto definition = std::make_shared<EntityDefinition>(*menuPath.entityDefinition);
        definition->entityName = menuPath.label;
        copy.entityDefinition = std::move(definition);
    }
    return copy;
}

}  // namespace

std::string moduleMenuKey(const std::optional<AppInstance>& instance, const std::string& moduleCode,
                          std::optional<EntityType> entityType)
{
    const std::string instanceCode = instance ? instance->instanceCode.value_or("") : "";
    const std::string applicationCode = instance ? instance->applicationCode.value_or("") : "";
    const std::string type = entityType ? std::string(toValue(*entityType)) : "";
    // Missing parts stay as empty text between the bars, which keeps every part in its place:
    // module PRJ without instance or type gives "|||PRJ".
    return instanceCode + "|" + applicationCode + "|" + type + "|" + moduleCode;
}

// The result may refer to an element of `groups`, so the vector must outlive it and stay unchanged
// while it is used.
const NavigationGroup& navigationGroupOf(const std::string& groupCode, const std::vector<NavigationGroup>& groups)
{
    if (groupCode == kUnlabeledGroup)
        return defaultNavigationGroup();
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [&](const NavigationGroup& group) { return group.groupCode == groupCode; });
    return found == groups.end() ? defaultNavigationGroup() : *found;
}

std::string navigationGroupTitle(const std::string& groupCode)
{
    const std::string words = getCapitalWords(groupCode).value_or("");
    return StringExtension::capitalizeFirstLetter(trimText(words));
}

std::string moduleDashboardTitle(const std::string& moduleCode, const std::optional<std::string>& groupCode)
{
    const std::string module = StringExtension::snakeToPascalCase(moduleCode);
    if (!groupCode)
        return " Qorvane :  " + module;
    return " Qorvane :  " + StringExtension::capitalizeFirstLetter(module) + " :  " +
           StringExtension::capitalizeFirstLetter(StringExtension::snakeToPascalCase(*groupCode));
}

MainDashBoardService::MainDashBoardService(std::string moduleCode, std::optional<AppInstance> appInstance)
    : _moduleCode(std::move(moduleCode)), _appInstance(std::move(appInstance))
{}

Result<> MainDashBoardService::setAllTabContents(DefinitionCaches& caches, const LocalDataRepository& data, std::optional<EntityType> entityType)
{
    if (auto read = caches.readNavigationGroupsOnce(
            [&data] { return data.getAllRecordsAsObjects<NavigationGroup>(); });
        !read)
        return read;
    _navigationGroups = caches.allNavGroups();

    const std::string key = moduleMenuKey(_appInstance, _moduleCode, entityType);
    // An empty cached entry does not count as a hit, so a module that had no menus is looked up
    // again on the next call.
    if (const GroupedMenus* cached = caches.moduleMenusOf(key); cached && !cached->empty()) {
        _groupedMenus = *cached;
        return {};
    }
    std::string sql(kModuleMenus);
    // A path names its module by code or, as the bundled configurations do, by label.
    std::vector<Json> args{Json(_moduleCode), Json(moduleLabelOf(_moduleCode).value_or(_moduleCode))};
    // Each condition is appended together with its values, because the placeholders are filled by
    // position. With an application code and a type there are five values: module code, label,
    // application code, type, local.
    if (_appInstance && _appInstance->applicationCode) {
        sql += " AND (application_code = ? OR application_code = 'Local')";
        args.emplace_back(*_appInstance->applicationCode);
    }
    if (entityType) {
        sql += " AND (type = ? OR type = ?)";
        args.emplace_back(std::string(toValue(*entityType)));
        args.emplace_back(std::string(toValue(EntityType::local)));
    }
    sql += " ORDER BY navigation_group ASC";
    auto menuPaths = menuPathsFromSql(data, sql, args);
    if (!menuPaths) {
        // Drops the menus of an earlier call, so they are not taken for the result of this one.
        _groupedMenus.clear();
        return Error{menuPaths.error()};
    }
    _groupedMenus = groupByNavigationGroup(std::move(*menuPaths));
    caches.keepModuleMenus(key, _groupedMenus);
    return {};
}

std::vector<MenuPath> MainDashBoardService::menusOfGroup(const std::string& groupCode) const
{
    // A code that no group carries gives an empty list.
    std::vector<MenuPath> menus;
    for (const auto& [code, paths] : _groupedMenus)
        if (code == groupCode)
            std::transform(paths.begin(), paths.end(), std::back_inserter(menus), forNavigator);
    return menus;
}

std::vector<MenuPath> MainDashBoardService::allMenus() const
{
    std::vector<MenuPath> menus;
    for (const auto& group : _groupedMenus)
        std::transform(group.second.begin(), group.second.end(), std::back_inserter(menus), forNavigator);
    return menus;
}

}  // namespace plexar
