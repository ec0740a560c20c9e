/*
 * Follows message boxes from a row map to the text a tile shows. The fixture logs in an instance
 * and stores one menu path, each test sets the server's next answer where a read should go out,
 * and initMessageBox turns template and rows into text. Rows are kept in the shared session
 * between calls, so the order of the calls within a test matters, and the recorded requests tell
 * which calls really reached a server.
 */
#include "dashboard/message_tile.h"

#include <gtest/gtest.h>

#include "core/output/chart_store_fixture.h"
#include "e2e/service_server.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// The row is taken by value, so the caller's box stays as it was; keys in more replace equal keys
// and new ones are added.
Json with(Json row, const Json& more)
{
    row.update(more);
    return row;
}

// Rows are kept under the id of the box, so a fixed default of 5 lets the tests look them up with
// messageRowsOf(5) and predict the code MESSAGE_BOX_5.
MessageBox boxOf(Json row)
{
    if (!row.contains("id"))
        row["id"] = 5;
    return MessageBox::fromMap(row);
}

TEST(MessageTileSize, TakesTheBoxSizeOnlyAboveTheMinimums)
{
    struct Case {
        Json width, height;
        int expectedWidth, expectedHeight;
    };
    // The minimums are 220 by 180, and each side is judged by itself: a width of 200 becomes 220
    // while its height of 500 stays. 221 is kept as the first width above the minimum, and a null
    // or negative side gets the minimum.
    const Case cases[] = {{200, 500, 220, 500}, {221, 180, 221, 180}, {Json(), 181, 220, 181}, {-4, Json(), 220, 180}};
    for (const Case& c : cases) {
        const MessageTileSize size = messageTileSize(MessageBox::fromMap({{"width", c.width}, {"height", c.height}}));
        EXPECT_EQ(size.width, c.expectedWidth) << c.width;
        EXPECT_EQ(size.height, c.expectedHeight) << c.height;
    }
    EXPECT_TRUE(isMultiLineMessage(MessageBox::fromMap({{"multi_line_message", "1"}})));
    EXPECT_FALSE(isMultiLineMessage(MessageBox::fromMap({{"multi_line_message", 0}})));
}

// A logged-in instance whose entity "invoices" is read through a menu path, and the
// rows its server answers.
class MessageTileTest : public ChartStoreFixture {
protected:
    // With just this path stored, "invoices" can be resolved under the code INV, while another
    // name such as "orders" finds nothing.
    MessageTileTest() { storeMenuPath("invoices", "INV"); }
    std::optional<std::string> textOf(const Json& row)
    {
        return initMessageBox(test::session(), boxOf(row), instance).text;
    }

    // Members are initialised before the constructor body runs, so the login is done by the time
    // the menu path is stored.
    AppInstance instance = logIn(EntityType::oracleCloud);
};

