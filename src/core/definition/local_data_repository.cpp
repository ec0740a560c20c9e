/*
 * Runs requests for configuration records on freshly made repositories inside logged, so that a
 * thrown exception and a returned failure both end as an Error whose text is in the log. Saves
 * that name their record class as text configure the generic repository through initEntity, while
 * the menu queries pass SQL with bound values to the typed template methods. No results are kept
 * between calls.
 */
#include "definition/local_data_repository.h"

#include "definition/entity_definition.h"
#include "store/db_connection.h"
#include "util/log.h"
#include "util/string_extension.h"

namespace plexar {

void LocalDataRepository::logFailure(std::string_view fixedText, std::string_view error) const
{
    // Nothing is put between the parts, so fixedText brings its own trailing blanks: "runSQL error
    // " with "no such table" is written as "runSQL error  no such table, LocalDataRepository".
    _database.log().write(std::string(fixedText) + std::string(error) + ", LocalDataRepository");
}

std::string LocalDataRepository::classNameForEntityPath(std::string_view entityPath) const
{
    // Without "?q" find gives npos, and substr(0, npos) keeps the whole path.
    const auto query = entityPath.find("?q");
    const std::string className = StringExtension::snakeToPascalCase(entityPath.substr(0, query));
    _database.log().write("saveWithFormHeader className " + std::string(entityPath) + " :  " + className);
    return className;
}

Result<Json> LocalDataRepository::saveEntityByPath(Json row, std::optional<std::string> entityPath,
                                                   bool isNewEntity) const
{
    // Refused before logged is entered, so this failure reaches the caller but is not written to
    // the log.
    if (!entityPath)
        return Error{"A generic record needs an entity path to be saved"};
    return saveRowOf(classNameForEntityPath(*entityPath), std::move(row), isNewEntity);
}

Result<Json> LocalDataRepository::saveRowOf(std::string_view className, Json row, bool isNewEntity) const
{
    return logged("Error saveEntity  ", [&] {
        DbRepository repo = getClientRepository();
        // The generic repository is made without a class name, so initEntity must run before the
        // save. Moving the row is fine because logged runs the request once.
        repo.initEntity(className);
        return repo.saveEntity(std::move(row), isNewEntity);
    });
}

Result<Json> LocalDataRepository::saveLinesOf(std::string_view className, Json lines, bool isNewEntity) const
{
    return logged("Error saveEntity  ", [&] {
        DbRepository repo = getClientRepository();
        repo.initEntity(className);
        return repo.saveLines(std::move(lines), isNewEntity);
    });
}

Result<std::vector<MenuPath>> LocalDataRepository::searchRecordsAsObjectsForMenuPaths(const Json& values) const
{
    return logged("searchRecordsAsObjectsForMenuPaths  ", [&] {
        return repository<MenuPath>().searchRecordsAsObjects(values, MenuPath::kTableName);
    });
}

Result<std::optional<std::vector<MenuFormField>>> LocalDataRepository::getMenuFields(
    std::optional<std::int64_t> menuPathId) const
{
    using Fields = std::optional<std::vector<MenuFormField>>;
    // A missing id succeeds with no list at all, unlike an id without matching rows, which gives
    // an empty list.
    if (!menuPathId)
        return Fields{};
    auto fields = getRecordsAsObjectsFromSQL<MenuFormField>("SELECT * FROM menu_form_field WHERE menu_path_id = ?",
                                                            {std::to_string(*menuPathId)});
    if (!fields)
        return Error{fields.error()};
    return Fields{std::move(*fields)};
}

Result<std::vector<MenuPath>> LocalDataRepository::getChildMenus(const MenuPath& menuPath) const
{
    const auto type = EntityDefinition::getEntityTypeAsString(menuPath.type);
    if (!type)
        return std::vector<MenuPath>{};
    // In SQL a comparison with NULL is not true, so rows lacking either URL drop out along with
    // those that are their own parent.
    std::string sql = "SELECT * FROM menu_path WHERE type = ? AND parent_path_code = ?"
                      " AND parent_path_url != path_url";
    // The values follow the order of the placeholders: type, parent code, then the URL if its
    // condition is added.
    std::vector<Json> args = {*type, menuPath.parentPathCode ? Json(*menuPath.parentPathCode) : Json()};
    if (StringExtension::isNotNull(menuPath.parentPathUrl)) {
        sql += " AND parent_path_url = ?";
        args.emplace_back(*menuPath.parentPathUrl);
    }
    return getRecordsAsObjectsFromSQL<MenuPath>(sql, args);
}

Result<Json> LocalDataRepository::runSQL(std::string_view sql, const std::vector<Json>& args) const
{
    return logged("runSQL error  ", [&] { return getClientRepository().runSQL(sql, args); });
}

Result<> LocalDataRepository::executeSQL(std::string_view sql, const std::vector<Json>& args) const
{
    return logged("executeSQL error  ", [&] { return getClientRepository().executeSQL(sql, args); });
}

}  // namespace plexar
