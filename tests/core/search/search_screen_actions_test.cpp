/*
 * Exercises what the buttons and menu entries of a search screen do, without a screen. The fixture
 * fills a SearchScreenActions with a ServiceNow entity, two forms and a default reply; tests then
 * type into fields, choose conditions and press a button. A press validates the form, turns fields
 * and conditions into criteria, runs the search and leaves its service in the actions, where the
 * tests read the page. The rest covers clearing cached pages and typed criteria, the popup menu,
 * and searches in a local table.
 */
#include <gtest/gtest.h>

#include "session/search_result_cache.h"
#include "core/search/search_fixture.h"
#include "search/search_screen_commands.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

class SearchScreenActionsTest : public SearchFixture {
protected:
    // Runs before each test, so each starts with a valid form, a logged-in instance and a reply of
    // one record; a test changes only what it is about.
    void SetUp() override
    {
        instance = logIn(EntityType::serviceNow);
        actions.page->perPage = 5;
        actions.entityDefinition = definitionOf(EntityType::serviceNow, "incident");
        actions.searchFormHeader = FormHeader::noParams();
        actions.criteriaFormHeader = FormHeader::path("search_criteria");
        actions.validateForm = [] { return true; };
        actions.appInstance = instance;
        answerJson({{"result", Json::array({{{"number", "INC1"}}})}});
    }

    // The user typed `text` into the search field `name`.
    void type(const std::string& name, const std::string& text, bool changed = true)
    {
        // Only a field marked as changed becomes a criterion, so an untouched default text does
        // not narrow the search.
        MenuFormField field(name);
        field.textEditingController = text;
        field.isValueChanged = changed;
        actions.searchFormHeader->formFields->push_back(field);
    }
    // Conditions live apart from the typed texts, in the criteria form's changed data under
    // "search_criteria" and "row", keyed by field name. That shared name is what ties a condition
    // to its field.
    void choose(const std::string& name, const std::string& condition)
    {
        (*actions.criteriaFormHeader->changedData)["search_criteria"]["row"][name] = condition;
    }
    // Works on the fixture's own actions, so a second press sees the fields and the service left
    // by the first.
    SearchButtonOutcome press(SearchButton button = SearchButton::search)
    {
        return pressSearchButton(SearchParts::of(test::session()), actions, button);
    }
    // Needs at least one request to have been made. It shows the query as it was sent, after
    // escaping.
    std::string lastQuery() const { return server.requests().back().query; }

    AppInstance instance;
    SearchScreenActions actions;
};

// Traces all the rules at once. The NULL and NOT NULL conditions come first, in the order they
// were chosen. "untouched" is dropped as unchanged, and "state" because its text reads null in
// mixed case. "priority" takes its chosen ">=", while "short_description" falls back to "=".
// "caller" appears twice: once for its NULL condition and once for its typed text, again with "=".
TEST_F(SearchScreenActionsTest, CriteriaAreEmptyConditionsFirstThenTypedFieldsInFormOrder)
{
    type("short_description", "disk");
    type("untouched", "default text", false);
    type("state", "nULl");
    type("priority", "1");
    type("caller", "x");
    choose("priority", ">=");
    choose("closed_at", "NOT NULL");
    choose("caller", "NULL");
    SearchResult page(0, std::nullopt);
    actions._getAndSearchQueryString(page);
    EXPECT_EQ(*page.searchCriteriaList, (std::vector<SearchCriteria>{{"closed_at", std::nullopt, "NOT NULL"},
                                                                    {"caller", std::nullopt, "NULL"},
                                                                    {"short_description", "disk", "="},
                                                                    {"priority", "1", ">="},
                                                                    {"caller", "x", "="}}));
}

TEST_F(SearchScreenActionsTest, SearchButtonSaysWhatItFound)
{
    actions.validateForm = [] { return false; };
    EXPECT_EQ(press().message, kEnterRequiredFields);
    // An invalid form must stop the press before any request goes out.
    EXPECT_TRUE(server.requests().empty());

    actions.validateForm = [] { return true; };
    type("number", "INC1");
    const SearchButtonOutcome found = press();
    EXPECT_EQ(found.message, std::nullopt);
    // The "^" that ends a ServiceNow condition is sent as %5E.
    EXPECT_EQ(lastQuery(), "sysparm_query=number=INC1%5E&sysparm_limit=5");
    EXPECT_EQ(actions.searchResultService->searchResult->items->size(), 1u);

    // The form is unchanged, yet the new reply is seen, because the search button asks the server
    // again.
    answerJson({{"result", Json::array()}});
    EXPECT_EQ(press().message, kNoResultsFound);

    answerJson({{"error", {{"message", "User Not Authenticated"}}}}, 401);
    const SearchButtonOutcome refused = press();
    // A refusal by the server counts as a finished search with a message; failed is kept for
    // searches that could not be started, as in the next test.
    EXPECT_FALSE(refused.failed);
    EXPECT_NE(refused.message.value_or("").find("User Not Authenticated"), std::string::npos);
}

