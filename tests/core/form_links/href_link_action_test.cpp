// Running a record link: the request each back-end gets for an action, how replies become
// messages, errors or data, downloaded files, and the two local links.
#include "backend/record_urls.h"
#include "form_links/href_link_action.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/rest_service.h"
#include "form_links/link_files.h"
#include "services/preference_store.h"
#include "recording_link_navigator.h"
#include "session/session.h"
#include "support/fake_http_server.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"
#include "util/file_io.h"
#include "util/file_utils.h"

namespace plexar::test {
namespace {

using ::testing::HasSubstr;

// Holds one fake server for the back-ends and a navigator that logs what would be shown. A test
// sets the reply, runs a link and compares the resulting data with the requests received.
class HrefLinkActionTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        test::restClients().clear();
    }

    // The host is the fake server unless one is given. The id is offset by the type, so the
    // back-ends used in one test have different ids.
    AppInstance instanceOf(EntityType type, std::string host = {})
    {
        return AppInstance({.id = 40 + static_cast<int>(type), .type = type, .instanceName = "i",
                            .instanceCode = "I", .hostName = host.empty() ? server.baseUrl() : host,
                            .authorizationType = AuthorizationType::basic});
    }
    static FormHeaderPtr record(EntityType type, Json data = Json::object())
    {
        auto definition = std::make_shared<EntityDefinition>(
            EntityDefinition::noParams({.entityPath = "salesOrders", .entityType = type}));
        return FormHeader::withData(std::move(data), definition);
    }
    // Without a document the link runs on an empty record of the same type. The result has two
    // layers: the outer one tells whether the action failed, the inner one whether it gave
    // anything back.
    Result<HrefLinkResult> run(EntityType type, std::string link, HrefLinkAction action, HrefLinkType linkType,
                               FormHeaderPtr document = nullptr)
    {
        return HrefLinkActions::completeHrefLinkAction(
            test::session(), {std::move(link), instanceOf(type), document ? document : record(type), action, linkType},
            navigator);
    }
    void answer(FakeReply reply)
    {
        // The reply is copied into the handler, which is called after this method has returned.
        server.setHandler([reply](const RecordedRequest&) { return reply; });
    }
    static std::string contentOf(const std::filesystem::path& path)
    {
        const Result<std::string> text = readFile(path);
        // A file that cannot be read turns into a text that matches no expected content, so the
        // comparison fails instead of the test breaking off.
        return text ? *text : "(unreadable)";
    }
    // Takes the folder from the session's own file service by asking for a probe name, so no path
    // is fixed in the tests.
    static std::filesystem::path downloads()
    {
        return test::session().files().getFileName(FilePurpose::SaveFile, "probe.bin")->parent_path();
    }

    InstanceHome home;
    FakeHttpServer server;
    RecordingLinkNavigator navigator;
};

TEST_F(HrefLinkActionTest, ActionRequestsFollowTheBackEnd)
{
    // A null body or an empty content type means that this part of the request is not compared.
    struct Case {
        const char* name;
        EntityType type;
        std::string link;  // below the server
        HrefLinkAction action;
        std::string method, path;
        Json body;
        std::string contentType;
    };
    const Json data = {{"OrderNumber", "O-1"}};
    // The Dynamics case asks for a delete and is still sent as a POST. The Oracle Cloud link loses
    // /action/submit, and "submit" travels in the body as the name instead.
    const Case cases[] = {
        {"dynamics posts to the record's bound action", EntityType::msDynamicsBusiness, "", HrefLinkAction::delete_,
         "POST", "/companies(1)/salesOrders(5)/Microsoft.NAV.ship", Json(), ""},
        {"oracle cloud cuts the action segment", EntityType::oracleCloud, "/orders/1/action/submit",
         HrefLinkAction::post, "POST", "/orders/1", {{"name", "submit"}}, "application/vnd.oracle.adf.action+json"},
        {"oracle-similar keeps the link and sends the data", EntityType::oracleCloudSimilar, "/orders/1/submit",
         HrefLinkAction::patch, "PATCH", "/orders/1/submit", {{"action", "submit"}, {"formData", data}}, ""},
    };
    // An empty success reply gives each case the same completion message, so the cases differ only
    // in the request.
    answer({200, ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormHeaderPtr document = record(c.type, data);
        // Set for each case, but only the Dynamics path is built from it, with the link "ship" as
        // the last part.
        document->fullEntityPath = server.baseUrl() + "/companies(1)/salesOrders(5)";
        const std::string link = c.link.empty() ? "ship" : server.baseUrl() + c.link;
        const auto result = run(c.type, link, c.action, HrefLinkType::action, document);
        ASSERT_TRUE(result);
        EXPECT_EQ(**result, Json({{"message", "Action is successfully completed "}}));
        // The server keeps the requests of earlier cases, so the newest one is taken.
        const RecordedRequest sent = server.requests().back();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.path, c.path);
        if (!c.body.is_null()) {
            EXPECT_EQ(Json::parse(sent.body), c.body);
        }
        if (!c.contentType.empty()) {
            EXPECT_THAT(sent.header("Content-Type").value_or(""), HasSubstr(c.contentType));
        }
    }
}

