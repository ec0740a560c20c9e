/*
 * Runs the repository's read against an in-process server and checks what becomes of the document,
 * its tabs and its instance. Two tables drive the same read, one with replies that load a record
 * and one with replies that must be rejected. The definition's type decides how the address is
 * built and the reply unpacked; the result lands in the repository's own document and the
 * fixture's page. Further tests cover reads that fail on the wire or cannot start, the choice of
 * instance, and the key part of an address.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "backend/service_refusal.h"
#include "backend/system_parts.h"
#include "form/record_loading.h"
#include "loading_fixture.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// The read the form service makes for the document.
FormHeaderPtr readByType(FormHeaderRepository& repository)
{
    return repository.fetchEntityDetails(std::nullopt);
}

// "@" in a body or path stands for the server's address.
std::string withServer(std::string text, const std::string& base)
{
    // The search goes on behind the inserted address, so an @ inside it would not be replaced
    // again. With a base B, @/po/1 becomes B/po/1. Table texts run through this cannot hold a
    // literal @.
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + base.size()))
        text.replace(at, 1, base);
    return text;
}

struct BackEndCase {
    const char* name;
    EntityType type;
    std::optional<std::string> entityPath;  // none: the record is addressed by its key
    std::string definitionPath;
    // Put into the document before the read, because reads by key take the key from here: HeaderId
    // 7 or sys_id abc.
    Json formDataBefore;
    std::string requestPath;  // as the server sees it
    std::string body;
    // Comes from the reply's self link for the Oracle types and from the type in __metadata for
    // SAP. CODE is the definition's entityPathCode, expected for Dynamics, ServiceNow, Salesforce
    // and QuickBooks; the external REST type ends with no name.
    std::optional<std::string> documentName;
    // Compared in order: Basics first, Actions last, and the children between them. An action link
    // or an empty to_Notes list adds no tab.
    std::vector<std::string> tabs;
    std::vector<std::string> childKeys;
};

const Json kOracleLinks = Json::parse(R"([
    {"rel": "self", "kind": "item", "name": "purchaseOrders", "href": "@/po/1"},
    {"rel": "child", "kind": "collection", "name": "lines", "href": "@/po/1/child/lines"},
    {"rel": "action", "kind": "other", "name": "close", "href": "@/po/1/action/close"}])");

// The record must come out the same from different wrappings: SAP puts it under d, ServiceNow
// under result, the others at the top. SAP's to_Item becomes the child Item, without its to_
// prefix. OracleSimilarByKey has no path, so its address is put together from /ebs/, PoHeaders and
// (HeaderId=7,). Dynamics and ServiceNow paths are relative and gain /data/ or the definition's
// prefix.
const BackEndCase kBackEnds[] = {
    {"OracleCloud", EntityType::oracleCloud, "@/fscmRestApi/po/1", "purchaseOrders", Json::object(),
     "/fscmRestApi/po/1", Json{{"OrderNumber", "X1"}, {"links", kOracleLinks}}.dump(), "purchaseOrders",
     {"Basics", "lines", "Actions"}, {"lines"}},
    {"OracleEbs", EntityType::oracleEBS, "@/ebs/po/1", "purchaseOrders", Json::object(), "/ebs/po/1",
     Json{{"OrderNumber", "X1"}, {"links", kOracleLinks}}.dump(), "purchaseOrders",
     {"Basics", "lines", "Actions"}, {"lines"}},
    {"OracleSimilarByKey", EntityType::oracleCloudSimilar, std::nullopt, "PoHeaders", Json{{"HeaderId", 7}},
     "/ebs/PoHeaders(HeaderId=7,)", Json{{"OrderNumber", "X1"}, {"links", kOracleLinks}}.dump(), "purchaseOrders",
     {"Basics", "lines", "Actions"}, {"lines"}},
    {"SapWithD", EntityType::sapHanaCloud, "@/sap/A_PurchaseOrder('1')", "A_PurchaseOrder", Json::object(),
     "/sap/A_PurchaseOrder('1')",
     R"({"d": {"OrderNumber": "X1", "__metadata": {"type": "API.A_PurchaseOrderType"},
              "to_Item": {"__deferred": {"uri": "@/sap/A_PurchaseOrder('1')/to_Item"}},
              "to_Notes": {"results": []}}})",
     "API.A_PurchaseOrderType", {"Basics", "Item", "Actions"}, {"Item"}},
    {"Dynamics", EntityType::msDynamics, "SalesOrderHeaders(1)", "SalesOrderHeaders", Json::object(),
     "/data/SalesOrderHeaders(1)", R"({"OrderNumber": "X1", "SalesOrderLines": [{"LineNumber": 1}]})", "CODE",
     {"Basics", "SalesOrderLines", "Actions"}, {"SalesOrderLines"}},
    {"ServiceNow", EntityType::serviceNow, "incident", "incident", Json{{"sys_id", "abc"}},
     "/api/now/table/incident/abc", R"({"result": {"OrderNumber": "X1", "sys_id": "abc"}})", "CODE",
     {"Basics", "Actions"}, {}},
    {"Salesforce", EntityType::salesForce, "@/services/sobjects/Account/001", "Account", Json::object(),
     "/services/sobjects/Account/001", R"({"OrderNumber": "X1", "attributes": {"type": "Account"}})", "CODE",
     {"Basics", "Actions"}, {}},
    {"QuickBooks", EntityType::quickBooks, "@/v3/company/1/invoice/7", "invoice", Json::object(),
     "/v3/company/1/invoice/7", R"({"OrderNumber": "X1", "Line": [{"Amount": 5}]})", "CODE",
     {"Basics", "Line", "Actions"}, {"Line"}},
    {"ExternalRest", EntityType::externalREST, "@/api/orders/5", "orders", Json::object(), "/api/orders/5",
     R"({"OrderNumber": "X1", "lines": [{"a": 1}, {"a": 2}]})", std::nullopt, {"Basics", "lines", "Actions"},
     {"lines"}},
};

class ReadPerBackEnd : public LoadingFixture, public ::testing::WithParamInterface<BackEndCase> {};

TEST_P(ReadPerBackEnd, LoadsTheRecordWithItsChildTabs)
{
    const BackEndCase& row = GetParam();
    const std::string body = withServer(row.body, server.baseUrl());
    server.setHandler([&](const RecordedRequest&) { return FakeReply{200, body}; });
    // Qualified because the variable being declared hides the fixture's function of the same name
    // in its own initializer.
    auto definition = LoadingFixture::definition(row.type, row.definitionPath);
    definition->entityPathCode = "CODE";
    definition->pathPreFix = row.type == EntityType::serviceNow ? std::optional<std::string>("api/now/table")
                                                                : std::nullopt;
    // HeaderId is the key used when a row has no path. OrderNumber comes second, which the last
    // check relies on when it takes field 1.
    definition->formFields = std::make_shared<std::vector<MenuFormField>>(
        std::vector{MenuFormField("HeaderId", {.isPrimaryKey = true}), MenuFormField("OrderNumber")});
    auto entityPath = row.entityPath ? std::optional(withServer(*row.entityPath, server.baseUrl())) : std::nullopt;
    FormHeaderRepository repository = repositoryFor(entityPath, definition);
    repository.formHeader->formData = row.formDataBefore;

    const FormHeaderPtr read = readByType(repository);

    // The read fills the document the repository already holds and returns that same pointer, not
    // a new document.
    ASSERT_EQ(read, repository.formHeader);
    EXPECT_EQ(read->status, FormHeaderStatus::loaded) << read->statusMessage.value_or("");
    // One request is the whole read: the child tabs come from the reply itself, and their records
    // are not fetched.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, row.requestPath);
    EXPECT_EQ(read->formData->value("OrderNumber", Json()), "X1");
    EXPECT_EQ(read->name, row.documentName);
    EXPECT_EQ(tabNames(), row.tabs);
    EXPECT_EQ(childKeys(*read), row.childKeys);
    ASSERT_TRUE(read->formFields);
    EXPECT_EQ(read->formFields->at(1).textEditingController, "X1");
}

// The row names become parts of test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(BackEnds, ReadPerBackEnd, ::testing::ValuesIn(kBackEnds),
                         [](const auto& info) { return std::string(info.param.name); });

struct RejectedCase {
    const char* name;
    EntityType type;
    int status;
    std::string contentType;
    std::string body;
};

// A 200 is not enough: HTML, plain text, a SAP reply without d and an empty QuickBooks list are
// rejected as well. For Dynamics even a well-formed record fails when it comes with 201.
const RejectedCase kRejected[] = {
    {"OracleNotFound", EntityType::oracleCloud, 404, "application/json", R"({"title": "Not Found"})"},
    {"OracleBadRequest", EntityType::oracleCloud, 400, "application/json", R"({"title": "Bad"})"},
    {"OracleServerError", EntityType::oracleCloud, 500, "text/plain", "internal error"},
    {"OracleHtmlPage", EntityType::oracleCloud, 200, "text/html", "<html><body>Sign in</body></html>"},
    {"SimilarServerError", EntityType::oracleCloudSimilar, 500, "application/json", R"({"error": "x"})"},
    {"SapWithoutD", EntityType::sapHanaCloud, 200, "application/json", R"({"error": {"code": "X"}})"},
    {"DynamicsCreated", EntityType::msDynamics, 201, "application/json", R"({"OrderNumber": "X1"})"},
    {"ServiceNowHtml", EntityType::serviceNow, 200, "text/html; charset=utf-8", "<html>login</html>"},
    {"SalesforceNotJson", EntityType::salesForce, 200, "text/plain", "maintenance"},
    {"QuickBooksEmptyList", EntityType::quickBooks, 200, "application/json", "[]"},
};

class RejectedReply : public LoadingFixture, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(RejectedReply, MarksLoadingFailedAndKeepsTheFormData)
{
    const RejectedCase& row = GetParam();
    server.setHandler([&](const RecordedRequest&) { return FakeReply{row.status, row.body, row.contentType}; });
    auto definition = LoadingFixture::definition(row.type, "orders");
    FormHeaderRepository repository = repositoryFor(url("/orders/1"), definition);
    // The ServiceNow row needs sys_id, since its read takes the key from the form data. The kept
    // value and the Earlier tab below show that a failed read changes neither.
    const Json before = {{"sys_id", "1"}, {"OrderNumber", "kept"}};
    repository.formHeader->formData = before;
    page->currentFormTabTitles = {{"Earlier", "Earlier", std::nullopt}};

    const FormHeaderPtr read = readByType(repository);

    EXPECT_EQ(read->status, FormHeaderStatus::loadingFailed);
    // The message is made from the status and the raw body. The next line checks its start without
    // the helper: a 404 must begin with HTTP 404 and a colon.
    EXPECT_EQ(read->statusMessage, refusalMessage(row.status, row.body));
    EXPECT_TRUE(read->statusMessage->starts_with("HTTP " + std::to_string(row.status) + ": "));
    EXPECT_EQ(read->formData, before);
    EXPECT_EQ(tabNames(), std::vector<std::string>{"Earlier"});
}

INSTANTIATE_TEST_SUITE_P(Replies, RejectedReply, ::testing::ValuesIn(kRejected),
                         [](const auto& info) { return std::string(info.param.name); });

// A closed port makes the connection itself fail. The read reports that in the document's status
// and does not throw; only the presence of a reason is checked, not its wording.
TEST_F(LoadingFixture, FailedExchangeMarksLoadingFailedWithItsReason)
{
    FormHeaderRepository repository = repositoryFor("http://127.0.0.1:" + std::to_string(closedPort()) + "/po/1",
                                                    definition(EntityType::oracleCloud, "po"));

    EXPECT_EQ(repository.fetchEntityDetails(std::nullopt)->status, FormHeaderStatus::loadingFailed);
    ASSERT_TRUE(repository.formHeader->statusMessage);
    EXPECT_FALSE(repository.formHeader->statusMessage->empty());
}

// The repository's instance points at a port nobody listens on, so a read that used its host would
// fail. The server answers with a filled record only when credentials were sent, otherwise with an
// empty object.
TEST_F(LoadingFixture, OracleReadUsesTheLoggedInInstanceNotTheRepositorys)
{
    FormHeaderRepository repository = repositoryFor(url("/po/1"), definition(EntityType::oracleCloud, "po"));
    AppInstance elsewhere = instance(EntityType::oracleCloud);
    elsewhere.hostName = "http://127.0.0.1:" + std::to_string(closedPort());
    repository.appInstance = elsewhere;
    server.setHandler([](const RecordedRequest& request) {
        return FakeReply{200, request.header("authorization") ? R"({"a": 1})" : "{}"};
    });

    repository.fetchEntityDetails(std::nullopt);

    EXPECT_EQ(repository.formHeader->status, FormHeaderStatus::loaded);
    EXPECT_EQ(repository.formHeader->formData, (Json{{"a", 1}}));
}

TEST_F(LoadingFixture, ReadsThatCannotStart)
{
    // No path and no instance of the type: nothing to read, nothing sent.
    FormHeaderRepository withoutAddress = repositoryFor(std::nullopt, definition(EntityType::qorREST, "x"));
    // Null is the answer here, not a document marked as failed, so callers must be ready for it.
    EXPECT_EQ(withoutAddress.fetchEntityDetails(std::nullopt), nullptr);
    EXPECT_FALSE(withoutAddress.appInstance);

    // No instance for a Dynamics read, no form data for a ServiceNow key: the caller hears of it.
    FormHeaderRepository business = repositoryFor("x", definition(EntityType::msDynamicsBusiness, "x"));
    EXPECT_THROW(business.fetchEntityDetails(std::nullopt), std::runtime_error);
    FormHeaderRepository incident = repositoryFor("incident", definition(EntityType::serviceNow, "incident"));
    incident.formHeader->formData = std::nullopt;
    EXPECT_THROW(incident.fetchEntityDetails(std::nullopt), std::runtime_error);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(LoadingFixture, NonCloudReadKeepsTheLoggedInInstance)
{
    FormHeaderRepository repository = repositoryFor(url("/api/1"), definition(EntityType::externalREST, "api"));
    // No reply is set up and the read's outcome is not checked: what counts is that the instance
    // is on the repository afterwards.
    repository.fetchEntityDetails(std::nullopt);
    ASSERT_TRUE(repository.appInstance);
    EXPECT_EQ(repository.appInstance->type, EntityType::externalREST);
}

TEST(PrimaryKeyPart, FromKeyFieldsOrTheFallbackIds)
{
    const auto part = [](std::vector<MenuFormField> fields, Json data) {
        FormHeader document;
        document.entityDefinition = std::make_shared<EntityDefinition>();
        test::editable(document.entityDefinition).formFields = std::make_shared<std::vector<MenuFormField>>(std::move(fields));
        document.formData = std::move(data);
        return primaryKeyPartForEbs(document.entityDefinition.get(), document.formData);
    };
    const MenuFormField a("A", {.isPrimaryKey = true});
    const MenuFormField b("B", {.isPrimaryKey = true});
    const MenuFormField plain("C");
    // Key fields are joined in field order, each with a comma behind it, also the last.
    EXPECT_EQ(part({a, b}, {{"A", 1}, {"B", 2}}), "(A=1,B=2,)");
    // B has no value in the data and is left out; C has one but is no key.
    EXPECT_EQ(part({a, b, plain}, {{"A", 1}, {"C", 3}}), "(A=1,)");
    // Without key fields the fallback ids are tried: rowid wins over id, is written as Rowid, and
    // has no comma behind it.
    EXPECT_EQ(part({plain}, {{"rowid", 7}, {"id", 1}}), "(Rowid=7)");
    EXPECT_EQ(part({}, {{"Id", 4}}), "(Id=4)");
    EXPECT_EQ(part({}, {{"C", 3}}), "()");
    // Values are percent-encoded, so the slash becomes %2F and does not split the path.
    EXPECT_EQ(part({a}, {{"A", "x y/z"}}), "(A=x%20y%2Fz,)");
}

}  // namespace
}  // namespace plexar::test
