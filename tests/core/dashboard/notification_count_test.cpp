// The count behind the bell: which saved search notifies, and what a count gives.
#include "dashboard/notification_count.h"

#include <gtest/gtest.h>

#include "core/definition/local_home.h"
#include "definition/local_data_repository.h"
#include "search/search_parts.h"
#include "session/local_data.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/log.h"

namespace plexar {
namespace {

class NotificationCountTest : public ::testing::Test {
protected:
    // Saved searches already in the store could be flagged too, so they are removed and just those
    // a test adds can notify.
    void SetUp() override { EXPECT_TRUE(test::localData().executeSQL("DELETE FROM saved_search_result")); }

    // Relies on the store already holding a local menu path for the table: at(0) throws when the
    // query gives no row. The lowest id is taken so the choice is the same on each run.
    static std::int64_t menuPathIdOf(const std::string& table)
    {
        const Json rows = (*test::localData().runSQL(
            "SELECT id FROM menu_path WHERE path_url = ? AND type = 'local' ORDER BY id LIMIT 1", {Json(table)}));
        return rows.at(0).at("id").get<std::int64_t>();
    }
    // The flag and the menu path id are Json so that a test can store a number or a text in them.
    // The offset is fixed at 3.
    static void addSavedSearch(const std::string& code, const Json& flag, const Json& menuPathId,
                               std::int64_t limit = 10)
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO saved_search_result (saved_result_name, saved_result_code, search_url, query_limit,"
            " query_offset, menu_path_id, show_in_notification) VALUES (?, ?, '', ?, 3, ?, ?)",
            {Json(code), Json(code), Json(limit), menuPathId, flag}));
    }
    // A failed lookup and a lookup that finds nothing both return an empty code; the expectation
    // is what tells them apart.
    static std::optional<std::string> notifyingCode()
    {
        auto found = findNotificationSavedSearch(localData(test::session()));
        EXPECT_TRUE(found);
        return found && *found ? (*found)->savedResultCode : std::nullopt;
    }

    test::LocalHome home;
};

TEST_F(NotificationCountTest, OnlyAFlagOfOneOrTrueOnASavedSearchWithAMenuPathNotifies)
{
    const std::int64_t path = menuPathIdOf("navigation_group");
    // Each of these three fails one condition: a flag of 0, a flag of "false", and a set flag
    // whose menu path id is not expected to exist. None of them may notify.
    addSavedSearch("off", 0, path);
    addSavedSearch("false", "false", path);
    addSavedSearch("orphan", 1, 999999);
    EXPECT_EQ(notifyingCode(), std::nullopt);
    addSavedSearch("text_true", "true", path);
    addSavedSearch("one", 1, path);
    // Both new searches qualify, and the one added first is chosen.
    EXPECT_EQ(notifyingCode(), "text_true");
}

TEST_F(NotificationCountTest, ALocalSavedSearchCountsItsFirstQueryLimitRows)
{
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM navigation_group"));
    // Forty rows against a query limit of 25 make the limit visible in the count. The stored
    // offset of 3 would still leave 37 rows, enough to fill it.
    for (int row = 0; row < 40; ++row)
        EXPECT_TRUE(test::localData().executeSQL("INSERT INTO navigation_group (group_name, group_code) VALUES (?, ?)",
                                        {Json("Group " + std::to_string(row)), Json("G" + std::to_string(row))}));
    addSavedSearch("groups", 1, menuPathIdOf("navigation_group"), 25);

    NotificationCounter counter;
    auto count = counter.getSearchResult(SearchParts::of(test::session()));
    ASSERT_TRUE(count) << count.error();
    EXPECT_EQ(*count, 25u);
}

TEST(NotificationCounter, NoneFlaggedCountsZeroAFailureIsLoggedAndAFoundSearchIsKept)
{
    int lookups = 0;
    Result<std::size_t> run = std::size_t{7};
    std::optional<SavedSearchResult> flagged;
    // Both functions capture the variables above by reference, so the test steers this one counter
    // by changing flagged and run. Those variables have to outlive the counter, which their
    // earlier declaration ensures.
    NotificationCounter counter({
        .find = [&](const LocalDataRepository&) -> Result<std::optional<SavedSearchResult>> {
            ++lookups;
            return flagged;
        },
        .countRows = [&](const SearchParts&, const SavedSearchResult&) { return run; },
    });
    // The row count is set to 7, so the 0 shows that its result is not used when no search is
    // flagged.
    EXPECT_EQ(*counter.getSearchResult(SearchParts::of(test::session())), 0u);
    EXPECT_EQ(*counter.notificationSavedSearch(localData(test::session())), std::nullopt);
    EXPECT_EQ(lookups, 2);  // none held: looked up at every count and tap

    flagged = SavedSearchResult{};
    flagged->savedResultCode = "late";
    EXPECT_EQ(*counter.getSearchResult(SearchParts::of(test::session())), 7u);
    // Clearing the flag no longer matters: the counter found "late" during the count above and
    // answers with it without another lookup.
    flagged.reset();
    EXPECT_EQ((*counter.notificationSavedSearch(localData(test::session())))->savedResultCode, "late");
    EXPECT_EQ(lookups, 3);  // found once, then held

    std::vector<std::string> logged;
    // The log is shared through the session's services, so the earlier sink is saved and must be
    // put back.
    Log& log = *test::session().services().log;
    const LogSink previous = log.replaceSink([&](std::string_view line) { logged.emplace_back(line); });
    run = Error{"server down"};
    const auto failed = counter.getSearchResult(SearchParts::of(test::session()));
    // Restored before the assertions, because a failing ASSERT leaves the test at once and the log
    // would keep a sink that writes into the destroyed vector.
    log.replaceSink(previous);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "server down");
    // The failure is logged exactly once and is also returned to the caller.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find("server down"), std::string::npos);
}

}  // namespace
}  // namespace plexar
