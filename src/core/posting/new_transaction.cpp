/*
 * Builds a new document in create mode from selected search rows and returns the state machine
 * over it. The target menu path gives the definition, the selection gives the lines, and the
 * override may add fetched lines, which flow into the lines and into the tabs. The steps share one
 * FormHeader, owned by the form service, and each relies on what earlier ones put there: lines go
 * into formData before the tabs are set, links are read from the document after that, and lists of
 * values are loaded last from the finished fields. A failing step drops the whole document.
 */
#include "posting/new_transaction.h"

#include <algorithm>

#include "backend/entity_urls.h"
#include "backend/lov/lov_cloud.h"
#include "backend/backend_system.h"
#include "definition/changed_copy.h"
#include "form/form_header_service.h"
#include "posting/form_override_controller.h"
#include "posting/transaction_lines.h"
#include "posting/transaction_tabs.h"
#include "posting/transaction_target.h"
#include "session/default_value_tokens.h"
#include "session/local_data.h"
#include "session/session.h"
#include "util/identifier_labels.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

void nameTarget(EntityDefinition& target, const EntityDefinition& searchDefinition)
{
    target.enableSingleFormSubmission = 1;
    target.selectedAction = searchDefinition.selectedAction;
    // The target's own name is put in capital words; without one the searched entity's name is
    // taken over unchanged.
    target.entityName = target.entityName ? getCapitalWords(target.entityName) : searchDefinition.entityName;
}

std::optional<Json> firstRowOf(const Json& selection)
{
    // One row map is its own first row. An empty list, or a list that starts with something other
    // than an object, gives none, and the override then fails as soon as it asks for the row.
    if (selection.is_object())
        return selection;
    if (selection.is_array() && !selection.empty() && selection[0].is_object())
        return selection[0];
    return std::nullopt;
}

// Fills the cache of lists of values that the form reads for the first line's fields.
Result<> _reviewAndUpdateLovValues(const FormHeaderService& service)
{
    const FormHeader& document = *service.formHeader;
    const auto& names = service.parts.record.valueLists.lovFieldNames();
    if (!names || !document.formData)
        return {};
    // Candidate fields are the top-level keys of the form data and the keys of the first line;
    // later lines add nothing. With {"items": [{"A": 1}, {"B": 2}]} only A is looked up.
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.formData->items()) {
        if (key != "items") {
            keys.push_back(key);
        } else if (value.is_array() && !value.empty() && value[0].is_object()) {
            for (const auto& [name, unused] : value[0].items())
                keys.push_back(name);
        }
    }
    // Keys are trimmed before the comparison, which is otherwise exact, so upper and lower case
    // matter.
    for (const std::string& key : keys) {
        const std::string name(trimText(key));
        if (std::find(names->begin(), names->end(), name) == names->end())
            continue;
        LovCloud lov(service.parts.record.valueListReads());
        lov.appInstance = service.appInstance;
        lov.entityDefinition = document.entityDefinition;
        // The look-up runs for its effect on the cache: the value found is dropped here and only a
        // failure counts, which ends the loop and fails the document.
        const auto found = lov.findLOVValue(name, {.entityPath = document.entityDefinition->entityPath});
        if (!found)
            return Error{found.error()};
    }
    return {};
}

