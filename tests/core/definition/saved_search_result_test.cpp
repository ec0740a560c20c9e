/*
 * Checks the stored form of a saved search: its column order, its notification flag, the row of a
 * new record, and how savedSearchOfPage turns a page of results into such a record. The flag is
 * normalised on reading, so notifies() gives the same answer whether it was stored as number, text
 * or boolean.
 */
#include <gtest/gtest.h>

#include "definition/saved_search_result.h"
#include "search/saved_search_of_page.h"
#include "support/record_conventions.h"

namespace plexar {
namespace {

const std::vector<std::string> kRepositoryOrder = {
    "id", "saved_result_name", "saved_result_code", "description", "icon", "search_url",
    "query_limit", "query_offset", "sequence", "default_view_type", "menu_path_id",
    "result_items", "app_instance_id", "show_in_notification"};

TEST(SavedSearchResult, FollowsTheRecordConventions)
{
    test::expectRecordConventions<SavedSearchResult>(kRepositoryOrder);
    test::expectRowMapRoundTrip<SavedSearchResult>(kRepositoryOrder);
}

TEST(SavedSearchResult, NotificationFlagIsOnForOneAndForTrueText)
{
    // Older databases hold the flag as text.
    for (const Json& on : {Json(1), Json("1"), Json("true"), Json(true)}) {
        // All four forms of "on" become the number 1, so the member itself can be compared without
        // knowing how the row held it.
        EXPECT_EQ(SavedSearchResult::fromMap({{"show_in_notification", on}}).showInNotification, 1) << on;
        EXPECT_TRUE(SavedSearchResult::fromMap({{"showInNotification", on}}).notifies()) << on;
    }
    EXPECT_EQ(SavedSearchResult::fromMap({{"show_in_notification", 0}}).showInNotification, 0);
    EXPECT_FALSE(SavedSearchResult::fromMap({{"show_in_notification", "false"}}).notifies());
    // A map without the flag must count as off.
    EXPECT_FALSE(SavedSearchResult::fromMap(Json::object()).notifies());
}

TEST(SavedSearchResult, NewRecordWritesIdMinusOneAndNulls)
{
    // A new record is written with id -1, not null and not 0.
    const Json row = SavedSearchResult().toMapFromEntity();
    EXPECT_EQ(row["id"], -1);
    EXPECT_TRUE(row["menu_path_id"].is_null());
    EXPECT_TRUE(row["saved_result_name"].is_null());
}

TEST(SavedSearchResult, PageIsSavedWithItsPagingParameter)
{
    // The page starts at offset 40 with a limit of 20. Its constructor gets an address without the
    // offset, so the saved address must come from fullSearchUrl, which has it. The items are saved
    // as JSON text and the display type by its name.
    SearchResult page(40, "h/po?q=A&limit=20", 20);
    page.fullSearchUrl = "h/po?q=A&limit=20&offset=40";
    page.items = Json::array({{{"Id", 1}}});
    page.searchResultDisplayType = SearchResultDisplayType::TABLE;
    const SavedSearchResult saved = savedSearchOfPage(page, "Open orders", "OPEN_PO", 12);
    EXPECT_EQ(saved.searchUrl, "h/po?q=A&limit=20&offset=40");
    EXPECT_EQ(saved.queryLimit, 20);
    EXPECT_EQ(saved.queryOffset, 40);
    EXPECT_EQ(saved.menuPathId, 12);
    EXPECT_EQ(saved.defaultViewType, "TABLE");
    EXPECT_EQ(saved.resultItems, R"([{"Id":1}])");
}

}  // namespace
}  // namespace plexar
