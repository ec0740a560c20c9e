/*
 * Checks how one menu_path row is sent to the server and what outcome is reported. The test stores
 * a path and logs in, then syncs the same row while the fake server answers with a different
 * status each time. The outcome must follow the status, and the recorded request must hold the
 * row. A last row that matches no path has to fail before anything is sent.
 */
#include <gtest/gtest.h>

#include "core/definition/stored_menu_path.h"
#include "core/search/search_fixture.h"
#include "search/menu_path_sync.h"
#include "session/local_menu_paths.h"
#include "session/session.h"

namespace plexar::test {
namespace {

class MenuPathSyncTest : public SearchFixture {};

TEST_F(MenuPathSyncTest, SuccessOnlyOnA2xxAnswerOtherwiseTheStatusMeaningOrNothingSent)
{
    storeSalesOrdersPath();
    logIn(EntityType::oracleCloudSimilar);
    const Json row{{"path_url", "salesOrders"}, {"path_code", "SO"}};
    struct Case {
        int status;
        bool succeeded;
        std::string textStart;
    };
    // The texts are compared by their start only, so an outcome may add details after the status.
    for (const Case& c : {Case{201, true, std::string(kSyncedWithServer)},
                          Case{500, false, "The path was not synchronized: 500 Internal Server Error"},
                          Case{404, false, "The path was not synchronized: 404 Not Found"}}) {
        // The body is the same for each status, so the status alone can decide between success and
        // failure.
        answerJson({{"status", "x"}}, c.status);
        const RowActionOutcome outcome = syncMenuPathRowWithServer(
            LocalMenuPaths(test::session().definitions(), test::localData()), test::session().logins(),
            test::session().settings(), test::restClients(), row);
        EXPECT_EQ(outcome.succeeded, c.succeeded) << c.status;
        EXPECT_TRUE(outcome.text.starts_with(c.textStart)) << outcome.text;
        // Stops the test when nothing was sent, because back() on an empty list is undefined.
        ASSERT_FALSE(server.requests().empty());
        EXPECT_EQ(server.requests().back().method, "POST");
        EXPECT_TRUE(server.requests().back().path.ends_with("config/MenuPath")) << server.requests().back().path;
        EXPECT_EQ(Json::parse(server.requests().back().body)["path_url"], "salesOrders");
    }

    // Counted before the unmatched row is synced; the same count afterwards proves that no request
    // left.
    const std::size_t sent = server.requests().size();
    const RowActionOutcome unmatched =
        syncMenuPathRowWithServer(LocalMenuPaths(test::session().definitions(), test::localData()), test::session().logins(),
            test::session().settings(), test::restClients(),
                                  Json{{"path_url", "noSuchPath"}});
    EXPECT_FALSE(unmatched.succeeded);
    EXPECT_TRUE(unmatched.text.starts_with("Nothing was sent to the server: ")) << unmatched.text;
    EXPECT_EQ(server.requests().size(), sent);
}

}  // namespace
}  // namespace plexar::test
