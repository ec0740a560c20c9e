/*
 * Takes a search screen session through its steps: prepare() lays out the form's sections and
 * gives the menu path its children, run() sends the typed criteria to a test server, and
 * turnResultPage() leads from one result page to the next. The tests set the server's answer
 * before a search, then look at the returned outcome or at the query the server received. The
 * definition handed to a session may be shared with other screens, so several checks are about
 * which copy of it gets changed.
 */
#include <gtest/gtest.h>

#include "core/search/search_fixture.h"
#include "definition/local_data_repository.h"
#include "search/search_screen_session.h"
#include "session/local_data.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"
#include "util/value_text.h"
#include "support/settings_setup.h"

namespace plexar::test {
namespace {

class SearchScreenSessionTest : public SearchFixture {
protected:
    void SetUp() override
    {
        instance = logIn(EntityType::serviceNow);
        definition = definitionOf(EntityType::serviceNow, "incident");
        // One field has a label and a group, the other two have neither. The tests reach them by
        // position (0 number, 1 state, 2 orgId), so a new field belongs at the end.
        definition->formFields = std::make_shared<std::vector<MenuFormField>>(std::vector<MenuFormField>{
            MenuFormField("number", {.label = "Number", .fieldGroup = "MAIN"}),
            MenuFormField("state"), MenuFormField("orgId")});
    }
    // Builds the body of a server answer, with the records under "result". rows({"INC1"}) gives
    // one record whose number is INC1, and rows({}) gives an empty list, not a missing key.
    Json rows(std::initializer_list<const char*> numbers)
    {
        Json list = Json::array();
        for (const char* number : numbers)
            list.push_back({{"number", number}});
        return {{"result", list}};
    }

    AppInstance instance;
    std::shared_ptr<EntityDefinition> definition;
};

TEST_F(SearchScreenSessionTest, SectionsStartWithDefaultAndRequiredFieldsFollowTheEntityType)
{
    // The type is changed before the session is built, because it decides which fields are
    // required: orgId is, state is not.
    definition->entityType = EntityType::oracleCloudSimilar;
    SearchScreenSession session(definition, std::nullopt, std::nullopt, true);
    const auto sections = session.prepare(test::session()).sections;
    ASSERT_EQ(sections.size(), 2u);
    // Fields without a group go to "Default", which comes first even though the grouped field
    // number leads the field list. The group "MAIN" is shown as "Main".
    EXPECT_EQ(sections[0].title, "Default");
    EXPECT_EQ(sections[1].title, "Main");
    ASSERT_EQ(sections[1].fields.size(), 1u);
    EXPECT_EQ(sections[1].fields[0].label, "Number");
    ASSERT_EQ(sections[0].fields.size(), 2u);
    // state has no label of its own, so its name stands in for it.
    EXPECT_EQ(sections[0].fields[0].label, "state");
    EXPECT_FALSE(sections[0].fields[0].required);
    EXPECT_TRUE(sections[0].fields[1].required);  // orgId of an Oracle-similar entity
}

// Drawing the form once wrote "DEFAULT" into the fields of the definition the screen was
// opened with, which its opener (a menu path, the definition cache) shares with other
// screens: a record opened elsewhere then listed an ungrouped field under "DEFAULT" instead
// of "REFERENCE". The screen's own definition, which its results open records with, takes
// the group; the one handed in keeps its fields.
TEST_F(SearchScreenSessionTest, TheFormsGroupsGoToTheScreensOwnDefinitionOnly)
{
    // This points at the same object as the fixture's definition, so anything the session wrote
    // into it would be seen through this pointer.
    const std::shared_ptr<const EntityDefinition> handedIn = definition;
    SearchScreenSession session(handedIn, std::nullopt, instance, true);
    session.prepare(test::session());
    EXPECT_EQ((*handedIn->formFields)[1].fieldGroup, std::nullopt);
    EXPECT_EQ((*session.actions.entityDefinition->formFields)[1].fieldGroup, "DEFAULT");

    answerJson(rows({"INC1"}));
    const SearchRunOutcome found = session.run(test::session(), SearchButton::search, {});
    ASSERT_TRUE(found.page && found.entityDefinition);
    EXPECT_EQ((*found.entityDefinition->formFields)[1].fieldGroup, "DEFAULT");
    // Looked at again after the search, since run() could write to the shared fields as well as
    // prepare(). Position 2 is orgId, the other field without a group.
    EXPECT_EQ((*handedIn->formFields)[2].fieldGroup, std::nullopt);
}

// The page size typed on the screen when it is numeric text, else the settings'.
TEST_F(SearchScreenSessionTest, PageSizeComesFromTheInputWhenItIsNumeric)
{
    struct Case { const char* input; std::int64_t expected; };
    // The fallback of 25 differs from the sizes typed below, so each expected value shows where it
    // came from.
    test::readIntoSettings(test::session(), {{"SearchResultLimit", "25"}});
    // "12.9" is cut to 12, not rounded to 13. "abc", the empty text and the word "null" are not
    // numbers and give the 25 of the settings.
    for (const auto& c : {Case{"10", 10}, Case{"12.9", 12}, Case{"abc", 25}, Case{"", 25}, Case{"null", 25}}) {
        // A new session for each input keeps the size chosen for one case from lingering into the
        // next.
        SearchScreenSession session(definition, std::nullopt, instance, true);
        session.choosePerPage(c.input);
        EXPECT_EQ(session.actions.pageSize(test::session().settings()), c.expected) << c.input;
    }
}

TEST_F(SearchScreenSessionTest, PagingOnGivesTheNextPageOrSaysNothingNewKeepingTheEmptyPage)
{
    SearchScreenSession session(definition, std::nullopt, instance, true);
    // Two rows a page is just what the first answer holds, so the first page is full.
    session.choosePerPage("2");
    answerJson(rows({"INC1", "INC2"}));
    const SearchRunOutcome first = session.run(test::session(), SearchButton::search, {{"number", "INC*"}});
    ASSERT_TRUE(first.page);
    EXPECT_EQ(first.page->offset, 0);

    answerJson(rows({"INC3"}));
    // The last argument gives the direction: false turns to the next page, true to the previous
    // one.
    const auto second = turnResultPage(test::session().settings(), *first.page, false);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->message, std::nullopt);
    // A page holds its own rows alone: INC1 and INC2 are not kept in front of INC3.
    EXPECT_EQ(second->page.rows, rows({"INC3"})["result"]);
    EXPECT_GT(second->page.offset, 0);

