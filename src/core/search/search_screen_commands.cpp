/*
 * Wraps the search buttons and clearing commands of the screen so that each ends in a text or an
 * outcome to show. A press sets the page to 0 and then runs the screen's actions; "Search" and
 * "View" differ only in whether a cached page is dropped beforehand. Both clearing functions
 * change nothing for an entity without a module.
 */
#include "search/search_screen_commands.h"

#include "backend/backend_system.h"
#include "session/search_result_cache.h"

namespace plexar {
namespace {

bool hasModule(const EntityDefinition& definition)
{
    return definition.entityModule && !definition.entityModule->empty();
}

void emptyTexts(FormHeader& document)
{
    if (!document.formFields)
        return;
    // Only the texts are emptied and isValueChanged stays as it was. Collecting the criteria skips
    // an empty text, so the field no longer filters.
    for (MenuFormField& field : *document.formFields)
        if (field.textEditingController)
            field.textEditingController = "";
}

}  // namespace

SearchButtonOutcome pressSearchButton(const SearchParts& parts, SearchScreenActions& actions, SearchButton button)
{
    // Dropped before the run because the action tries the cache first: with the page left in
    // place, "Search" could show the old rows again.
    if (button == SearchButton::search && actions.entityDefinition)
        clearSearchCache(parts.cache, *actions.entityDefinition);
    actions.page->currentPage = 0;
    const auto run = resultOf([&] { return actions.completeSearchButtonAction(parts); });
    // `run` holds two results, that of the call and inside it that of the action; an error in
    // either gives the failed outcome.
    if (!run || !*run)
        return {std::string(kSearchFailed) + (!run ? run.error() : run->error()), true};
    return {**run, false};
}

std::string clearSearchCache(SearchResultCache& caches, const EntityDefinition& entityDefinition)
{
    if (!hasModule(entityDefinition))
        return std::string(kNothingToClear);
    // An empty text is contained in every URL, so an empty path would match pages of other
    // entities.
    if (const auto& path = entityDefinition.entityPath; path && !path->empty())
        caches.removeLastContaining(*path);
    return std::string(kSearchResultsCleared);
}

std::string clearSearchCriteria(const EntityDefinition& entityDefinition, FormHeader& searchFormHeader,
                                FormHeader& criteriaFormHeader)
{
    if (!hasModule(entityDefinition))
        return std::string(kNothingToClear);
    emptyTexts(searchFormHeader);
    emptyTexts(criteriaFormHeader);
    return std::string(kSearchCriteriaCleared);
}

std::vector<SearchMenuEntry> getPopupMenuEntries(const std::optional<MenuPath>& menuPath,
                                                 const EntityDefinition& entityDefinition)
{
    // A menu path decides alone: with allowPost 0 the entry is disabled even for a local entity.
    const bool mayCreate =
        menuPath ? menuPath->allowPost == 1 : backendSystemOf(entityDefinition.entityType).profile().address.localTable;
    return {{"Create New", FormAction::add, mayCreate},
            {"Clear Search Criteria", FormAction::clearSearchCriteria},
            {"Clear Search Result", FormAction::clearSearch},
            {"Define New Chart", FormAction::createChart},
            {"Config Entity Definition", FormAction::configEntity},
            {"Add To Favourite", FormAction::addToFavourite},
            {"Show Navigate To Button", FormAction::showNavigateToButton}};
}

}  // namespace plexar
