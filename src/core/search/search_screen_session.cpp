#include "search/search_screen_session.h"

#include "form_model/entity_form_utils.h"
#include "search/search_field_preparation.h"
#include "search/search_layout.h"
#include "state/global_states.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

bool isRequiredInSearch(const MenuFormField& field, std::optional<EntityType> entityType)
{
    if (field.isRequiredInSearch.value_or(false))
        return true;
    return entityType == EntityType::oracleCloudSimilar && (field.name == "organizationId" || field.name == "orgId");
}

}  // namespace

SearchScreenSession::SearchScreenSession(std::shared_ptr<EntityDefinition> entityDefinition,
                                         std::optional<MenuPath> menuPath, std::optional<AppInstance> appInstance,
                                         bool isCloud)
{
    actions.isCloud = isCloud;
    actions.entityDefinition = std::move(entityDefinition);
    actions.menuPath = std::move(menuPath);
    actions.appInstance = std::move(appInstance);
    actions.searchFormHeader = FormHeader::noParams();
    actions.searchFormHeader->entityPath = actions.entityDefinition->entityPath;
    actions.searchFormHeader->entityDefinition = actions.entityDefinition;
    actions.criteriaFormHeader = FormHeader::path("search_criteria");
}

std::vector<SearchSectionView> SearchScreenSession::prepare()
{
    SearchFieldPreparation preparation{actions.appInstance, actions.menuPath, actions.entityDefinition};
    preparation.addMenuFields();
    actions.menuPath = preparation.menuPath;
    const auto& configured = preparation.menuPath && preparation.menuPath->entityDefinition
                                 ? preparation.menuPath->entityDefinition->formFields
                                 : nullptr;
    if (configured) {
        auto fresh = std::make_shared<std::vector<MenuFormField>>();
        for (MenuFormField field : *configured) {
            field.textEditingController = std::string();
            field.isValueChanged = false;
            fresh->push_back(std::move(field));
        }
        actions.entityDefinition->formFields = std::move(fresh);
    }
    (void)preparation.getAllSelectElements();  // a missing list leaves its field a text field
    return sections();
}

std::vector<SearchSectionView> SearchScreenSession::sections() const
{
    std::vector<SearchSectionView> sections;
    if (!actions.entityDefinition->formFields || actions.entityDefinition->formFields->empty())
        return sections;
    EntityFormUtils grouping;
    grouping.createMappedEntityFormFields(*actions.entityDefinition);
    for (const std::string& group : grouping.fieldGroupNames) {
        SearchSectionView section{searchSectionTitle(group), {}};
        for (const SectionField& field : grouping.mappedFormFields[group])
            section.fields.push_back({field->name, field->label.value_or(field->name),
                                      isRequiredInSearch(*field, actions.entityDefinition->entityType)});
        sections.push_back(std::move(section));
    }
    return sections;
}

SearchRunOutcome SearchScreenSession::run(SearchButton button, const std::map<std::string, std::string>& typed)
{
    auto records = std::make_shared<std::vector<MenuFormField>>();
    bool requiredFilled = true;
    if (actions.entityDefinition->formFields)
        for (MenuFormField field : *actions.entityDefinition->formFields) {
            const auto text = typed.find(field.name);
            field.textEditingController = text == typed.end() ? std::string() : text->second;
            field.isValueChanged = !field.textEditingController->empty();
            if (isRequiredInSearch(field, actions.entityDefinition->entityType) && !field.isValueChanged)
                requiredFilled = false;
            records->push_back(std::move(field));
        }
    actions.searchFormHeader->formFields = std::move(records);
    actions.validateForm = [requiredFilled] { return requiredFilled; };
    const SearchButtonOutcome outcome = pressSearchButton(actions, button);
    SearchRunOutcome run{outcome.message, outcome.failed, std::nullopt};
    if (!outcome.message && !outcome.failed && actions.searchResultService)
        run.page = resultPageViewOf(actions.searchResultService);
    return run;
}

std::vector<SearchMenuEntry> SearchScreenSession::menuEntries() const
{
    std::vector<SearchMenuEntry> entries;
    for (SearchMenuEntry& entry : getPopupMenuEntries(actions.menuPath, *actions.entityDefinition))
        if (entry.action == FormAction::add || entry.action == FormAction::clearSearchCriteria
            || entry.action == FormAction::clearSearch || entry.action == FormAction::addToFavourite)
            entries.push_back(std::move(entry));
    return entries;
}

std::string SearchScreenSession::clearResults() const
{
    return clearSearchCache(*actions.entityDefinition);
}

std::string SearchScreenSession::clearCriteria()
{
    return clearSearchCriteria(*actions.entityDefinition, *actions.searchFormHeader, *actions.criteriaFormHeader);
}

std::string SearchScreenSession::addToFavourite() const
{
    const auto saved = actions.completeAddToFavouriteAction();
    if (!saved)
        return std::string(kFavouriteNotAdded) + saved.error();
    const auto id = *saved && (*saved)->contains("id") ? parseWholeNumber(textForm((**saved)["id"])) : std::nullopt;
    if (!id || *id <= 0)
        return std::string(kFavouriteNotAdded) + "the menu path was not saved";
    const std::string path = actions.entityDefinition->entityPath.value_or("");
    return std::string(trimText(GlobalStates::getCapitalWords(path).value_or(path))) + " is added to favourite";
}

Result<FormOpenRequest> SearchScreenSession::newRecord() const
{
    auto record = actions.completeNewRecordAction();
    if (!record)
        return Error{record.error()};
    const EntityDefinition& definition = *actions.entityDefinition;
    return FormOpenRequest{.entityPath = definition.entityPath.value_or(""),
                           .formData = (*record)->formData,
                           .entityDefinition = (*record)->entityDefinition,
                           .menuPath = (*record)->menuPath,
                           .appInstance = actions.appInstance,
                           .name = definition.entityName,
                           .firstEvent = FormOpenEvent::create};
}

ResultPageView resultPageViewOf(std::shared_ptr<SearchResultService> service)
{
    ResultPageView view;
    const SearchResult& result = *service->searchResult;
    if (result.hasRows())
        view.rows = *result.items;
    view.offset = result.offset;
    if (result.entityDefinition)
        view.entityPath = result.entityDefinition->entityPath.value_or("");
    view.service = std::move(service);
    view.displayType = GlobalStates::settings.searchResultDisplayType;
    return view;
}

Result<TurnedPage> turnResultPage(const ResultPageView& page, bool previous)
{
    const SearchResult& shown = *page.service->searchResult;
    const auto& definition = shown.entityDefinition;
    std::shared_ptr<SearchResultService> service;
    if (definition && definition->entityType == EntityType::local) {
        // The local service holds one page at a time: the next one replaces it.
        service = std::make_shared<SearchResultService>(*page.service);
        service->searchResult = std::make_shared<SearchResult>(shown);
        service->getLocalSearchResult(definition, GlobalStates::getPerPage(), shown.offset + (previous ? -1 : 1));
    } else {
        auto turned = page.service->startSearchResultsForCloud(previous);
        if (!turned)
            return Error{turned.error()};
        service = *turned;
    }
    TurnedPage turned{resultPageViewOf(service), std::nullopt};
    if (!previous && turned.page.rows.empty())
        turned.message = std::string(kNoNewRecordFound);
    return turned;
}

}  // namespace plexar