    // An empty answer is still a successful turn: the result holds a page together with the
    // message, not an error.
    answerJson(rows({}));
    const auto third = turnResultPage(test::session().settings(), second->page, false);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->message, std::string(kNoNewRecordFound));
    EXPECT_GT(third->page.offset, second->page.offset);  // later paging starts from the empty page

    // Going back starts from the second page, not from the empty third one, so the offset returns
    // to 0.
    const auto back = turnResultPage(test::session().settings(), second->page, true);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->message, std::nullopt);  // a previous page never says "nothing new"
    EXPECT_EQ(back->page.offset, 0);
}

TEST_F(SearchScreenSessionTest, SearchesWhatTheCriteriaWithARecordHold)
{
    // The switch is given the value "1" below, so its absence from the query is due to its input
    // type and not to an empty value.
    definition->formFields =
        test::appended(definition->formFields, MenuFormField("active", {.inputType = InputType::switchField}));
    SearchScreenSession configured(definition, std::nullopt, instance, true);
    configured.prepare(test::session());
    answerJson(rows({"INC1"}));
    ASSERT_TRUE(configured.run(test::session(), SearchButton::search, {{"state", "2"}, {"active", "1"}}).page);
    // The server records what it receives, and the last entry is the request this search has just
    // sent.
    const std::string first = server.requests().back().query;
    EXPECT_NE(first.find("state"), std::string::npos) << first;
    EXPECT_EQ(first.find("active"), std::string::npos) << first;  // a switch is no criterion

    // A form of element names searches what is typed into its text criteria.
    definition->formFields = std::make_shared<const std::vector<MenuFormField>>();
    definition->elementNames = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"caller"});
    // A second session is built after the definition has changed, as the first was already
    // prepared with the configured fields.
    SearchScreenSession named(definition, std::nullopt, instance, true);
    named.prepare(test::session());
    const SearchRunOutcome typed = named.run(test::session(), SearchButton::search, {{"caller", "ann"}});
    ASSERT_TRUE(typed.page);
    const std::string second = server.requests().back().query;
    EXPECT_NE(second.find("caller"), std::string::npos) << second;
    // The values stand in step with elementNames: position 0 there is "caller", so position 0 here
    // holds "ann". They come back in the outcome's definition.
    ASSERT_TRUE(typed.entityDefinition && typed.entityDefinition->elementValues);
    EXPECT_EQ(typed.entityDefinition->elementValues->at(0), "ann");
}

