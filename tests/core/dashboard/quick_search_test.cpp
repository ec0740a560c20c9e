// Finding menu paths by typed words.
#include "dashboard/quick_search.h"

#include <gtest/gtest.h>

#include "core/definition/local_home.h"
#include "definition/local_data_repository.h"
#include "session/local_data.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

struct StartCase {
    const char* typed;
    QuickSearchStart start;
};

TEST(QuickSearchStart, FourCharactersStartASearchAndCommandWordsClearTheField)
{
    // Length is counted in characters and not in bytes: "éèà" takes six bytes in UTF-8 and still
    // starts nothing, while four such letters search. Clearing goes before searching, since
    // "Renewal" and "please cancel" are long enough for a search. Upper and lower case count
    // alike, and "close" alone does not clear, as "close po" shows.
    const StartCase cases[] = {
        {"", QuickSearchStart::nothing},
        {"rec", QuickSearchStart::nothing},
        {"recv", QuickSearchStart::search},
        {"Renewal", QuickSearchStart::clearField},
        {"please cancel", QuickSearchStart::clearField},
        {"close po", QuickSearchStart::search},
        {"Close the SEARCH", QuickSearchStart::clearField},
        {"éèàç", QuickSearchStart::search},
        {"éèà", QuickSearchStart::nothing},
    };
    for (const StartCase& c : cases)
        EXPECT_EQ(quickSearchStart(c.typed), c.start) << c.typed;
}

TEST(QuickSearchText, NoiseWordsAreDroppedAndBlanksBecomeWildcards)
{
    EXPECT_EQ(reduceQuickSearchText("find purchase orders"), "purchase orders");
    // Each blank becomes a percent sign and one is put at either end, so the words must come in
    // this order but may have other text around and between them.
    EXPECT_EQ(quickSearchPattern(reduceQuickSearchText("find purchase orders")), "%purchase%orders%");
    // Noise words are found in either case. One of the two blanks after "Open" survives, so the
    // result starts with a blank.
    EXPECT_EQ(reduceQuickSearchText("Open  Receipt NUMBER"), " Receipt");
    // A text made of noise words alone is reduced to nothing.
    EXPECT_EQ(reduceQuickSearchText("search for name"), "");
    // Typed wildcard characters are passed on as they are, so they keep their special meaning in
    // the pattern.
    EXPECT_EQ(quickSearchPattern("a_b%"), "%a_b%%");
}

class QuickSearchServiceTest : public ::testing::Test {
protected:
    void SetUp() override { EXPECT_TRUE(test::localData().executeSQL("DELETE FROM menu_path")); }

    // The type, module and navigation group are the same for each path; the last two come back in
    // the name of a hit.
    static void addPath(const std::string& pathUrl, const Json& parent, const std::string& label,
                        const std::string& description, const Json& applicationCode = Json())
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO menu_path (path_url, parent_path_url, type, module_name, module_api, label, description,"
            " application_code, navigation_group) VALUES (?, ?, 'oracleCloud', 'PO', 'po', ?, ?, ?, 'receiving')",
            {Json(pathUrl), parent, Json(label), Json(description), applicationCode}));
    }
    // Takes the typed text through requestFor and the search, as one step. A failed search is
    // reported by the expectation and then gives an empty list, so the result is not dereferenced
    // when it holds an error.
    static std::vector<std::string> labelsFor(const std::string& typed)
    {
        auto hits = QuickSearchService().getSearchResult(test::session().logins(), localData(test::session()), QuickSearchService::requestFor(typed));
        EXPECT_TRUE(hits) << (hits ? "" : hits.error());
        std::vector<std::string> labels;
        for (const QuickSearchHit& hit : hits ? *hits : std::vector<QuickSearchHit>{})
            labels.push_back(hit.label);
        return labels;
    }

    test::LocalHome home;
};

TEST_F(QuickSearchServiceTest, TopLevelPathsMatchingTheWordsComeByDescription)
{
    addPath("purchase_orders", Json(), "Orders B", "b orders");
    addPath("purchaseOrdersLines", "purchase_orders", "Order lines", "a lines");  // a child: never listed
    // Being its own parent makes this a top-level path. It is added after "Orders B" but its
    // description sorts first, so the expected order cannot come from insertion. Neither label
    // contains "purchase": the words are matched against the path.
    addPath("purchase_requisition_orders", "purchase_requisition_orders", "Orders A", "a orders");
    addPath("receipts", Json(), "Receipts", "c receipts");

    EXPECT_EQ(labelsFor("find purchase orders"), (std::vector<std::string>{"Orders A", "Orders B"}));
    EXPECT_TRUE(labelsFor("nothing like it").empty());
    // The typed text is a bound value: a quote is just a character to match.
    EXPECT_TRUE(labelsFor("o'brien\" --").empty());
    EXPECT_EQ(labelsFor("rec_ipts"), (std::vector<std::string>{"Receipts"}));  // "_" matches one character
}

TEST_F(QuickSearchServiceTest, AValueListIsNamedByItsPathAndAnInstanceOfItsApplicationIsNamed)
{
    addPath("item_categories", Json(), "  List of Values ", "categories", "ORACLE");
    AppInstance unnamed;
    unnamed.applicationCode = "ORACLE";
    AppInstance named;
    named.instanceName = "Oracle Test";
    named.applicationCode = "ORACLE";
    // Both instances have the application ORACLE, so the application alone does not decide; the
    // hit carries the one that has a name.
    test::session().logins().offerInstances(std::vector<AppInstance>{named, unnamed});

    auto hits =
        QuickSearchService().getSearchResult(test::session().logins(), localData(test::session()), QuickSearchService::requestFor("item categories"));
    ASSERT_TRUE(hits);
    ASSERT_EQ(hits->size(), 1u);
    const QuickSearchHit& hit = hits->front();
    // The stored label is the same for any value list, so the path item_categories is turned into
    // words and the application code added. The two blanks at the end belong to the expected text.
    EXPECT_EQ(hit.label, "LOV : Item Categories - ORACLE  ");
    EXPECT_EQ(hit.instance->instanceName, "Oracle Test");
    // The name strings together label, path, group, module and id. The blanks around its dashes
    // are uneven, and the comparison is exact.
    EXPECT_EQ(hit.name, "LOV : Item Categories - ORACLE   - item_categories - receiving- PO- " +
                            std::to_string(*hit.menuPath->id) + " ");
}

TEST_F(QuickSearchServiceTest, AnUnreadableStoreIsAnError)
{
    // Without the table the query itself fails, and the caller must be able to tell that from a
    // search that matched nothing.
    EXPECT_TRUE(test::localData().executeSQL("DROP TABLE menu_path"));
    EXPECT_FALSE(QuickSearchService().getSearchResult(test::session().logins(), localData(test::session()), QuickSearchService::requestFor("orders")));
}

}  // namespace
}  // namespace plexar
