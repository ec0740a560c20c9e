/*
 * Checks that a saved search keeps the shared record conventions, and how it reads and writes the
 * values that need care: the notification flag, the id and unset columns.
 */
#include <gtest/gtest.h>

#include "search/saved_search_result.h"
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

TEST(SavedSearchResult, NotificationFlagAcceptsOnlyNumbers)
{
    // Older databases hold the flag as text; only numeric text counts.
    EXPECT_EQ(SavedSearchResult::fromMap({{"show_in_notification", "1"}}).showInNotification, 1);
    // Text that is no number leaves the flag unset; it becomes neither 1 nor 0.
    EXPECT_EQ(SavedSearchResult::fromMap({{"show_in_notification", "true"}}).showInNotification,
              std::nullopt);
}

TEST(SavedSearchResult, NewRecordWritesIdMinusOneAndNulls)
{
    const Json row = SavedSearchResult().toMapFromEntity();
    // A record not yet stored has -1 as its id, while the unset columns checked here are null.
    EXPECT_EQ(row["id"], -1);
    EXPECT_TRUE(row["menu_path_id"].is_null());
    EXPECT_TRUE(row["saved_result_name"].is_null());
}

}  // namespace
}  // namespace plexar
