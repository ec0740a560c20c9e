#include "form/local_records_repository.h"

#include "definition/db_repository.h"
#include "definition/local_data_repository.h"
#include "form/local_records_tables.h"
#include "definition/db_repository.h"
#include "session/local_data.h"
#include "session/session.h"

namespace plexar {
namespace {

std::string entityPathOf(const FormHeader& formHeader)
{
    const auto& definition = formHeader.entityDefinition;
    return definition && definition->entityPath ? *definition->entityPath : std::string();
}

// A repository of the record class that owns the table; none for a table the store
// does not have.
std::optional<DbRepository> repositoryFor(Session& session, std::string_view table)
{
    const auto className = localClassName(table);
    if (!className)
        return std::nullopt;
    DbRepository repository = localData(session).getClientRepository();
    repository.initEntity(*className);
    return repository;
}

}  // namespace

Json FormHeaderRepositoryLocal::findLocalEntity(Session& session, const FormHeader& formHeader)
{
    const std::string path = entityPathOf(formHeader);
    if (!isLocalEntityPath(path) || !formHeader.formData)
        return Json::object();
    try {
        auto repository = repositoryFor(session, path);
        if (!repository)
            return Json::object();
        auto row = repository->findObjectByData(*formHeader.formData);
        if (!row) {
            session.log("findLocalEntity " + path + " : " + row.error());
            return Json::object();
        }
        return *row;
    } catch (const std::exception& failure) {
        session.log("findLocalEntity " + path + " : " + failure.what());
        return Json::object();
    }
}

std::optional<bool> FormHeaderRepositoryLocal::deleteLocalEntity(Session& session, const FormHeader& formHeader)
{
    const std::string table = localTableOf(entityPathOf(formHeader));
    if (!isLocalEntityPath(table))
        return std::nullopt;
    auto repository = repositoryFor(session, table);
    if (!repository)
        return std::nullopt;
    const Json data = withNumericId(
        formHeader.formData && formHeader.formData->is_object() ? *formHeader.formData : Json::object());
    try {
        auto deleted = repository->deleteEntity(data);
        if (!deleted) {
            session.log("deleteEntity error  " + deleted.error());
            return std::nullopt;
        }
        return *deleted;
    } catch (const std::exception& failure) {
        session.log(std::string("deleteEntity error  ") + failure.what());
        return std::nullopt;
    }
}

}  // namespace plexar
