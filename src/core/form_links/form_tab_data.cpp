/*
 * Gives the tabs of an open form their data. For a child tab it first looks for a child document
 * that already holds data, and otherwise loads the data from the back end into the child kept
 * under the tab's path. getAllCloudElementForOtherTabs wraps this lookup and turns a pending
 * header or a thrown exception into flags the tab can act on. The actions are read separately,
 * through a join of two local tables.
 */
#include "form_links/form_tab_data.h"

#include <exception>

#include "definition/action_assignment.h"
#include "definition/action_header.h"
#include "form/init_lov_values.h"
#include "form/rest_cloud.h"
#include "store/local_data_repository.h"

namespace plexar {
namespace {

FormHeaderPtr childWithData(const FormHeader& document, const std::string& key)
{
    // The count test comes first because at() throws for a key that is not there.
    if (!document.childForms || document.childForms->count(key) == 0)
        return nullptr;
    const FormHeaderPtr& child = document.childForms->at(key);
    const bool hasData = child && child->formData && !child->formData->is_null() && !child->formData->empty();
    return hasData ? child : nullptr;
}

}  // namespace

bool FormTabData::isHeaderPending(const FormHeader& document)
{
    // Without a definition the header is not pending. With one, either of the two submission
    // settings is enough to let the child tabs load.
    const EntityDefinition* definition = document.entityDefinition.get();
    return document.formViewMode == FormViewMode::create && definition &&
           definition->enableSingleFormSubmission != 1 && !definition->singleFormSubmissionEnabled;
}

std::string FormTabData::childLinkOf(const FormHeader& document, const std::string& path)
{
    const std::optional<EntityType> type = document.entityType();
    // With path "Items", SAP HANA cloud gives "A_Items"; Oracle Cloud with entity path "orders"
    // gives "orders-Items".
    if (type == EntityType::sapHanaCloud)
        return "A_" + path;
    if (type == EntityType::oracleCloud)
        return document.entityDefinition->entityPath.value_or("") + "-" + path;
    return path;
}

FormHeaderPtr FormTabData::getDataForOthersTab(const FormHeaderPtr& document, const std::string& path,
                                               const std::string& name, FormViewMode tabViewMode,
                                               const std::optional<AppInstance>& appInstance,
                                               LovPreloadQueue& lovQueue)
{
    // The path is tried before the name, and a child without data does not stop the search. A hit
    // still sets the document's view mode, so both ways out leave the tab's mode behind.
    for (const std::string& key : {path, name})
        if (FormHeaderPtr held = childWithData(*document, key)) {
            document->formViewMode = tabViewMode;
            return held;
        }
    FormHeaderPtr child = document->childForms && document->childForms->count(path) > 0
                              ? document->childForms->at(path)
                              : nullptr;
    RestCloudDocument form{*document, document->entityPath, document->fullEntityPath};
    // Declared outside the if because the loader is given a pointer to it, so it has to live as
    // long as the loader does.
    std::optional<RestCloudDocument> childDocument;
    if (child)
        childDocument.emplace(RestCloudDocument{*child, child->entityPath, child->fullEntityPath});
    RestCloud loader(form, childDocument ? &*childDocument : nullptr, childLinkOf(*document, path), appInstance);
    Json data = loader.getAndSetCloudEntityDataAsMap();
    if (child)
        child->formData = std::move(data);
    // Set only after the load: when loading throws, this line is not reached and the earlier mode
    // is not overwritten here.
    document->formViewMode = tabViewMode;
    InitLovValues{child}.set(lovQueue);
    return child;
}

ChildTabData FormTabData::getAllCloudElementForOtherTabs(const FormHeaderPtr& document, bool headerPending,
                                                         const FormTabTitle& title, FormViewMode tabViewMode,
                                                         const std::optional<AppInstance>& appInstance,
                                                         LovPreloadQueue& lovQueue)
{
    if (headerPending)
        return {.child = nullptr, .hasChildData = false, .backToFirstTab = false};
    try {
        return {.child = getDataForOthersTab(document, title.path.value_or(""), title.name.value_or(""), tabViewMode,
                                             appInstance, lovQueue),
                .hasChildData = true,
                .backToFirstTab = false};
    } catch (const std::exception&) {
        // The lookup reports a failed load by throwing, and the exception ends here. hasChildData
        // stays true so that the failure is not taken for a pending header; backToFirstTab tells
        // the two apart.
        return {.child = nullptr, .hasChildData = true, .backToFirstTab = true};
    }
}

void FormTabData::updateFormActions(FormHeader& document)
{
    const std::optional<std::string> entityPath =
        document.entityDefinition ? document.entityDefinition->entityPath : std::nullopt;
    if (!entityPath)
        return;
    std::vector<FormEntityAction> actions;
    // Assignments are walked in query order and each adds its headers at the end, so assignments
    // to headers 7 and 3 give the actions 7, 3. One without a header id adds nothing.
    for (const ActionAssignment& assignment : LocalDataRepository::searchRecordsAsObjects<ActionAssignment>(
             Json{{"menu_path_code", *entityPath}}, "action_assignment", {}, true)) {
        if (!assignment.actionHeaderId)
            continue;
        for (ActionHeader& header : LocalDataRepository::searchRecordsAsObjects<ActionHeader>(
                 Json{{"id", *assignment.actionHeaderId}}, "action_header", {}, true))
            actions.push_back(FormEntityAction{.name = {}, .link = {}, .kind = {}, .actionHeader = std::move(header),
                                               .actionType = {}});
    }
    // The list is replaced as a whole, and only when a header was found. Assignments that lead to
    // no header therefore also leave the loaded actions in place.
    if (!actions.empty())
        document.formEntityActions = std::make_shared<std::vector<FormEntityAction>>(std::move(actions));
}

}  // namespace plexar