TEST_F(SearchScreenActionsTest, SearchWithoutInstanceFailsWithTheReason)
{
    // Without an instance there is no host to build a URL from.
    actions.appInstance.reset();
    const SearchButtonOutcome outcome = press();
    EXPECT_TRUE(outcome.failed);
    EXPECT_TRUE(outcome.message->starts_with(kSearchFailed));
}

// Search drops the entity's last page before looking in the cache, so pressing it twice costs two
// requests; view leaves the cache alone and finds the page there.
TEST_F(SearchScreenActionsTest, SearchAsksAgainWhileViewShowsTheCachedPage)
{
    press(SearchButton::search);
    press(SearchButton::search);
    EXPECT_EQ(server.requests().size(), 2u);
    press(SearchButton::view);
    EXPECT_EQ(server.requests().size(), 2u);
}

// Viewing A and then B caches two pages with two requests. The search for A drops only the latest,
// B's, so A's page still answers and the count stays at 2.
TEST_F(SearchScreenActionsTest, SearchDropsTheLastSearchOfTheEntityOnly)
{
    type("number", "A");
    press(SearchButton::view);
    // Kept to compare by pointer later, which tells the cached page from a newly read one with the
    // same rows.
    const auto pageA = actions.searchResultService->searchResult;
    actions.searchFormHeader->formFields->front().textEditingController = "B";
    press(SearchButton::view);
    actions.searchFormHeader->formFields->front().textEditingController = "A";
    press();
    EXPECT_EQ(server.requests().size(), 2u) << "A comes from the cache once B's page is dropped";
    EXPECT_EQ(actions.searchResultService->searchResult, pageA);
    EXPECT_EQ(test::session().searchResults().find(pageA->fullSearchUrl.value_or("")), pageA);
}

TEST_F(SearchScreenActionsTest, ClearSearchResultRemovesOnlyTheEntitysLastPage)
{
    auto& cache = test::session().searchResults();
    // The order matters, since "last" means last stored: of the two incident pages, "?b" has to go
    // first although "h/change?a" was stored after it.
    const std::vector<std::string> urls = {"h/incident?a", "h/problem?a", "h/incident?b", "h/change?a"};
    for (const std::string& url : urls)
        cache.store(url, std::make_shared<SearchResult>(0, url, std::nullopt));
    // Asks for each URL in the order of the list above, so the result does not depend on how the
    // cache orders its pages.
    const auto kept = [&cache, &urls] {
        std::vector<std::string> found;
        for (const std::string& url : urls)
            if (cache.find(url))
                found.push_back(url);
        return found;
    };
    EXPECT_EQ(clearSearchCache(cache, *actions.entityDefinition), kSearchResultsCleared);
    EXPECT_EQ(kept(), (std::vector<std::string>{"h/incident?a", "h/problem?a", "h/change?a"}));
    // Finding no page to remove is still reported as cleared. An empty path must not match every
    // URL, or this call would drop a page of some other entity.
    EXPECT_EQ(clearSearchCache(cache, *definitionOf(EntityType::serviceNow, "nothing")), kSearchResultsCleared);
    EXPECT_EQ(clearSearchCache(cache, *definitionOf(EntityType::serviceNow, "")), kSearchResultsCleared);
    EXPECT_EQ(kept().size(), 3u) << "an entity without a path names no page";

    // Without a module the call refuses and removes nothing, even though a page for the path is
    // still there.
    test::editable(actions.entityDefinition).entityModule.reset();
    EXPECT_EQ(clearSearchCache(cache, *actions.entityDefinition), kNothingToClear);
    EXPECT_EQ(kept().size(), 3u);

    // The module only has to be present: "m" occurs in none of the URLs, yet the remaining
    // incident page is found by its path.
    test::editable(actions.entityDefinition).entityModule = "m";
    EXPECT_EQ(clearSearchCache(cache, *actions.entityDefinition), kSearchResultsCleared);
    EXPECT_EQ(kept(), (std::vector<std::string>{"h/problem?a", "h/change?a"})) << "then the one before it";
}

