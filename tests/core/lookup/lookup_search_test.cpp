/*
 * Checks the lookup dialog's search from typed inputs to the entries shown.
 * LookupSearch::criteriaOf joins the inputs with the conditions in the entity path, search reads
 * one page, and lookupRowText decides whether and how a row is shown. Back-end lookups run against
 * a test server that records its requests, while local ones read tables of the local store set up
 * by LookupHome. A page keeps all the rows it received in rows, and in entries the displayable
 * ones, each paired with its text.
 */
#include "lookup/lookup_search.h"

#include <gtest/gtest.h>

#include "core/backend/rest_fixture.h"
#include "core/lookup/lookup_fixture.h"
#include "lookup/lookup_display.h"
#include "session/local_data.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

using test::FakeReply;
using test::RecordedRequest;

TEST(LookupCriteriaTest, InputsWithAValueThenThePathsCriteria)
{
    // Inputs a, b and c count as empty, since null is recognised as a text in either case, and
    // they are left out. The missing operator of d becomes "=".
    const std::vector<LookupInput> inputs = {
        {"a", "null", "="}, {"b", "NULL", ""}, {"c", "", ">"}, {"d", "7", ""}, {"e", "x", "STARTS WITH"}};
    const std::vector<SearchCriteria> expected = {
        {"d", "7", "="}, {"e", "x", "STARTS WITH"}, {"Code", "A1", "="}, {"Type", "X", "="}};
    // Path conditions may be separated by & or by a semicolon. A part counts when it has exactly
    // one equals sign, so bare and a=b=c are skipped.
    EXPECT_EQ(LookupSearch::criteriaOf(inputs, "Items?q=Code=A1&Type=X&bare&a=b=c"), expected);
    EXPECT_EQ(LookupSearch::criteriaOf({}, "Items?q=Code=A1;Type=X"),
              (std::vector<SearchCriteria>{{"Code", "A1", "="}, {"Type", "X", "="}}));
    EXPECT_TRUE(LookupSearch::criteriaOf({}, "Items").empty());
    // A value filled into the path arrived encoded; it is encoded once more only as a criterion.
    EXPECT_EQ(LookupSearch::criteriaOf({}, "Items?q=Org=M%201"), (std::vector<SearchCriteria>{{"Org", "M 1", "="}}));
}

