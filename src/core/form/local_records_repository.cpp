/*
 * Finds and deletes the table row that belongs to a local record's document. Both operations take
 * the table from the definition's entity path, check that it is a local one, and then use a
 * repository set up for the record class that owns it. A path that is not local is no error: the
 * read gives an empty object and the delete an empty optional, while a failing store gives an
 * Error.
 */
#include "form/local_records_repository.h"

#include "definition/db_repository.h"
#include "definition/local_data_repository.h"
#include "form/local_records_tables.h"

namespace plexar {
namespace {

std::string entityPathOf(const FormHeader& formHeader)
{
    const auto& definition = formHeader.entityDefinition;
    return definition && definition->entityPath ? *definition->entityPath : std::string();
}

// A repository of the record class that owns the table; none for a table the store
// does not have.
std::optional<DbRepository> repositoryFor(const LocalDataRepository& localTables, std::string_view table)
{
    const auto className = localClassName(table);
    if (!className)
        return std::nullopt;
    DbRepository repository = localTables.getClientRepository();
    repository.initEntity(*className);
    return repository;
}

}  // namespace

Result<Json> FormHeaderRepositoryLocal::findLocalEntity(const LocalDataRepository& localTables, const FormHeader& formHeader)
{
    const std::string path = entityPathOf(formHeader);
    if (!isLocalEntityPath(path) || !formHeader.formData)
        return Json::object();
    auto repository = repositoryFor(localTables, path);
    const Json& data = *formHeader.formData;
    // A missing id and form data that is not an object both count as null, and null passes the
    // check below, so the lookup still runs with the data. An id held as text does not pass:
    // {"id": 7} is looked up, {"id": "7"} gives an empty object.
    const Json id = data.is_object() ? data.value("id", Json()) : Json();
    if (!repository || !(id.is_null() || id.is_number_integer()))
        return Json::object();  // only an integer id names a row
    auto row = repository->findObjectByData(data);
    if (!row)
        return Error{"The local record could not be read: " + row.error()};
    return row;
}

Result<std::optional<bool>> FormHeaderRepositoryLocal::deleteLocalEntity(const LocalDataRepository& localTables,
                                                                        const FormHeader& formHeader)
{
    const std::string table = localTableOf(entityPathOf(formHeader));
    if (!isLocalEntityPath(table))
        return std::optional<bool>();
    auto repository = repositoryFor(localTables, table);
    if (!repository)
        return std::optional<bool>();
    // Form data that is missing or not an object becomes an empty object, so the delete is still
    // asked for, only without an id.
    const Json data = withNumericId(
        formHeader.formData && formHeader.formData->is_object() ? *formHeader.formData : Json::object());
    auto deleted = repository->deleteEntity(data);
    if (!deleted)
        return Error{deleted.error()};
    return std::optional<bool>(*deleted);
}

}  // namespace plexar
