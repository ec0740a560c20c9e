// Deleting records by back-end type against an in-process back-end.
#include "session/document_cache.h"
#include "backend/rest_service.h"
#include "core/form/form_fakes.h"
#include "form/record_delete.h"
#include "local_records_fixture.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/fake_http_server.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// Adds an in-process HTTP server to the local-records fixture and builds form services whose login
// and definition point at it. Tests then hand such a service straight to RecordDelete, without
// reading the record first.
class RecordDeleteTest : public LocalRecordsFixture {
protected:
    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so the REST clients go while the server
        // they were used with still exists.
        test::restClients().clear();
        LocalRecordsFixture::TearDown();
    }

    // Logs the type in as a side effect: the instance is stored in the session for user ann, so a
    // lookup by type finds this server.
    AppInstance instance(EntityType type) const
    {
        AppInstance made({.id = 40 + static_cast<std::int64_t>(type), .type = type, .instanceName = "i",
                          .instanceCode = "I", .hostName = server.baseUrl(),
                          .authorizationType = AuthorizationType::basic});
        test::session().logins().storeLoginSession(type, {"ann", "pw", made});
        return made;
    }
    // The prefix and definition path go into the definition, the record's own path into the
    // service. Form data is put in by hand after construction, and the call to instance() makes
    // sure the type is logged in.
    FormHeaderService service(EntityType type, std::string entityPath, std::string definitionPath,
                              std::optional<std::string> prefix, Json data)
    {
        auto definition = std::make_shared<EntityDefinition>(
            EntityDefinition::noParams({.entityPath = std::move(definitionPath), .pathPreFix = std::move(prefix),
                                        .entityType = type}));
        FormHeaderService made(
            FormServiceParts::of(test::session()),
            {.appInstance = instance(type), .entityDefinition = definition, .entityPath = std::move(entityPath)});
        made.formHeader->formData = std::move(data);
        return made;
    }

    FakeHttpServer server;
};

