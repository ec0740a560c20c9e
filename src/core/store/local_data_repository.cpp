/*
 * Resolves the record class for a save, builds the menu queries and passes raw SQL on, each
 * through a repository made for that one call, so calls share no repository state. A save goes
 * from class name to initEntity to the write, and initEntity has to come first because it tells
 * the repository which record class it serves. In the guarded calls a thrown exception becomes the
 * fallback, while checked and valueOr deal with failures that come back as values.
 */
#include "store/local_data_repository.h"

#include "definition/entity_definition.h"
#include "form/form_header.h"
#include "util/json_text.h"
#include "util/string_extension.h"

namespace plexar {

void LocalDataRepository::logFailure(std::string_view fixedText, std::string_view error)
{
    qorLog(std::string(fixedText) + std::string(error) + ", LocalDataRepository");
}

std::optional<Json> LocalDataRepository::checked(std::string_view fixedText, Json saved)
{
    // A failed save can come back as an ordinary object with an "error" key, which guarded cannot
    // see because nothing is thrown. It is logged here and still returned, so the caller can read
    // the reason. An error that is not a string, such as {"error": {"code": 5}}, is logged as the
    // text of the whole object.
    if (saved.is_object() && saved.contains("error"))
        logFailure(fixedText, saved["error"].is_string() ? saved["error"].get<std::string>() : jsonText(saved));
    return saved;
}

std::string LocalDataRepository::classNameForEntityPath(std::string_view entityPath)
{
    // Without "?q", find gives npos and substr takes the whole path, so "menu_path" becomes
    // "MenuPath".
    const auto query = entityPath.find("?q");
    const std::string className = StringExtension::snakeToPascalCase(entityPath.substr(0, query));
    qorLog("saveWithFormHeader className " + std::string(entityPath) + " :  " + className);
    return className;
}

Result<std::optional<Json>> LocalDataRepository::saveEntityByPath(Json row, std::optional<std::string> entityPath,
                                                                  bool isNewEntity)
{
    // A missing path is reported as an Error. A failure of the save itself arrives inside a
    // successful Result, as an empty optional after an exception or as the {"error": ...} object.
    if (!entityPath)
        return Error{"A generic record needs an entity path to be saved"};
    const std::string className = classNameForEntityPath(*entityPath);
    return guarded("Error saveEntity  ", std::optional<Json>{}, [&] {
        DbRepository repo = getClientRepository();
        repo.initEntity(className);
        return checked("Error saveEntity  ", repo.saveEntity(std::move(row), isNewEntity));
    });
}

std::optional<Json> LocalDataRepository::saveWithFormHeader(const FormHeader& formHeader, bool isNewEntity,
                                                           std::string_view className)
{
    return guarded("Error saveEntity  ", std::optional<Json>{}, [&] {
        DbRepository repo = getClientRepository();
        repo.initEntity(className);
        return checked("Error saveEntity  ", repo.saveWithFormHeader(formHeader, isNewEntity));
    });
}

std::vector<MenuPath> LocalDataRepository::searchRecordsAsObjectsForMenuPaths(const Json& values)
{
    constexpr std::string_view text = "searchRecordsAsObjectsForMenuPaths  ";
    return guarded(text, std::vector<MenuPath>{}, [&] {
        return valueOr(text, repository<MenuPath>().searchRecordsAsObjects(values, MenuPath::kTableName),
                       std::vector<MenuPath>{});
    });
}

std::optional<std::vector<MenuFormField>> LocalDataRepository::getMenuFields(std::optional<std::int64_t> menuPathId)
{
    // No value means that no id was given; an empty list means no fields or a failed query.
    if (!menuPathId)
        return std::nullopt;
    // The id is passed as text, but menu_path_id is an INTEGER column, so SQLite converts "7" to 7
    // before comparing.
    return getRecordsAsObjectsFromSQL<MenuFormField>("SELECT * FROM menu_form_field WHERE menu_path_id = ?",
                                                     {std::to_string(*menuPathId)});
}

std::vector<MenuPath> LocalDataRepository::getChildMenus(const MenuPath& menuPath)
{
    const auto type = EntityDefinition::getEntityTypeAsString(menuPath.type);
    if (!type)
        return {};
    std::string sql = "SELECT * FROM menu_path WHERE type = ? AND parent_path_code = ?"
                      " AND parent_path_url != path_url";
    std::vector<Json> args = {*type, menuPath.parentPathCode ? Json(*menuPath.parentPathCode) : Json()};
    // The condition and its argument are added together and at the end, which keeps args in the
    // order of the ? marks: two without a parent URL, three with one.
    if (StringExtension::isNotNull(menuPath.parentPathUrl)) {
        sql += " AND parent_path_url = ?";
        args.emplace_back(*menuPath.parentPathUrl);
    }
    return getRecordsAsObjectsFromSQL<MenuPath>(sql, args);
}

Json LocalDataRepository::runSQL(std::string_view sql, const std::vector<Json>& args)
{
    auto rows = getClientRepository().runSQL(sql, args);
    if (!rows) {
        // The caller receives just an empty list, so this log entry is what records the failure.
        logFailure("runSQL error  ", "the statement failed");
        return Json::array();
    }
    return *rows;
}

Json LocalDataRepository::executeSQL(std::string_view sql, const std::vector<Json>& args)
{
    getClientRepository().executeSQL(sql, args);
    return Json::array();
}

}  // namespace plexar