TEST_F(SearchScreenActionsTest, ClearSearchCriteriaEmptiesTextsAndKeepsConditions)
{
    type("number", "INC1");
    choose("number", "STARTS WITH");
    EXPECT_EQ(clearSearchCriteria(*actions.entityDefinition, *actions.searchFormHeader, *actions.criteriaFormHeader),
              kSearchCriteriaCleared);
    EXPECT_EQ(actions.searchFormHeader->formFields->front().textEditingController, "");
    // The condition outlives the clearing, so the next text typed into "number" is again searched
    // with STARTS WITH.
    EXPECT_EQ((*actions.criteriaFormHeader->changedData)["search_criteria"]["row"]["number"], "STARTS WITH");

    // A new text is needed to show that the refused call leaves the field alone, since the first
    // call already emptied it.
    actions.searchFormHeader->formFields->front().textEditingController = "INC2";
    test::editable(actions.entityDefinition).entityModule.reset();
    EXPECT_EQ(clearSearchCriteria(*actions.entityDefinition, *actions.searchFormHeader, *actions.criteriaFormHeader),
              kNothingToClear);
    EXPECT_EQ(actions.searchFormHeader->formFields->front().textEditingController, "INC2");
}

// Every search screen lists the same entries, so that each stands where it stood on the
// last one; "Create New" is enabled only where records may be created.
TEST_F(SearchScreenActionsTest, MenuEnablesCreateNewOnlyWhereRecordsMayBeCreated)
{
    // Creating is enabled by an allowPost of 1 and disabled by 0 or by a menu path that does not
    // set it. With no menu path at all it is enabled.
    MenuPath posting;
    posting.allowPost = 1;
    MenuPath notPosting;
    notPosting.allowPost = 0;
    const auto local = definitionOf(EntityType::local, "menu_path");
    // Writes the enabled state into the label, so one comparison covers texts, order and state.
    const auto shown = [](const std::vector<SearchMenuEntry>& entries) {
        std::vector<std::string> out;
        for (const auto& entry : entries)
            out.push_back(entry.text + (entry.enabled ? "" : " (disabled)"));
        return out;
    };
    const std::vector<std::string> always = {"Clear Search Criteria", "Clear Search Result", "Define New Chart",
                                             "Config Entity Definition", "Add To Favourite",
                                             "Show Navigate To Button"};
    std::vector<std::string> creating = always;
    creating.insert(creating.begin(), "Create New");
    std::vector<std::string> notCreating = always;
    notCreating.insert(notCreating.begin(), "Create New (disabled)");
    EXPECT_EQ(shown(getPopupMenuEntries(posting, *actions.entityDefinition)), creating);
    EXPECT_EQ(shown(getPopupMenuEntries(notPosting, *local)), notCreating);
    EXPECT_EQ(shown(getPopupMenuEntries(MenuPath(), *local)), notCreating);
    EXPECT_EQ(shown(getPopupMenuEntries(std::nullopt, *local)), creating);
    EXPECT_EQ(getPopupMenuEntries(std::nullopt, *local).front().action, FormAction::add);
}

// A local entity is answered from its own table even though the fixture still holds a ServiceNow
// instance. Hence no request is sent and no page is cached, and a repeated search reads the table
// as it is then.
TEST_F(SearchScreenActionsTest, LocalEntitiesAreSearchedInTheirTableWithoutTheCache)
{
    actions.entityDefinition = definitionOf(EntityType::local, "menu_path");
    type("path_url", "menu_form", true);
    choose("path_url", "STARTS WITH");
    EXPECT_EQ(press().message, std::nullopt);
    const SearchResult& page = *actions.searchResultService->searchResult;
    ASSERT_EQ(page.items->size(), 2u);
    EXPECT_EQ((*page.items)[0]["path_url"], "menu_form_field");
    // A local search sets the screen's current page, here to 1 for the first.
    EXPECT_EQ(actions.page->currentPage, 1);
    EXPECT_EQ(test::session().searchResults().find(page.fullSearchUrl.value_or("")), nullptr);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace plexar::test