TEST_F(HrefLinkActionTest, ActionRepliesBecomeMessagesErrorsOrOneMap)
{
    struct Case {
        int status;
        std::string body;
        Json expected;
    };
    // A list is merged into one map in which later entries win: a is first 1 and then 3, so the
    // result is a 3 and b 2. Successful text that is not JSON gives an empty map. For an error the
    // message inside the reply is used if there is one, then the raw body, then the status code.
    const Case cases[] = {
        {204, "", {{"message", "Action is successfully completed "}}},
        {200, R"([{"a":1},{"b":2,"a":3}])", {{"a", 3}, {"b", 2}}},
        {200, R"({"status":"DONE"})", {{"status", "DONE"}}},
        {200, "plain words", Json::object()},
        {400, "bad input", {{"error", "Action Message : bad input "}}},
        {400, "", {{"error", "Action Message : 400 "}}},
        {403, R"({"error":{"message":"Not allowed"}})", {{"error", "Action Message : Not allowed "}}},
        {500, R"({"items":[{"secret":"x"}]})", {{"error", R"(Action Message : {"items":[{"secret":"x"}]} )"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        answer({c.status, c.body});
        const auto result = run(EntityType::oracleCloudSimilar, server.baseUrl() + "/o/1/approve",
                                HrefLinkAction::post, HrefLinkType::action);
        // An error status from the server is still a successful result; the error is carried in
        // the data.
        ASSERT_TRUE(result);
        EXPECT_EQ(**result, c.expected);
    }
    // Nothing listens on the port, so no reply arrives at all. That too ends as an error entry,
    // whose wording is not compared.
    const auto refused = HrefLinkActions::completeHrefLinkAction(
        test::session(),
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/o/1/approve",
         instanceOf(EntityType::oracleCloudSimilar, "http://127.0.0.1:" + std::to_string(closedPort())),
         record(EntityType::oracleCloudSimilar), HrefLinkAction::post, HrefLinkType::action},
        navigator);
    ASSERT_TRUE(refused);
    EXPECT_TRUE((*refused)->contains("error")) << jsonText(**refused);
}

TEST_F(HrefLinkActionTest, ChildLinksGiveItemsOrAnError)
{
    struct Case {
        int status;
        std::string body;
        Json expected;
    };
    // A reply without items is put under items: a single object stays an object there, and a list
    // stays a list. A reply that already has items keeps its other keys, such as count.
    const Case cases[] = {
        {200, R"({"a":1})", {{"items", {{"a", 1}}}}},
        {200, R"({"items":[1],"count":1})", {{"items", {1}}, {"count", 1}}},
        {200, R"([{"a":1},{"a":2}])", {{"items", {{{"a", 1}}, {{"a", 2}}}}}},
        {200, "not json", Json::object()},
        {404, "missing", {{"error", "Action Message : missing "}}},
    };
    for (const Case& c : cases) {
        answer({c.status, c.body});
        const auto result = run(EntityType::oracleCloud, server.baseUrl() + "/orders/1/lines", HrefLinkAction::get,
                                HrefLinkType::child);
        ASSERT_TRUE(result);
        EXPECT_EQ(**result, c.expected) << c.body;
    }
    // Unlike an Oracle Cloud action, a child link is requested exactly as given.
    EXPECT_EQ(server.requests().back().path, "/orders/1/lines");
}

TEST_F(HrefLinkActionTest, DownloadsLandInTheDownloadFolderWithoutOverwriting)
{
    // The clock is fixed because the fallback file names contain its microseconds, here 1234567.
    test::session().setClock([] { return std::chrono::system_clock::time_point(std::chrono::microseconds(1234567)); });
    struct Case {
        HttpHeaders headers;
        std::string expectedName;
    };
    // The order matters, since the cases save into the same folder: the second report.pdf and the
    // second fallback name get " (1)" because the first ones exist. Folders are cut off with
    // either kind of slash, a name without an extension gets .txt, and ".." leaves no name, so the
    // fallback is used.
    const Case cases[] = {
        {{{"Content-Disposition", R"(attachment; filename="report.pdf")"}}, "report.pdf"},
        {{{"Content-Disposition", R"(attachment; filename="report.pdf")"}}, "report (1).pdf"},
        {{{"Content-Disposition", R"(attachment; filename="../../x")"}}, "x.txt"},
        {{{"Content-Disposition", R"(attachment; filename="..\..\evil.exe")"}}, "evil.exe"},
        {{{"Content-Disposition", R"(attachment; filename="..")"}}, "qorvane_1234567.txt"},
        {{}, "qorvane_1234567 (1).txt"},  // a file_download content type, no name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedName);
        // With no disposition header, the content type is what marks the reply as a download. The
        // body names the expected file, so a write to the wrong one is noticed.
        answer({200, "bytes of " + c.expectedName, c.headers.empty() ? "application/file_download" : "application/pdf",
                c.headers});
        const auto result =
            run(EntityType::oracleCloud, server.baseUrl() + "/files/1", HrefLinkAction::get, HrefLinkType::self);
        ASSERT_TRUE(result);
        const std::filesystem::path expected = downloads() / c.expectedName;
        EXPECT_EQ(**result, Json({{"message", "File is saved to " + expected.string()}}));
        EXPECT_EQ(navigator.log.back(), "file " + expected.string());
        EXPECT_EQ(contentOf(expected), "bytes of " + c.expectedName);
    }
    // The first file is read again after the loop to show that the second download of that name
    // left it alone.
    EXPECT_EQ(contentOf(downloads() / "report.pdf"), "bytes of report.pdf");
}

TEST_F(HrefLinkActionTest, FileNamesFromTheDisposition)
{
    // Quotes and outer spaces are dropped while inner spaces stay. A line break inside the name
    // rejects it completely, and an empty name counts like a missing one.
    const std::pair<std::optional<std::string_view>, std::optional<std::string>> cases[] = {
        {R"(attachment; filename="report.pdf")", "report.pdf"},
        {"attachment; filename= plain name.csv ", "plain name.csv"},
        {"attachment; filename=C:\\temp\\a.txt", "a.txt"},
        {"attachment; filename=\"a\nb.txt\"", std::nullopt},
        {"attachment; filename=\"\"", std::nullopt},
        {"attachment", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [disposition, name] : cases)
        EXPECT_EQ(LinkFiles::fileNameOf(disposition), name) << disposition.value_or("(none)");
}

TEST_F(HrefLinkActionTest, SapLinksReadTheODataWrapper)
{
    // The contents of d.results, or d itself when it has no results, go under items. A failed
    // request gives an empty map here, with no error entry as for the other back-ends.
    const std::pair<FakeReply, Json> cases[] = {
        {{200, R"({"d":{"results":[{"a":1}]}})"}, {{"items", {{{"a", 1}}}}}},
        {{200, R"({"d":{"a":1}})"}, {{"items", {{"a", 1}}}}},
        {{404, R"({"error":"no"})"}, Json::object()},
    };
    for (const auto& [reply, expected] : cases) {
        answer(reply);
        const auto result = run(EntityType::sapHanaCloud, server.baseUrl() + "/A_Order('1')/to_Item",
                                HrefLinkAction::post, HrefLinkType::action);
        ASSERT_TRUE(result);
        EXPECT_EQ(**result, expected);
        // The link was run as a post action, but for SAP it is sent as a read.
        EXPECT_EQ(server.requests().back().method, "GET");
    }
}

TEST_F(HrefLinkActionTest, LocalQueriesBindTheirValues)
{
    const Json all = (*test::localData().runSQL("SELECT * FROM qorvane_application"));
    // At least two rows are needed, or a filtered query could not be told from an unfiltered one.
    ASSERT_GE(all.size(), 2u);
    const std::string code = all[0]["code"];
    struct Case {
        std::string link;
        std::optional<std::size_t> rows;  // none: the action fails
    };
    // A link is a table, or a table, a column and a value. The value with quotes matches no row
    // because it is bound; pasted into the statement it would match each row. A column without a
    // value fails, whereas an unknown table or column gives an empty result. sqlite_master exists
    // in any SQLite database, so its empty result means that the name is not accepted.
    const Case cases[] = {
        {"qorvane_application", all.size()},
        {"qorvane_application/code/" + code, 1},
        {"qorvane_application/code/x' OR '1'='1", 0},
        {"qorvane_application/code", std::nullopt},
        {"qorvane_application/no_such_column/1", 0},
        {"no_such_table", 0},
        {"sqlite_master", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const auto result = run(EntityType::local, c.link, HrefLinkAction::localGet, HrefLinkType::action);
        // Stops the test if the two differ, because the next step reads the result.
        ASSERT_EQ(result.operator bool(), c.rows.has_value());
        if (c.rows) {
            EXPECT_EQ((*result)->size(), *c.rows);
        }
    }
    // An empty link succeeds but holds nothing, which differs from the empty row lists above.
    EXPECT_FALSE(*run(EntityType::local, "", HrefLinkAction::localGet, HrefLinkType::action));
    EXPECT_EQ((*test::localData().runSQL("SELECT * FROM qorvane_application")).size(), all.size());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HrefLinkActionTest, CompanyChosenInARecordBecomesTheSetting)
{
    PreferenceStore& preferences = test::session().prefs();
    // The link names the setting to change, and the record's data supplies the value.
    auto update = [&](const char* link, Json data) {
        return run(EntityType::msDynamicsBusiness, link, HrefLinkAction::localUpdate, HrefLinkType::action,
                   record(EntityType::msDynamicsBusiness, std::move(data)));
    };
    ASSERT_TRUE(update("D365bcCompanyId", {{"id", "c-42"}, {"name", "Cronus"}}));
    EXPECT_EQ(preferences.getString("D365bcCompanyId"), "c-42");
    EXPECT_EQ(test::session().settings().instanceCompanyId(), "c-42");
    // The id field is marked as the primary key because the record link built below identifies the
    // record by it.
    EntityDefinition orders = EntityDefinition::noParams(
        {.entityPath = "salesOrders", .entityType = EntityType::msDynamicsBusiness,
         .formFields = std::make_shared<std::vector<MenuFormField>>(
             std::vector{MenuFormField("id", {.isPrimaryKey = true})})});
    // Shows that the chosen company reaches the links built afterwards, not just the stored
    // setting.
    EXPECT_THAT(RecordUrls::getLinkForDynamics(test::session().settings(), orders, {{"id", "9"}}).value_or(""),
                HasSubstr("c-42"));

    // A number is not accepted as an id, and the earlier choice stays in force.
    EXPECT_FALSE(update("D365bcCompanyId", {{"id", 42}}));
    EXPECT_EQ(test::session().settings().instanceCompanyId(), "c-42");
    // The company name is read from "name", which this record lacks, so nothing is stored. The
    // name is still empty although the first record carried one: choosing the id sets only the id.
    EXPECT_FALSE(update("D365bcCompanyName", {{"id", "c-1"}}));
    EXPECT_EQ(test::session().settings().instanceCompanyName(), "");
    EXPECT_FALSE(preferences.contains("D365bcCompanyName"));
    // A link that names no known setting succeeds without touching the stored company.
    ASSERT_TRUE(update("SomethingElse", {{"id", "c-9"}}));
    EXPECT_EQ(preferences.getString("D365bcCompanyId"), "c-42");
}

}  // namespace
}  // namespace plexar::test