TEST_F(MessageTileTest, ABoxWithoutPathShowsItsTemplateText)
{
    EXPECT_EQ(textOf({{"message_data", "Plain words"}}), "Plain words");
    // The text "null" counts as no path, so this box is treated like the one above it.
    EXPECT_EQ(textOf({{"path_url", "null"}, {"message_data", "Plain words"}}), "Plain words");
    EXPECT_EQ(textOf({{"path_url", "invoices"}}), kMessageBoxNotDefined);
    EXPECT_EQ(textOf(Json::object()), kMessageBoxNotDefined);
    // The box with a path but no template is settled without a request too, so the template is
    // checked before rows are fetched.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(MessageTileTest, EvaluatesTheTemplateOverTheRowsOfTheInstance)
{
    answerJson({{"items", {{{"amount", 3}}, {{"amount", 5}}}}});
    const MessageTileContent content =
        initMessageBox(test::session(), boxOf({{"path_url", "invoices"}, {"message_data", "COUNT {{amount}}"}}), instance);
    // COUNT gives the number of rows, 2, and not the sum of the amounts, which would be 8.
    EXPECT_EQ(content.text, "2");
    EXPECT_EQ(content.rows.size(), 2u);
    ASSERT_TRUE(content.dataMenuPath);
    EXPECT_EQ(content.dataMenuPath->pathCode, "INV");
    // The lookup gives a pointer that is null when no rows are held for the box, so it is asserted
    // before the next line dereferences it.
    ASSERT_TRUE(test::session().replies().messageRowsOf(5));
    EXPECT_EQ(*test::session().replies().messageRowsOf(5), content.rows);
}

TEST_F(MessageTileTest, MultiLineShowsAtMostFiveRowsOrTheListUnderTheKey)
{
    const auto rowsOf = [](int count) {
        Json rows = Json::array();
        for (int n = 1; n <= count; ++n)
            rows.push_back({{"po", "P" + std::to_string(n)}});
        return rows;
    };
    const Json box = {{"path_url", "invoices"}, {"message_data", "Late {{po}}"}, {"multi_line_message", 1}};
    struct Case {
        const char* name;
        Json reply;
        Json box;
        std::optional<std::string> text;
    };
    // Each row adds a line break, a blank and the filled template, with one more blank before the
    // value, so "Late {{po}}" with P1 gives " Late  P1". Twelve rows stop at P5 and three are
    // shown in full. With rest_data_key the lines come from the list inside the row, cut to five
    // of its eight entries; a value there that is no list leaves the text empty instead of showing
    // a message.
    const std::vector<Case> cases = {
        {"twelve_rows", {{"items", rowsOf(12)}}, box,
         "\n Late  P1\n Late  P2\n Late  P3\n Late  P4\n Late  P5"},
        {"three_rows", {{"items", rowsOf(3)}}, box, "\n Late  P1\n Late  P2\n Late  P3"},
        {"list_under_key", {{"items", {{{"late", rowsOf(8)}}}}}, with(box, {{"rest_data_key", "late"}}),
         "\n Late  P1\n Late  P2\n Late  P3\n Late  P4\n Late  P5"},
        {"key_not_a_list", {{"items", {{{"late", "x"}}}}}, with(box, {{"rest_data_key", "late"}}),
         std::nullopt},
    };
    for (const Case& c : cases) {
        // The cases read the same path, so rows kept from one case would answer the next and its
        // own reply would never be read.
        test::session().clearAllCaches();
        answerJson(c.reply);
        EXPECT_EQ(textOf(c.box), c.text) << c.name;
    }
}

TEST_F(MessageTileTest, RowsAreKeptWhileAnEmptyOrFailedResultIsAskedForAgain)
{
    const Json box = {{"path_url", "invoices"}, {"message_data", "COUNT {{amount}}"}};
    answerJson({{"items", Json::array()}});
    // An empty list is not kept, which is why the next call goes to the server again.
    EXPECT_EQ(textOf(box), kMessageNoDataFound);
    answerJson({{"error", "down"}}, 500);
    EXPECT_EQ(textOf(box), kMessageNoDataFound) << "only a success gives rows";
    // A 203 is a success like a 200, so its row is used and kept from here on.
    answerJson({{"items", {{{"amount", 1}}}}}, 203);
    EXPECT_EQ(textOf(box), "1");
    answerJson({{"items", Json::array()}});
    EXPECT_EQ(textOf(box), "1") << "the rows kept for the address";
    // Four calls made three requests: the empty, the failed and the 203 one. The last call was
    // answered from the kept row, so its empty reply changed nothing.
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(MessageTileTest, WithoutAMenuPathOfTheEntityThereAreNoRows)
{
    EXPECT_EQ(textOf({{"path_url", "orders"}, {"message_data", "x"}}), kMessageNoDataFound);
    // A path code narrows the lookup: "invoices" is stored under INV, so asking for it under OTHER
    // finds no path even though the address matches.
    EXPECT_EQ(textOf({{"path_url", "invoices"}, {"path_code", "OTHER"}, {"message_data", "x"}}), kMessageNoDataFound);
    EXPECT_TRUE(server.requests().empty());
}

// An outside address is read through a one-off instance of its own: with a session at
// the same host holding credentials, nothing of them goes along.
TEST_F(MessageTileTest, AnOutsideAddressIsReadWithoutTheSessionsCredentials)
{
    ServiceServer outside;
    outside.on("GET", "/feed", [](const RecordedRequest&, const std::smatch&) {
        return ServiceServer::json(200, {{"items", {{{"n", 1}}, {{"n", 2}}}}});
    });
    AppInstance there = instance;
    there.id = 8;
    there.hostName = outside.baseUrl();
    there.authorizationType = AuthorizationType::basic;
    // This login belongs to the very host the box reads from, so credentials chosen by host would
    // show up in the request.
    test::session().logins().storeLoginSession(EntityType::oracleCloud, {"ann", "secret", there});
    // The token is stored under the code the one-off instance for box 5 gets, so a token lookup by
    // instance code would find it.
    test::session().logins().keepJwsToken("MESSAGE_BOX_5", "token");

    const Json box = {{"path_url", outside.baseUrl() + "/feed"}, {"message_data", "COUNT {{n}}"}};
    const MessageTileContent content = initMessageBox(test::session(), boxOf(box), there);
    EXPECT_EQ(content.text, "2");
    EXPECT_FALSE(content.dataMenuPath) << "View Data has nothing to open";
    // Unlike rows read through a menu path, these are not stored under the id of the box.
    EXPECT_EQ(test::session().replies().messageRowsOf(5), nullptr);
    ASSERT_EQ(outside.received(), std::vector<std::string>{"GET /feed"});
    const RecordedRequest request = outside.lastRequest();
    for (const char* header : {"Authorization", "Cookie", "X-CSRF-Token"})
        EXPECT_FALSE(request.header(header)) << header;

    // With a path code the same address is looked up among the menu paths instead.
    EXPECT_EQ(textOf(with(box, {{"path_code", "INV"}})), kMessageNoDataFound);
    // Still one request: the lookup among the menu paths failed without asking the outside server
    // again.
    EXPECT_EQ(outside.received().size(), 1u);

    // The one-off instance takes its name and code from the id of the box and carries neither host
    // nor login fields, so there is nothing in it to sign a request with.
    const AppInstance made = messageBoxOutsideInstance(boxOf(box));
    EXPECT_EQ(made.id, -1);
    EXPECT_EQ(made.type, EntityType::externalREST);
    EXPECT_EQ(made.instanceName, "MESSAGE_BOX_5");
    EXPECT_EQ(made.instanceCode, "MESSAGE_BOX_5");
    EXPECT_FALSE(made.hostName || made.userName || made.password || made.authorizationType || made.loginKey);
}

}  // namespace
}  // namespace plexar::test
