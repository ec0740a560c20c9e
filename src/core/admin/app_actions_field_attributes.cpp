// The administrator jobs that change field attributes in bulk and link the child paths
// of an application.
#include <map>

#include "admin/app_actions_cubit.h"
#include "admin/field_attribute_actions.h"
#include "definition/entity_definition.h"
#include "definition/qorvane_application.h"
#include "generation/ebs_import.h"
#include "generation/field_attribute_updates.h"
#include "store/db_connection.h"
#include "util/common_utils.h"

namespace plexar {
namespace {

using ActionValues = std::map<std::string, std::string, std::less<>>;

// The attribute each bulk action sets. "CreateDefferedLov" has no entry because
// runFieldAttributeAction handles it before looking here.
const std::map<std::string_view, EntityFormFieldActionValue>& attributeOfAction()
{
    // Built on the first call and shared afterwards; the keys are views of literals, so they stay
    // valid.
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
ActionValues actionValues(Session& session, const FieldAttributeAction& action)
{
    ActionValues values;
    // Each text is looked up under a key made from both the action's name and the parameter's. If
    // a parameter were listed twice, emplace would keep the first text.
    for (std::string_view parameter : action.parameters)
        values.emplace(parameter, ActionParameters::text(session, ActionParameters::key(action.name, parameter)));
    return values;
}

// A parameter the action does not have reads as empty text. The reference points into `values` or
// to the static string, so it must not outlive the map.
const std::string& valueOf(const ActionValues& values, std::string_view name)
{
    static const std::string none;
    const auto found = values.find(name);
    return found == values.end() ? none : found->second;
}

Result<> runFieldAttributeAction(Session& session, DbConnection& database, const FieldAttributeAction& action)
{
    const ActionValues values = actionValues(session, action);
    const SelectCriteriaType criterion =
        CommonUtils::getSelectCriteriaTypeFormString(valueOf(values, "selectCriteriaType"));
    // This action links fields to a selection path instead of setting an attribute, so it needs
    // the extra path parameters and returns before the attribute lookup.
    if (action.name == "CreateDefferedLov") {
        return createHrefSelectForFields(database, valueOf(values, "applicationCode"), valueOf(values, "fieldName"),
                                         criterion,
                                         {.lovHrefPath = valueOf(values, "lovHrefPath"),
                                          .selectPathCode = valueOf(values, "selectPathCode"),
                                          .selectPathCodeFieldLabel = valueOf(values, "selectPathCodeFieldLabel"),
                                          .selectPathCodeFieldName = valueOf(values, "selectPathCodeFieldName")});
    }
    // "MakeHidden", for instance, looks up `hidden` and passes it on with the application code,
    // field name, path and criterion. at() throws for a name without an entry, and runJob reports
    // that as a failed job.
    return updateFieldAttributes(database, valueOf(values, "applicationCode"), attributeOfAction().at(action.name),
                                 valueOf(values, "fieldName"), valueOf(values, "pathUrl"), criterion);
}

}  // namespace

void AppActionsCubit::completeAppActionWithForm(std::string_view actionKey)
{
    const FieldAttributeAction* action = findFieldAttributeAction(actionKey);
    // An unknown key does not go through runJob: it publishes Updating and then Error, not
    // UpdateError, and that last state carries no content.
    if (!action) {
        publishContentState(AppActionsStateKind::AppActionsUpdating, std::string(actionKey));
        publish(AppActionsState{AppActionsStateKind::AppActionsError, nullptr,
                                "\nFailed to complete " + std::string(actionKey)});
        return;
    }
    runJob(actionKey, [&]() -> Result<std::string> {
        // database() is called inside the work so that a missing database ends as a published
        // failure.
        if (auto done = runFieldAttributeAction(_session, database(), *action); !done)
            return failure(done.error());
        return "\n" + std::string(actionKey) + " is successfully complete";
    });
}

void AppActionsCubit::createMenuPathsWithParentPathForAll(const std::optional<std::string>& applicationCode)
{
    // Cleared before the first state is published, so subscribers do not see the paths of an
    // earlier export during this job.
    _fileNamesExported.clear();
    runJob("Menu Path for Oracle EBS", [&]() -> Result<std::string> {
        // These defaults stand unless a stored application replaces both of them below.
        std::string code(kEbsApplicationCode);
        EntityType type = EntityType::oracleCloudSimilar;
        if (applicationCode) {
            // The code is bound to the placeholder, not pasted into the SQL. If several rows share
            // it, the one with the lowest id is used.
            auto rows = database().findBySQL("SELECT type FROM qorvane_application WHERE code = ? ORDER BY id",
                                             {Json(*applicationCode)});
            // A failed read ends the job; only a missing row or an unusable type falls back to the
            // defaults.
            if (!rows)
                return failure(rows.error());
            const auto stored = rows->empty() || !rows->at(0)["type"].is_string()
                                    ? std::nullopt
                                    : EntityDefinition::getEntityTypeFromString(rows->at(0)["type"].get<std::string>());
            // Code and type change together: a known code whose type is not recognised leaves both
            // defaults in place, so one application's code is never paired with another's type.
            if (stored) {
                code = *applicationCode;
                type = *stored;
            }
        }
        // The namespace is spelled out because the plain name would find this member function and
        // hide the free one.
        if (auto created = plexar::createMenuPathsWithParentPathForAll(database(), code, type); !created)
            return failure(created.error());
        return std::string("\nChild menu paths are successfully created for Oracle EBS");
    });
}

}  // namespace plexar