TEST_F(RecordDeleteTest, EachBackEndTypeDeletesItsRecordAddress)
{
    struct Case {
        const char* name;
        EntityType type;
        std::string entityPath;  // "{base}" stands for the server's address
        std::string definitionPath;
        std::optional<std::string> prefix;
        Json data;
        int status;
        std::string sentPath;  // none sent when empty
        bool deleted;
    };
    // Oracle and SAP rows give the full record address, which is used as it stands. Dynamics gives
    // Customers(1) and is sent to /data/Customers(1). ServiceNow joins prefix, path and sys_id to
    // /api/now/table/incident/abc; a question mark in the sys_id must stay in the path and not
    // start a query.
    const std::vector<Case> cases = {
        {"oracle record address", EntityType::oracleCloud, "{base}/items/7", "items", {}, {}, 204, "/items/7", true},
        {"dynamics from prefix and path", EntityType::msDynamics, "Customers(1)", "Customers", {}, {}, 204,
         "/data/Customers(1)", true},
        {"servicenow by sys_id", EntityType::serviceNow, "incident", "incident", "api/now/table",
         {{"sys_id", "abc"}}, 200, "/api/now/table/incident/abc", true},
        {"servicenow sys_id stays one path segment", EntityType::serviceNow, "incident", "incident",
         "api/now/table", {{"sys_id", "ab?x=1"}}, 200, "/api/now/table/incident/ab?x=1", true},
        {"sap record address", EntityType::sapHana, "{base}/Orders('1')", "Orders", {}, {}, 204, "/Orders('1')",
         true},
        {"refused by the back-end", EntityType::oracleCloud, "{base}/items/8", "items", {}, {}, 400, "/items/8",
         false},
        {"servicenow without sys_id", EntityType::serviceNow, "incident", "incident", "api/now/table", {{"a", 1}},
         200, "", false},
        {"type without a delete road", EntityType::externalREST, "{base}/x", "x", {}, {}, 200, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dynamics reads the record's version before it deletes.
        server.setHandler([&](const RecordedRequest& request) {
            if (request.method == "GET")
                return FakeReply{200, R"({"@odata.etag":"W/1"})"};
            return FakeReply{c.status, c.status == 400 ? R"({"error":"in use"})" : ""};
        });
        // The server keeps its requests from earlier rows, so each row is judged by what was added
        // since this count.
        const std::size_t sentBefore = server.requests().size();
        std::string path = c.entityPath;
        // Searching with rfind at position 0 tests for a prefix, and 6 is the length of {base}:
        // {base}/items/7 becomes the server's address followed by /items/7.
        if (path.rfind("{base}", 0) == 0)
            path = server.baseUrl() + path.substr(6);
        FormHeaderService made = service(c.type, path, c.definitionPath, c.prefix, c.data);
        // Kept under the same path the service uses, so the lookup after the delete shows whether
        // the cache entry was dropped. A refused delete must leave it there.
        test::session().documents().keep(path, made.formHeader);

        const Result<std::string> answer = RecordDelete::deleteFromSearchResultScreen(made);
        EXPECT_EQ(static_cast<bool>(answer), c.deleted) << (answer ? *answer : answer.error());
        EXPECT_EQ(test::session().documents().find(path) != nullptr, !c.deleted);
        const auto requests = server.requests();
        if (c.sentPath.empty()) {
            EXPECT_EQ(requests.size(), sentBefore);
            continue;
        }
        // Greater and not exactly one more, since Dynamics sends a GET first. Taking the last
        // request then also proves that the DELETE came after it.
        ASSERT_GT(requests.size(), sentBefore);
        EXPECT_EQ(requests.back().method, "DELETE");
        EXPECT_EQ(requests.back().path, c.sentPath);
        if (c.status == 400) {
            EXPECT_EQ(answer.error(), "Delete failed: HTTP 400: in use");
        }
    }
}

// No back-end takes part here, just a row in the module table found by the id in the document. The
// second delete of the same document must fail, because the row is already gone.
TEST_F(RecordDeleteTest, LocalRecordIsDeletedFromItsTable)
{
    const std::int64_t id = store("module", {{"module_name", "M"}, {"module_code", "M"}, {"module_type", "SCM"}});
    FormHeaderService made(FormServiceParts::of(test::session()));
    made.setFormHeader(document("module", {{"id", id}}));
    const Result<std::string> answer = RecordDelete::deleteFromSearchResultScreen(made);
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(*answer, "true");
    EXPECT_EQ(count("module"), 0);
    EXPECT_FALSE(RecordDelete::deleteFromSearchResultScreen(made));
}

TEST_F(RecordDeleteTest, DeleteHooksRunAroundTheDeletionAndCanRefuseIt)
{
    struct Case {
        const char* name;
        std::string deniedBy;  // none when empty
        int status;
        std::vector<std::string> hooksRun;
        bool sent;
        bool deleted;
    };
    // The after hook runs once the back-end has answered, even with a refusal, so its denial comes
    // too late to stop the request: that row expects a sent request and still a failed result. A
    // denial by the before hook leaves nothing sent and the after hook unrun.
    const std::vector<Case> cases = {
        {"both hooks around a delete", "", 204, {"before", "after"}, true, true},
        {"after hook also runs on a refusal", "", 400, {"before", "after"}, true, false},
        {"before hook refuses", "before", 204, {"before"}, false, false},
        {"after hook refuses", "after", 204, {"before", "after"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto log = std::make_shared<CallLog>();
        FakeJsEngine engine(log);
        // Hooks are told apart by their script text, here simply before and after. The matching
        // one answers with a deny object; an empty deniedBy matches neither, so both answer null
        // and let the delete go on.
        engine.answer = [&](const std::string& script) {
            return returns(script == c.deniedBy ? Json{{"deny", "kept"}} : Json());
        };
        server.setHandler([&](const RecordedRequest&) { return FakeReply{c.status, ""}; });
        const std::size_t sentBefore = server.requests().size();
        FormHeaderService made = service(EntityType::oracleCloud, server.baseUrl() + "/items/9", "items", {}, {});
        made.formHeader->menuPath = std::make_shared<MenuPath>();
        test::editable(made.formHeader->menuPath).entityDefinition = made.formHeader->entityDefinition;
        test::editable(made.formHeader->menuPath).beforeDelete = "before";
        test::editable(made.formHeader->menuPath).afterDelete = "after";

        const Result<std::string> answer = RecordDelete::deleteFromSearchResultScreen(made);

        EXPECT_EQ(*log, c.hooksRun);
        EXPECT_EQ(server.requests().size() > sentBefore, c.sent);
        EXPECT_EQ(static_cast<bool>(answer), c.deleted);
        if (!c.deniedBy.empty()) {
            ASSERT_FALSE(answer);
            EXPECT_NE(answer.error().find("Custom validation failed."), std::string::npos) << answer.error();
            EXPECT_NE(answer.error().find("kept"), std::string::npos) << answer.error();
        }
    }
}

}  // namespace
}  // namespace plexar::test
