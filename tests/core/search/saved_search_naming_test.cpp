/*
 * Checks how a result page and the menu path behind it become a saved search, and then that the
 * record is stored. The naming tests pass a fixed page and a fixed moment to newSavedSearch, so
 * the expected texts can be worked out exactly. They take the moment's text from savedAtText,
 * because it is local time and differs between machines; a test of its own pins its format. The
 * last test goes through saveSearchResult to the session's local database.
 */
#include "search/saved_search_naming.h"

#include <gtest/gtest.h>

#include <regex>

#include "definition/local_data_repository.h"
#include "session/local_data.h"
#include "session/session.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar {
namespace {

using namespace std::chrono;

// 2026-12-15 at some second, and 42 ms and 7 µs into it.
const system_clock::time_point kAt = system_clock::time_point(seconds(1797300000)) + milliseconds(42);
// The same instant as kAt in milliseconds since the epoch: 1797300000 * 1000 + 42. The saved codes
// end in this number, so change both together.
const std::int64_t kAtMillis = 1797300000042;

SearchResult shownPage()
{
    // The offset comes first and the limit last. The URL given here differs from the full one, so
    // a test can tell which of them is saved.
    SearchResult page(40, "h/po?limit=20", 20);
    page.fullSearchUrl = "h/po?limit=20&offset=40";
    page.items = Json::array({{{"Id", 1}}});
    return page;
}

MenuPath pathWith(std::optional<std::string> label, std::optional<std::string> description)
{
    MenuPath path;
    path.id = 12;
    path.pathUrl = "purchase_orders";
    path.icon = "shopping_cart";
    path.label = std::move(label);
    path.description = std::move(description);
    return path;
}

TEST(SavedSearchNaming, MomentIsLocalTimeWithMillisecondsAndMicrosecondsWhenThereAreAny)
{
    // Only the shape and the fraction are fixed, as date and hour depend on the time zone: 42 ms
    // give .042, and 7 µs more give .042007.
    EXPECT_TRUE(std::regex_match(savedAtText(kAt), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.042)")))
        << savedAtText(kAt);
    EXPECT_TRUE(std::regex_match(savedAtText(kAt + microseconds(7)),
                                 std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.042007)")));
}

TEST(SavedSearchNaming, LabelledPathNamesTheQueryAfterTheLabelAndTheMoment)
{
    const SavedSearchResult saved = newSavedSearch(shownPage(), pathWith("Open Orders", "Orders"), kAt);
    const std::string moment = savedAtText(kAt);
    EXPECT_EQ(saved.savedResultName, "Open Orders saved on " + moment);
    EXPECT_EQ(saved.savedResultCode, "OPEN_ORDERS_" + std::to_string(kAtMillis));
    EXPECT_EQ(saved.description, "Orders of Open Orders saved on " + moment);
    EXPECT_EQ(saved.menuPathId, 12);
    EXPECT_EQ(saved.icon, "shopping_cart");
    EXPECT_EQ(saved.defaultViewType, "LIST");
    EXPECT_EQ(saved.searchUrl, "h/po?limit=20&offset=40");
    EXPECT_EQ(saved.queryLimit, 20);
    EXPECT_EQ(saved.queryOffset, 40);
    EXPECT_EQ(saved.resultItems, R"([{"Id":1}])");
    EXPECT_FALSE(saved.sequence || saved.appInstanceId || saved.showInNotification);
}

TEST(SavedSearchNaming, LongNamesAndDescriptionsAreCutOneBelowTheirLimit)
{
    const std::string moment = savedAtText(kAt);
    // " saved on " and the moment are 33 characters: a label of 47 makes an 80-character name.
    const std::string label(80 - 10 - moment.size(), 'L');
    // Gives 67 characters, so the whole description has 67 + 4 for " of " + 80 = 151. The 149
    // expected below also shows that it is built from the uncut name: with the name cut to 69 it
    // would have only 67 + 4 + 69 = 140.
    const std::string description(151 - 4 - label.size() - 10 - moment.size(), 'D');
    const SavedSearchResult saved = newSavedSearch(shownPage(), pathWith(label, description), kAt);
    EXPECT_EQ(saved.savedResultName->size(), 69u);
    EXPECT_EQ(*saved.savedResultName, (label + " saved on " + moment).substr(0, 69));
    EXPECT_EQ(saved.description->size(), 149u);

    const SavedSearchResult fits = newSavedSearch(shownPage(), pathWith("Short", std::string(100, 'D')), kAt);
    EXPECT_EQ(fits.description->size(), 100u + 4 + 5 + 10 + moment.size());
    std::string umlauts;
    for (int i = 0; i < 60; ++i)
        umlauts += "\u00e4";
    // 60 umlauts take 120 bytes in UTF-8. The cut at 69 characters keeps all 60 and the 9 of "
    // saved on"; a cut at 69 bytes would end inside the 35th umlaut.
    const SavedSearchResult multiByte = newSavedSearch(shownPage(), pathWith(umlauts, {}), kAt);
    EXPECT_EQ(multiByte.savedResultName, umlauts + " saved on") << "cut by characters, not bytes";
}

TEST(SavedSearchNaming, PathWithoutLabelOrDescriptionUsesItsPathUrl)
{
    // Without a label the name has no moment in it, so of name, code and description only the code
    // carries one.
    const SavedSearchResult saved = newSavedSearch(shownPage(), pathWith(std::nullopt, std::nullopt), kAt);
    EXPECT_EQ(saved.savedResultName, "Purchase Orders");
    EXPECT_EQ(saved.description, "Purchase Orders") << "the name stands in for a missing description";
    EXPECT_EQ(saved.savedResultCode, "PURCHASE_ORDERS_" + std::to_string(kAtMillis));
}

class SaveSearchResultTest : public ::testing::Test {
protected:
    test::InstanceHome home;
};

TEST_F(SaveSearchResultTest, InsertGivesTheStoredQueryAndAFailedInsertIsAFailure)
{
    const auto saved = saveSearchResult(localData(test::session()), test::session().now(), shownPage(), pathWith("Open Orders", std::nullopt));
    ASSERT_TRUE(saved) << saved.error();
    ASSERT_TRUE(saved->id);
    const auto stored = *test::localData().findEntityById<SavedSearchResult>(*saved->id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->savedResultName, saved->savedResultName);
    EXPECT_EQ(savedQueryCreatedText(*saved), "A new saved query named \" " + *saved->savedResultName + "\" is created");

    // Without its table the next insert must fail. This step comes last because no search can be
    // saved in this home afterwards.
    EXPECT_TRUE(test::localData().executeSQL("DROP TABLE saved_search_result"));
    const auto failed = saveSearchResult(localData(test::session()), test::session().now(), shownPage(), pathWith("Open Orders", std::nullopt));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().rfind("The query could not be saved", 0), 0u) << failed.error();
}

}  // namespace
}  // namespace plexar