TEST_F(SearchScreenSessionTest, PreparingGivesTheMenuPathItsChildPathsWithTheirFields)
{
    // Saves a path and returns it with the id of its row. Parent code, module and type are the
    // same for each stored path, so the parent url is what tells a child from an unrelated path.
    const auto store = [](std::string url, std::optional<std::string> parentUrl) {
        MenuPath path;
        path.pathUrl = url;
        path.pathCode = url;
        path.parentPathCode = "SO";
        path.moduleName = "OM";
        path.moduleApi = "api";
        path.parentPathUrl = std::move(parentUrl);
        path.type = EntityType::serviceNow;
        path.entityDefinition = std::make_shared<EntityDefinition>();
        const auto row = test::localData().save(path, true);
        // A save counts as good when it gave a row and that row has no "error" key.
        EXPECT_TRUE(row && !row->contains("error")) << (row ? row->dump() : "");
        // The id is turned into text before it is parsed, so it does not matter whether the row
        // holds it as a number or as text. Form fields refer to the path by it.
        path.id = std::stoll(textForm((*row)["id"]));
        return path;
    };
    // The parent names itself as its own parent url, so a lookup by that url would find it too.
    // The single child expected below shows that it is left out.
    MenuPath parent = store("orders", "orders");
    const MenuPath lines = store("orderLines", "orders");
    store("unrelated", "elsewhere");
    // The path was stored with an empty definition; this row, tied to it by menuPathId, is where
    // the child's one field comes from.
    ASSERT_TRUE(test::localData().save(MenuFormField("qty", {.menuPathId = lines.id}), true));

    SearchScreenSession session(definition, parent, instance, true);
    session.prepare(test::session());
    const auto& children = session.actions.menuPath->childMenus;
    ASSERT_TRUE(children);
    ASSERT_EQ(children->size(), 1u);
    EXPECT_EQ(children->at(0).pathUrl, "orderLines");
    ASSERT_TRUE(children->at(0).entityDefinition->formFields);
    ASSERT_EQ(children->at(0).entityDefinition->formFields->size(), 1u);
    EXPECT_EQ(children->at(0).entityDefinition->formFields->at(0).name, "qty");

    // A path whose children are known keeps them.
    parent.childMenus = std::make_shared<std::vector<MenuPath>>(std::vector<MenuPath>{parent});
    // The known child is a copy of the parent, "orders", which the lookup above does not return as
    // a child. Finding it afterwards shows that the list was not replaced.
    SearchScreenSession known(definition, parent, instance, true);
    known.prepare(test::session());
    EXPECT_EQ(known.actions.menuPath->childMenus->at(0).pathUrl, "orders");
}

TEST_F(SearchScreenSessionTest, FavouriteSentenceOnlyForASavedRow)
{
    // An id and a label are all this path has, and that is enough for the favourite to be saved.
    MenuPath path;
    path.id = 5;
    path.label = "Incidents";
    SearchScreenSession saved(definition, path, instance, true);
    EXPECT_EQ(saved.addToFavourite(localData(test::session())), "Incident is added to favourite");

    // With no menu path there is no path id to store. The answer is again a sentence, and the test
    // fixes just its opening words so that a reason may follow.
    SearchScreenSession unsaved(definition, std::nullopt, instance, true);
    EXPECT_TRUE(unsaved.addToFavourite(localData(test::session())).starts_with(kFavouriteNotAdded));
}

}  // namespace
}  // namespace plexar::test
