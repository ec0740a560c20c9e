/*
 * Resolves the menu path that a post action leads to. A path code and a URL, taken from the search
 * menu path or else from the entity definition, shape the cache key as well as the SQL filter. A
 * cached entry is returned without a query. On a miss the last matching row has its form fields
 * loaded first and is then cached, so an entry stored here already carries its fields.
 */
#include "posting/transaction_target.h"

#include <memory>
#include <vector>

#include "backend/backend_system.h"
#include "definition/changed_copy.h"
#include "definition/definition_caches.h"
#include "definition/local_data_repository.h"
#include "definition/parse_to_string.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

bool isSingleCode(const std::optional<std::string>& code)
{
    // An empty string counts as no code, and so does a list such as "A,B".
    return code && !code->empty() && code->find(',') == std::string::npos;
}

std::optional<std::string> targetPostUrl(const EntityDefinition& searchDefinition, const MenuPath* searchMenuPath)
{
    if (searchMenuPath && searchMenuPath->postUrl)
        return searchMenuPath->postUrl;
    return searchDefinition.postUrl;
}

Result<std::vector<MenuPath>> matchingMenuPaths(const LocalDataRepository& local,
                                                const std::optional<std::string>& code,
                                                const std::optional<std::string>& url)
{
    const bool urlIsSet = StringExtension::isNotNull(url);
    if (!StringExtension::isNotNull(code)) {
        // With neither a code nor a URL no query runs, and the caller reads the empty list as no
        // target.
        if (!urlIsSet)
            return std::vector<MenuPath>{};
        return local.getRecordsAsObjectsFromSQLForMenu("SELECT * FROM menu_path WHERE path_url = ?", {*url});
    }
    if (urlIsSet)
        return local.getRecordsAsObjectsFromSQLForMenu(
            "SELECT * FROM menu_path WHERE path_code = ? AND path_url = ?", {*code, *url});
    return local.getRecordsAsObjectsFromSQLForMenu("SELECT * FROM menu_path WHERE path_code = ?", {*code});
}

}  // namespace

std::optional<std::string> targetPostPathCode(const EntityDefinition& searchDefinition,
                                              const MenuPath* searchMenuPath)
{
    if (searchMenuPath && isSingleCode(searchMenuPath->postPathCode))
        return searchMenuPath->postPathCode;
    // The definition's code also needs the backend profile's consent, which the search menu path's
    // code above does not.
    if (isSingleCode(searchDefinition.postPathCode) &&
        backendSystemOf(searchDefinition.entityType).profile().write.takesDefinitionPostPathCode)
        return searchDefinition.postPathCode;
    return std::nullopt;
}

std::string targetCacheKey(const EntityDefinition& searchDefinition, const MenuPath* searchMenuPath)
{
    const std::string typeName = ParseToString::toValue(searchDefinition.entityType);
    // For a type text "T", the code "C1" gives "T_C1"; without a code, the URL "/u" gives "T/u"
    // and no URL gives "Tnull".
    if (const auto code = targetPostPathCode(searchDefinition, searchMenuPath))
        return typeName + "_" + *code;
    return typeName + targetPostUrl(searchDefinition, searchMenuPath).value_or("null");
}

Result<> loadMenuFields(const LocalDataRepository& data, MenuPath& menuPath)
{
    auto read = data.getMenuFields(menuPath.id);
    if (!read)
        return Error{read.error()};
    std::vector<MenuFormField> fields = read->value_or(std::vector<MenuFormField>{});
    // The definition gets its own copy of the fields, so this must run before the move below
    // empties the list.
    if (menuPath.entityDefinition)
        menuPath.entityDefinition = changedCopy(menuPath.entityDefinition, [&](EntityDefinition& copy) {
            copy.formFields = std::make_shared<std::vector<MenuFormField>>(fields);
        });
    menuPath.menuFormFields = std::move(fields);
    return {};
}

Result<std::optional<MenuPath>> getPostMenuPathDetails(DefinitionCaches& definitions, const LocalDataRepository& data, const EntityDefinition& searchDefinition,
                                                       const MenuPath* searchMenuPath)
{
    const std::string key = targetCacheKey(searchDefinition, searchMenuPath);
    if (const MenuPath* cached = definitions.menuPathOf(key))
        return std::optional<MenuPath>{*cached};
    auto rows = matchingMenuPaths(data, targetPostPathCode(searchDefinition, searchMenuPath),
                                  targetPostUrl(searchDefinition, searchMenuPath));
    if (!rows)
        return Error{rows.error()};
    if (rows->empty())
        return std::optional<MenuPath>{};
    MenuPath target = std::move(rows->back());
    // Loading comes before caching: when the read fails, nothing is kept and the next call queries
    // again.
    if (auto loaded = loadMenuFields(data, target); !loaded)
        return Error{loaded.error()};
    return std::optional<MenuPath>{definitions.keepMenuPath(key, std::move(target))};
}

}  // namespace plexar