TEST(LookupDisplayTest, RowsShowTheirLabelColumnsWhenTheyHoldTheCode)
{
    const MenuFormField coded("item", {.selectPathCodeFieldName = "Code", .selectPathCodeFieldLabel = "Code|Name"});
    // Without a bar in it, the label is split at its underscore: the columns item and name give
    // I_N, and the column item_name itself is not used.
    const MenuFormField snake("item", {.selectPathCodeFieldName = "Code", .selectPathCodeFieldLabel = "item_name"});
    const MenuFormField plain("item", {.selectPathCodeFieldLabel = "label"});
    struct Case {
        Json row;
        std::optional<MenuFormField> field;
        std::optional<std::string> text;
    };
    // A row without the code column gives no text, even when its label column is filled. With no
    // field definition at all, the text comes from the Meaning column.
    const std::vector<Case> cases = {
        {{{"Code", "A1"}, {"Name", "Alpha"}}, coded, "A1|Alpha"},
        {{{"Code", "A1"}, {"item", "I"}, {"name", "N"}, {"item_name", "x"}}, snake, "I_N"},
        {{{"Name", "Alpha"}}, coded, std::nullopt},
        {{{"LookupCode", "Y"}, {"Meaning", "Yes"}}, std::nullopt, "Yes"},
        {{{"item", "I"}, {"label", "L"}}, plain, "L"},
        {{{"other", "I"}}, plain, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lookupRowText(c.row, c.field), c.text) << c.row;
}

class LookupBackEndTest : public test::RestFixture {
protected:
    // The lookup reads /items on the test server; passing no instance leaves the search to find a
    // login by itself.
    LookupSearch searchAt(std::optional<AppInstance> appInstance)
    {
        return LookupSearch({.appInstance = std::move(appInstance),
                             .menuFormField = MenuFormField("item", {.selectPathCodeFieldName = "code",
                                                                     .selectPathCodeFieldLabel = "code|name"}),
                             .entityPath = url("/items"),
                             .entityType = EntityType::oracleCloud});
    }
};

TEST_F(LookupBackEndTest, APageOfTheBackEndOffersTheRowsThatHoldTheCode)
{
    // The second row has no code, so it is counted in rows but must not appear among the entries.
    server.setHandler([](const RecordedRequest&) {
        return FakeReply{200, R"({"items": [{"code": "A1", "name": "Alpha"}, {"name": "no code"}]})"};
    });
    LookupSearch search = searchAt(instance(EntityType::oracleCloud, AuthorizationType::basic));
    const LookupPage first = search.search(LookupReads::of(test::session()), {{"name", "Al pha", "="}}, 1);
    EXPECT_EQ(first.rows.size(), 2u);
    ASSERT_EQ(first.entries.size(), 1u);
    EXPECT_EQ(first.entries[0].second, "A1|Alpha");
    EXPECT_EQ(first.entries[0].first, (Json{{"code", "A1"}, {"name", "Alpha"}}));
    ASSERT_EQ(server.requests().size(), 1u);
    // Page 1 starts at offset 1 * 20 = 20, and the blank in the search text is sent encoded.
    EXPECT_EQ(server.requests()[0].query, "q=name='Al%20pha'&limit=20&offset=20");

    // page takes no criteria: it repeats those of the last search, so a search must come first for
    // the filter to be kept.
    search.page(LookupReads::of(test::session()), 0);
    EXPECT_EQ(server.requests().back().query, "q=name='Al%20pha'&limit=20&offset=0");
}

TEST_F(LookupBackEndTest, AFailedAnswerGivesNoRowsAndNoInstanceGivesTheLoginRow)
{
    // The body holds a usable row on purpose, so that the status 500 alone must cause the empty
    // result.
    server.setHandler([](const RecordedRequest&) { return FakeReply{500, R"({"items": [{"code": "A1"}]})"}; });
    const LookupPage failed =
        searchAt(instance(EntityType::oracleCloud, AuthorizationType::basic)).search(LookupReads::of(test::session()), {}, 0);
    EXPECT_TRUE(failed.rows.is_null());
    EXPECT_TRUE(failed.entries.empty());

    // With neither an instance given nor a login stored for this type, the search has nowhere to
    // send a request.
    test::session().logins().removeLoginSession(EntityType::oracleCloud);
    const std::size_t sent = server.requests().size();
    const LookupPage refused = searchAt(std::nullopt).search(LookupReads::of(test::session()), {}, 0);
    // The refusal comes back as an ordinary row with an error column, not as null rows like the
    // failed answer above.
    EXPECT_EQ(refused.rows, Json::array({{{"error", "Login to the instance"}}}));
    EXPECT_EQ(server.requests().size(), sent);
}

class LocalLookupTest : public ::testing::Test {
protected:
    // Its constructor stores the menu path and its form fields, so they exist before each test
    // body runs.
    test::LookupHome home;
};

TEST_F(LocalLookupTest, TheLookupMenuPathGivesTheFieldsAndTheRowsOfItsTable)
{
    // The menu path UNITS names menu_path as its table, so searching for its code finds the row
    // that describes the lookup itself, and the label column supplies the text shown.
    LookupSearch search({.menuFormField = MenuFormField("unit", {.selectPathCode = test::kUnitsCode,
                                                                 .selectPathCodeFieldName = "label"}),
                         .entityPath = "units_lov",
                         .entityType = EntityType::local});
    // A label that is null, empty or the text "null" is replaced by one made from the column name:
    // path_url becomes Path Url, and the single word type becomes "Type " with a blank at the end.
    const FieldLabels expected = {{"path_code", "Code"},     {"path_url", "Path Url"}, {"type", "Type "},
                                  {"module_name", "Module"}, {"module_api", "Module Api"},
                                  {"description", "A description label that runs to forty chars"}};
    EXPECT_EQ(search.fieldNames(localData(test::session())), expected);

    // Local rows ignore the page.
    const LookupPage page = search.search(LookupReads::of(test::session()), {{"path_code", test::kUnitsCode, ""}}, 3);
    ASSERT_EQ(page.entries.size(), 1u);
    EXPECT_EQ(page.entries[0].second, "Units of measure");
    EXPECT_TRUE(page.url.empty());
}

TEST_F(LocalLookupTest, OnlyTablesAndColumnsOfTheStoreAreRead)
{
    struct Case {
        std::string entityPath;
        std::string column;
        std::size_t rows;
    };
    // The first case names a table and a column that both exist and finds the one row. Two others
    // contain a double quote, which would end a quoted SQL name early; as no table or column bears
    // such a name, they must give no rows.
    const std::vector<Case> cases = {
        {"menu_path", "path_code", 1},
        {"menu_path", "no_such_column", 0},
        {"menu_path", "path_code\" = path_code OR \"1", 0},
        {"no_such_table", "path_code", 0},
        {"menu_path\" WHERE 1=1 --", "path_code", 0},
    };
    for (const Case& c : cases) {
        // No field definition is given here, so the entity path itself names the table to read.
        LookupSearch search({.entityPath = c.entityPath, .entityType = EntityType::local});
        EXPECT_EQ(search.search(LookupReads::of(test::session()), {{c.column, test::kUnitsCode, "="}}, 0).rows.size(), c.rows)
            << c.entityPath << c.column;
    }
}

}  // namespace
}  // namespace plexar
