/*
 * Runs the administrative generation jobs and turns their outcomes into messages or errors. Each
 * public method gathers what its job needs, from stored applications, settings or entered action
 * parameters, hands it to a generator or importer, and passes a failure on unchanged. Apart from
 * createRestFiles, which returns the job's own result, success becomes a text that starts with a
 * line break. The helpers above the methods translate a field attribute action into the matching
 * database update.
 */
#include "generation/generation_job_service.h"

#include <map>

#include "admin/admin_job_services.h"
#include "admin/field_attribute_actions.h"
#include "backend/default_systems.h"
#include "definition/entity_definition.h"
#include "definition/qorvane_application.h"
#include "definition/record_from_row.h"
#include "generation/table_file_import.h"
#include "generation/field_attribute_updates.h"
#include "generation/menu_generator.h"
#include "generation/rest_doc_writer.h"
#include "generation/swagger_import.h"
#include "session/action_parameters.h"
#include "store/db_connection.h"
#include "util/common_utils.h"

namespace plexar {
namespace {

using ActionValues = std::map<std::string, std::string, std::less<>>;

// Maps an action name to the attribute it sets. CreateDefferedLov is absent because it needs
// several values rather than one attribute, and is handled before the lookup.
const std::map<std::string_view, EntityFormFieldActionValue>& attributeOfAction()
{
    static const std::map<std::string_view, EntityFormFieldActionValue> attributes = {
        {"MakeReadOnly", EntityFormFieldActionValue::readOnly},
        {"MakeHidden", EntityFormFieldActionValue::hidden},
        {"MakeRequired", EntityFormFieldActionValue::required},
        {"MakeRequiredInSearch", EntityFormFieldActionValue::isRequiredInSearch},
        {"MakeNotPosted", EntityFormFieldActionValue::notPosted},
        {"MakeNotCopied", EntityFormFieldActionValue::notCopied},
        {"MakeInTransient", EntityFormFieldActionValue::inTransient},
    };
    return attributes;
}

// The texts last entered for the action's parameters, by parameter name.
ActionValues actionValues(ActionParameters& parameters, const FieldAttributeAction& action)
{
    ActionValues values;
    // Each value is looked up under a key made of action and parameter name, so two actions with a
    // parameter of the same name keep separate entries.
    for (std::string_view parameter : action.parameters)
        values.emplace(parameter, parameters.text(ActionParameters::key(action.name, parameter)));
    return values;
}

// Gives an empty text for a parameter the action does not declare, which lets one call site serve
// actions with different parameter lists. The result refers into the map or to the static text, so
// the map must outlive it; do not pass a temporary.
const std::string& valueOf(const ActionValues& values, std::string_view name)
{
    static const std::string none;
    // The map's transparent comparator allows this search by string_view without building a
    // string.
    const auto found = values.find(name);
    return found == values.end() ? none : found->second;
}

// Carries out one action with the parameters entered for it. The criterion is read once, as both
// branches use it to select fields.
Result<> applyFieldAttributeAction(ActionParameters& parameters, DbConnection& database,
                                   const FieldAttributeAction& action)
{
    const ActionValues values = actionValues(parameters, action);
    const SelectCriteriaType criterion =
        CommonUtils::getSelectCriteriaTypeFormString(valueOf(values, "selectCriteriaType"));
    // The name is compared exactly as spelled here, so it must change together with the action's
    // definition. If it no longer matched, the action would fall through to the lookup below,
    // which has no entry for it.
    if (action.name == "CreateDefferedLov") {
        return createHrefSelectForFields(database, valueOf(values, "applicationCode"), valueOf(values, "fieldName"),
                                         criterion,
                                         {.lovHrefPath = valueOf(values, "lovHrefPath"),
                                          .selectPathCode = valueOf(values, "selectPathCode"),
                                          .selectPathCodeFieldLabel = valueOf(values, "selectPathCodeFieldLabel"),
                                          .selectPathCodeFieldName = valueOf(values, "selectPathCodeFieldName")});
    }
    // at() throws for a name that is not in the map instead of returning an error, so a new action
    // needs an entry there or a branch of its own above.
    return updateFieldAttributes(database, valueOf(values, "applicationCode"), attributeOfAction().at(action.name),
                                 valueOf(values, "fieldName"), valueOf(values, "pathUrl"), criterion);
}

// Keeps an unset folder apart from an empty path, so the job receiving it can tell that nothing
// was configured.
std::optional<std::filesystem::path> folderSetting(const AdminJobServices& services, std::string_view key)
{
    const auto text = services.setting(key);
    return text ? std::optional<std::filesystem::path>(*text) : std::nullopt;
}

}  // namespace

Result<std::string> GenerationJobService::createRestApis(DbConnection& database, std::string_view applicationCode)
{
    // The code is bound rather than joined into the statement. Ordering by id makes the choice
    // repeatable: should several rows share a code, the one with the lowest id is used.
    auto rows = database.findBySQL("SELECT * FROM qorvane_application WHERE code = ? ORDER BY id",
                                   {Json(std::string(applicationCode))});
    if (!rows)
        return Error{rows.error()};
    // A query that succeeds without rows is still a failure here, because the generator cannot
    // work without an application record.
    if (rows->empty())
        return Error{"\nFailed to create REST APIs"};
    const auto application = parsedRecord<QorvaneApplication>(rows->at(0));
    if (!application)
        return Error{application.error()};
    MenuGenerator generator(_parts.descriptions, _parts.definitions, _parts.random, database, *application);
    if (auto created = generator.createAllMenuPaths(); !created)
        return Error{created.error()};
    return "\nREST APIs are successfully created for  " + application->name.value_or("");
}

Result<std::string> GenerationJobService::importRestDocs(DbConnection& database, const AdminJobServices& services)
{
    // The transport is dereferenced in the call below, so its absence has to be reported first.
    if (!services.transport)
        return Error{"no connection is available"};
    auto imported = createSwaggerMenus(_parts.descriptions.replies, database, *services.transport,
                                       services.setting(AdminJobServices::kVismaApiBaseUrlKey));
    if (!imported)
        return Error{imported.error()};
    return "\n" + std::to_string(imported->paths) + " menu paths and " + std::to_string(imported->fields) +
           " form fields are imported";
}

Result<std::vector<std::filesystem::path>> GenerationJobService::createRestFiles(DbConnection& database,
                                                                                 const AdminJobServices& services)
{
    // The qualifier is required: inside the class the plain name finds this member and hides the
    // free function that does the work. Settings are read at each call, so a changed folder or
    // address applies to the next run.
    return plexar::createRestFiles(database, {folderSetting(services, AdminJobServices::kRestDocFolderKey),
                                              services.setting(AdminJobServices::kRestDocServerUrlKey),
                                              services.setting(AdminJobServices::kRestDocDocumentationUrlKey)});
}

Result<std::string> GenerationJobService::createMenusFromTableFiles(DbConnection& database, const AdminJobServices& services)
{
    // Qualified for the same reason as in createRestFiles. Table and key folders are passed
    // separately, and either may be unset.
    if (auto created = plexar::createMenusFromTableFiles(database, {folderSetting(services, AdminJobServices::kTableFolderKey),
                                                         folderSetting(services, AdminJobServices::kKeyFolderKey)});
        !created)
        return Error{created.error()};
    return std::string("\nOracle EBS menu paths are created");
}

Result<std::string> GenerationJobService::runFieldAttributeAction(DbConnection& database,
                                                                  const FieldAttributeAction& action)
{
    if (auto done = applyFieldAttributeAction(_parts.actionParameters, database, action); !done)
        return Error{done.error()};
    return "\n" + std::string(action.name) + " is successfully complete";
}

// Creates the child paths for one application, starting from the table file application and the
// type of described tables. A given code replaces that pair only when its stored type can be read.
Result<std::string> GenerationJobService::createMenuPathsWithParentPath(
    DbConnection& database, const std::optional<std::string>& applicationCode)
{
    std::string code(kTableFileApplicationCode);
    EntityType type = typePlaying(&SystemRoles::typesDescribedTables);
    if (applicationCode) {
        auto rows = database.findBySQL("SELECT type FROM qorvane_application WHERE code = ? ORDER BY id",
                                       {Json(*applicationCode)});
        if (!rows)
            return Error{rows.error()};
        // The type is checked to be text before it is read, since a database null would not
        // convert. No row, a null and an unrecognised type all end as none, which keeps the
        // defaults and is not reported as an error; only a failed query is.
        const auto stored = rows->empty() || !rows->at(0)["type"].is_string()
                                ? std::nullopt
                                : EntityDefinition::getEntityTypeFromString(rows->at(0)["type"].get<std::string>());
        // Code and type change together, so paths are never created for one application with the
        // type of another.
        if (stored) {
            code = *applicationCode;
            type = *stored;
        }
    }
    if (auto created = createMenuPathsWithParentPathForAll(database, code, type); !created)
        return Error{created.error()};
    return std::string("\nChild menu paths are successfully created for Oracle EBS");
}

}  // namespace plexar
