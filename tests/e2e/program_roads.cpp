#include "e2e/program_roads.h"

#include <gtest/gtest.h>

#include "backend/lov/lov_cloud.h"
#include "backend/rest_service.h"
#include "form/rest_cloud.h"
#include "search/search_screen_commands.h"
#include "store/local_data_repository.h"
#include "util/common_utils.h"

namespace plexar::test {
namespace {

// The menu path as a search screen hands it to a record it opens: with its child menu
// paths, each holding its form fields.
std::shared_ptr<MenuPath> withChildMenus(const MenuPath& path)
{
    auto children = std::make_shared<std::vector<MenuPath>>(LocalDataRepository::getChildMenus(path));
    for (MenuPath& child : *children)
        if (child.entityDefinition)
            child.entityDefinition->formFields = std::make_shared<std::vector<MenuFormField>>(
                LocalDataRepository::getMenuFields(child.id).value_or(std::vector<MenuFormField>{}));
    auto withChildren = std::make_shared<MenuPath>(path);
    withChildren->childMenus = std::move(children);
    return withChildren;
}

// The search screen of the menu path with each criterion's value typed into its field
// and its condition chosen.
SearchScreenActions searchActions(const AppInstance& instance, const MenuPath& path,
                                  std::shared_ptr<EntityDefinition> definition, const std::vector<SearchCriteria>& typed)
{
    SearchScreenActions actions;
    actions.entityDefinition = std::move(definition);
    actions.searchFormHeader = FormHeader::noParams();
    actions.criteriaFormHeader = FormHeader::path("search_criteria");
    actions.validateForm = [] { return true; };
    actions.menuPath = path;
    actions.appInstance = instance;
    for (const SearchCriteria& criterion : typed) {
        MenuFormField field(criterion.fieldName);
        field.textEditingController = criterion.fieldValue;
        field.isValueChanged = true;
        actions.searchFormHeader->formFields->push_back(field);
        (*actions.criteriaFormHeader->changedData)["search_criteria"]["0"][criterion.fieldName] = criterion.condition;
    }
    return actions;
}

}  // namespace

Json readFirstPage(const AppInstance& instance, const EntityDefinition& definition, std::string_view query)
{
    std::string url =
        CommonUtils::getLovSearchUrl(&instance, &definition, definition.entityPath.value_or("")).value_or("");
    if (!query.empty())
        url += (url.find('?') == std::string::npos ? "?" : "&") + std::string(query);
    const RestAnswer answer =
        RestService::init(instance)->get(CommonUtils::getPathWithQueryLimit(url, definition.entityType));
    if (!answer || !*answer || (*answer)->statusCode != 200) {
        ADD_FAILURE() << "No first page at " << url << ": "
                      << (!answer ? answer.error() : *answer ? (*answer)->body : "no answer");
        return Json::array();
    }
    const Json reply = Json::parse((*answer)->body, nullptr, false);
    return CommonUtils::getDataFromRestResult(reply, definition.entityType).value("items", Json::array());
}

std::shared_ptr<SearchResultService> searchFirstPage(const AppInstance& instance, const MenuPath& path,
                                                     std::shared_ptr<EntityDefinition> definition,
                                                     const std::vector<SearchCriteria>& typed)
{
    SearchScreenActions actions = searchActions(instance, path, std::move(definition), typed);
    const SearchButtonOutcome outcome = pressSearchButton(actions, SearchButton::search);
    if (outcome.failed || (outcome.message && outcome.message != kNoResultsFound))
        ADD_FAILURE() << "The search of " << path.pathCode.value_or("") << " failed: " << *outcome.message;
    return actions.searchResultService;
}

std::string failedSearchMessage(const AppInstance& instance, const MenuPath& path,
                                std::shared_ptr<EntityDefinition> definition)
{
    SearchScreenActions actions = searchActions(instance, path, std::move(definition), {});
    const SearchButtonOutcome outcome = pressSearchButton(actions, SearchButton::search);
    if (!outcome.message || outcome.message == kNoResultsFound)
        ADD_FAILURE() << "The search of " << path.pathCode.value_or("") << " did not fail";
    return outcome.message.value_or("");
}

FormHeaderService openRecord(const AppInstance& instance, const MenuPath& path,
                             std::shared_ptr<EntityDefinition> definition, std::optional<std::string> link,
                             std::optional<Json> row)
{
    FormHeaderService form({.appInstance = instance});
    form.event = FormHeaderEvent::get;
    form.formHeaderRepository->event = FormHeaderEvent::get;
    form.setFormHeader(FormHeader::withEntity(std::move(link), std::move(definition)));
    if (row)
        form.formHeader->formData = std::move(*row);
    form.formHeader->menuPath = withChildMenus(path);
    if (const auto loaded = form.getFormHeaderData(); !loaded)
        ADD_FAILURE() << "The record did not open: " << loaded.error();
    return form;
}

Json readChildTab(const AppInstance& instance, FormHeader& record, const std::string& pathCode)
{
    if (!record.childForms || record.childForms->count(pathCode) == 0) {
        ADD_FAILURE() << "The record has no child tab " << pathCode;
        return Json::array();
    }
    FormHeader& child = *record.childForms->at(pathCode);
    RestCloudDocument parent{record, record.entityPath, record.fullEntityPath};
    RestCloudDocument tab{child, child.entityPath, child.fullEntityPath};
    return RestCloud(parent, &tab, pathCode, instance).getAndSetCloudEntityDataAsMap().value("items", Json::array());
}

Result<LovValues> readListOfValues(const AppInstance& instance, std::shared_ptr<EntityDefinition> definition,
                                   const ListOfValuesField& field)
{
    LovCloud cloud;
    cloud.appInstance = instance;
    cloud.entityDefinition = std::move(definition);
    return cloud.getLovValueFromPathCode(field.codeMember, field.entityPath, field.labelMember, field.formField,
                                         instance.instanceCode);
}

}  // namespace plexar::test