Result<std::shared_ptr<FormHeaderBloc>> buildTransaction(Session& session,
                                                         const std::optional<AppInstance>& appInstance,
                                                         const EntityDefinition& searchDefinition,
                                                         const MenuPath* searchMenuPath, const Json& selection)
{
    const auto found = getPostMenuPathDetails(session.definitions(), localData(session), searchDefinition, searchMenuPath);
    if (!found)
        return Error{found.error()};
    const std::optional<MenuPath>& target = *found;
    // Having no target is no failure: the null pointer tells the caller that there is nothing to
    // open.
    if (!target || !target->entityDefinition)
        return std::shared_ptr<FormHeaderBloc>();
    // The changes are made on a copy, so the definition held by the menu path keeps its own name
    // and action.
    const std::shared_ptr<const EntityDefinition> definition = changedCopy(
        target->entityDefinition, [&](EntityDefinition& copy) { nameTarget(copy, searchDefinition); });
    // The searched entity's back-end type and prefixes with the target's module and path.
    EntityDefinition urlDefinition = searchDefinition;
    urlDefinition.entityModule = definition->entityModule;
    const auto url = EntityUrls::getFullEntityUrl(session.settings(), appInstance ? &*appInstance : nullptr,
                                                   &urlDefinition, {.entityPath = definition->entityPath});
    auto service = std::make_shared<FormHeaderService>(
        FormServiceParts::of(session),
        FormHeaderService::Params{.appInstance = appInstance, .entityPath = url, .isCloud = true});
    // A reference into the service, so all that is written to the document below is what the
    // returned state machine works on.
    FormHeader& document = *service->formHeader;
    document.entityDefinition = definition;
    document.menuPath = std::make_shared<MenuPath>(*target);
    document.formViewMode = FormViewMode::create;
    document.formData = Json::object();

    const std::vector<MenuFormField> fields = definition->formFields ? *definition->formFields : std::vector<MenuFormField>{};
    Json lines = linesFromSelection(TokenSources::of(session), fields, selection, target->singleEntityForPost == 1);
    fillFieldsFromSelectedRows(lines, selection, *definition);
    clearAuditFields(lines, *definition);

    // The controller lives for this call only. It needs the service with its definition already
    // set, because the pre-fill is chosen by the definition's entity path.
    FormOverrideController controller(FormOverrideParts::of(session));
    controller.formHeaderService = service;
    controller.mappedRowData = firstRowOf(selection);
    controller.selectedRows = selection;
    controller.entityDefinition = std::make_shared<EntityDefinition>(searchDefinition);
    if (const auto overridden = controller.override(); !overridden)
        return Error{overridden.error()};
    // A pre-fill may finish without setting lines, in which case fetchedData is absent and this
    // step still runs on each line. When lines were fetched, they are merged only for systems
    // whose profile asks for it; otherwise they reach just the tabs below.
    if (backendSystemOf(definition->entityType).profile().write.fillsLinesFromFetchedLine || !controller.fetchedData)
        for (Json& line : lines)
            applyFirstFetchedLine(fields, controller.fetchedData, line);
    document.formData = Json{{"items", std::move(lines)}};

    if (auto tabs = findAndSetOtherTabsForNewEntityAction(session.definitions(), session.valueLists(), localData(session), searchDefinition, *definition, document,
                                                          selection, controller.fetchedData,
                                                          service->page->currentFormTabTitles);
        !tabs)
        return Error{tabs.error()};
    // The links are read from the document, so this has to follow the step that sets up its tabs.
    // Each line gets the same links.
    for (Json& line : (*document.formData)["items"])
        line["links"] = getChildButtonLinks(document);
    if (auto lists = _reviewAndUpdateLovValues(*service); !lists)
        return Error{lists.error()};
    service->page->docTitle = getCapitalWords(definition->entityName);
    return std::make_shared<FormHeaderBloc>(service);
}

}  // namespace

Result<std::shared_ptr<FormHeaderBloc>> createFormHeaderDetailsForPost(Session& session,
                                                                       const std::optional<AppInstance>& appInstance,
                                                                       const EntityDefinition& searchDefinition,
                                                                       const MenuPath* searchMenuPath,
                                                                       const Json& selection)
{
    // As in the override, a throw from any step becomes the outer error and a returned failure
    // stays in the inner result, so callers see one kind of error. A null pointer passes through
    // as a success.
    auto built = resultOf(
        [&] { return buildTransaction(session, appInstance, searchDefinition, searchMenuPath, selection); });
    if (!built)
        return Error{built.error()};
    return std::move(*built);
}

}  // namespace plexar
