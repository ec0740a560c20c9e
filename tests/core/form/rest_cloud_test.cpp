// Loading the data of a child tab: where the data lives, the shape each back-end family
// answers in, blank forms, local links and the credentials of direct requests.
#include <optional>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/backend/rest_fixture.h"
#include "definition/local_data_repository.h"
#include "form/line_identity.h"
#include "form/rest_cloud.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "util/value_text.h"
#include "support/editable.h"
#include "support/temp_dir.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// An empty field list leaves formFields as noParams made it instead of storing an empty vector, so
// a definition without form fields can be told from one with them. The instance code is the same
// for parents and children.
std::shared_ptr<EntityDefinition> definition(std::optional<EntityType> type, std::vector<MenuFormField> fields = {},
                                             std::optional<std::string> path = std::nullopt)
{
    auto made = std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = std::move(path),
                                                                               .entityType = type,
                                                                               .entityInstanceCode = "OCS"}));
    if (!fields.empty())
        made->formFields = std::make_shared<std::vector<MenuFormField>>(std::move(fields));
    return made;
}

class RestCloudTest : public test::RestFixture {
protected:
    // The base fixture is set up first, then the services on the temporary directory. The
    // menu_path rows are deleted so that a test finds only the links it adds itself. The parent's
    // currency is what a prefilled child line copies later.
    void SetUp() override
    {
        RestFixture::SetUp();
        services.emplace(home.path());
        EXPECT_TRUE(test::localData().executeSQL("DELETE FROM menu_path"));
        parent.formData = Json{{"id", 7}, {"currency", "EUR"}};
        parent.formViewMode = FormViewMode::update;
    }
    // Undoes the set-up in reverse: the services go before the base fixture is torn down.
    void TearDown() override
    {
        services.reset();
        RestFixture::TearDown();
    }

    // Loads the child tab of a parent of `parentType` whose child document has `child`.
    Json load(EntityType parentType, std::shared_ptr<const EntityDefinition> child, std::optional<AppInstance> instance = {},
              std::string linkPath = "lines")
    {
        // Both definitions are set on the headers after the documents were built from them. The
        // parent path "parents" is what a menu_path row must carry as parent_path_url to be found
        // for this parent.
        parent.entityDefinition = definition(parentType, {}, "parents");
        childHeader.entityDefinition = std::move(child);
        RestCloud cloud(RestCloudParts::of(test::session()), parentDoc, &childDoc, std::move(linkPath), std::move(instance));
        // The result is dereferenced without a check, so this helper suits only loads that
        // succeed. Tests that expect an error build their own RestCloud and look at the result
        // first.
        return *cloud.getAndSetCloudEntityDataAsMap();
    }
    // Each request gets the same answer, whatever its path. The handler copies status and body,
    // because it runs after this call has returned.
    void reply(int status, std::string body)
    {
        server.setHandler([=](const test::RecordedRequest&) { return test::FakeReply{status, body}; });
    }
    static void addMenuPath(const Json& row)
    {
        // Defaults for columns the tests do not care about; a row that names them overrides the
        // values through update.
        Json full = {{"module_name", "M"}, {"module_api", "M"}};
        full.update(row);
        std::string columns, marks;
        std::vector<Json> values;
        // Columns, marks and values grow in one pass, so the n-th mark belongs to the n-th column.
        // Two entries a and b give "a, b" and "?, ?". Only the values are bound; the column names
        // go into the SQL as they are and must come from the test itself.
        for (const auto& [key, value] : full.items()) {
            columns += (columns.empty() ? "" : ", ") + key;
            marks += marks.empty() ? "?" : ", ?";
            values.push_back(value);
        }
        EXPECT_TRUE(test::localData().executeSQL("INSERT INTO menu_path (" + columns + ") VALUES (" + marks + ")", values));
    }

    // Declared before the services that are opened on its path, so it is also destroyed after
    // them. The services are optional because they can be built only in SetUp, after the base
    // fixture.
    test::TempDir home;
    std::optional<test::ScopedServices> services;
    FormHeader parent;
    FormHeader childHeader;
    // The documents are built from the two headers above, which therefore have to be declared
    // first. What a load writes shows up in childHeader and childDoc, where the tests read it
    // back.
    RestCloudDocument parentDoc{parent, std::nullopt, std::nullopt};
    RestCloudDocument childDoc{childHeader};
};

// --- Where the child data lives ---

struct PathCase {
    const char* name;
    std::optional<std::string> fullPath;  // relative to the server
    // Needed in each row, even where the full path wins, because the test dereferences it
    // unchecked.
    std::optional<std::string> path;
    EntityType childType;
    std::string expectedQuery;
};

// The page size is added to a child path but not to a full path. It follows "?" when the path has
// no query and "&" when it has one: "/lines?q=a" is sent as "q=a&limit=1000". The parameter's name
// comes from the child's type, and for salesForce none is added.
const PathCase kPaths[] = {
    {"full_path_wins_unextended", "/full?x=1", "/lines", EntityType::oracleCloud, "x=1"},
    {"page_size_after_question_mark", std::nullopt, "/lines", EntityType::oracleCloud, "limit=1000"},
    {"page_size_after_ampersand", std::nullopt, "/lines?q=a", EntityType::oracleCloud, "q=a&limit=1000"},
    {"page_size_named_per_type", std::nullopt, "/lines", EntityType::serviceNow, "sysparm_limit=1000"},
    {"salesforce_path_unchanged", std::nullopt, "/lines?q=a", EntityType::salesForce, "q=a"},
};

class RestCloudPath : public RestCloudTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(RestCloudPath, ChildDocumentPathDecidesTheRequest)
{
    const auto& c = GetParam();
    if (c.fullPath)
        childDoc.fullEntityPath = url(*c.fullPath);
    childDoc.entityPath = url(*c.path);
    reply(200, R"({"items": [{"a": 1}]})");
    // The parent stays oracleCloud in each row, so a differing query can come only from the
    // child's type or path.
    const Json data = load(EntityType::oracleCloud, definition(c.childType, {MenuFormField("a")}));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].query, c.expectedQuery);
    EXPECT_EQ(data["items"], Json::parse(R"([{"a": 1}])"));
}

INSTANTIATE_TEST_SUITE_P(Rows, RestCloudPath, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestCloudTest, ChildFoundAmongMenuPathsWithBoundValues)
{
    // A row matches when parent_path_url is the parent's path and path_code is the link asked for,
    // here "parents" and "LINES".
    addMenuPath({{"parent_path_url", "parents"}, {"path_code", "LINES"}, {"path_url", url("/lines")},
                 {"type", "oracleCloud"}});
    reply(200, R"({"items": [{"b": 2, "a": 1}], "count": 1})");

    // If the link were pasted into the SQL text, its OR would match the row above and a request
    // would go out. Bound as a value it equals no path_code, so the answer is empty and the server
    // is left alone.
    EXPECT_TRUE(load(EntityType::oracleCloud, nullptr, std::nullopt, "x' OR '1'='1").empty());
    EXPECT_TRUE(server.requests().empty());

    const Json data = load(EntityType::oracleCloud, nullptr, std::nullopt, "LINES");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/lines");
    // The dump is compared as text, which also checks that b stays before a, as in the reply.
    EXPECT_EQ(data.dump(), R"({"items":[{"b":2,"a":1}],"count":1})");
    // The child came in without a definition, so the load makes one: the path from the menu row,
    // the instance code equal to the parent's, and the element names in the order of the returned
    // row's keys.
    ASSERT_TRUE(childHeader.entityDefinition);
    EXPECT_EQ(childHeader.entityDefinition->entityPath, url("/lines"));
    EXPECT_EQ(childHeader.entityDefinition->entityInstanceCode, "OCS");
    EXPECT_EQ(*childHeader.entityDefinition->elementNames, (std::vector<std::string>{"b", "a"}));
}

// --- Blank forms ---

TEST_F(RestCloudTest, FormOnlyChildGetsBlankFieldsWithoutARequest)
{
    auto child = definition(EntityType::oracleCloud, {MenuFormField("b"), MenuFormField("a")}, url("/lines"));
    // The path is a complete address that could be requested, so only these two settings can
    // explain that nothing is sent.
    child->allowGet = 0;
    child->pathType = "ONLY_FORM";
    EXPECT_EQ(load(EntityType::oracleCloud, child).dump(), R"({"b":"","a":""})");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(RestCloudTest, NewRecordChildGetsBlankFieldsAndItsChildLinks)
{
    addMenuPath({{"parent_path_code", "lines"}, {"parent_path_url", "lines"}, {"path_code", "DIST"},
                 {"path_url", "distributions"}});
    // A row whose path_url equals its parent_path_url points at itself; it must not appear among
    // the child links.
    addMenuPath({{"parent_path_code", "lines"}, {"parent_path_url", "self"}, {"path_url", "self"}});
    // The parent is still being created, so there are no child rows to read and the form is filled
    // from the definition and the menu rows alone.
    parent.formViewMode = FormViewMode::create;
    auto child = definition(EntityType::oracleCloud, {MenuFormField("a")}, "lines(id={{id}})");
    child->menuPathCode = "NONE";
    const Json data = load(EntityType::oracleCloud, child);
    EXPECT_EQ(data, Json::parse(R"({"a": "", "links": [{"href": "distributions", "kind": "collection",
                                    "name": "DIST", "rel": "child"}]})"));
    EXPECT_TRUE(server.requests().empty());
}

// --- Answers of the back-end families ---

TEST_F(RestCloudTest, UrlOnlyFamiliesSendNothingForARelativePath)
{
    childDoc.entityPath = "lines";
    for (const auto type : {EntityType::oracleCloud, EntityType::oracleEBS, EntityType::qorREST}) {
        EXPECT_EQ(load(type, definition(type, {MenuFormField("a")})), Json::object()) << toValue(type);
        // Set again for the next type, because a load may overwrite the child document's
        // entityPath.
        childDoc.entityPath = "lines";
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(RestCloudTest, ErrorReplyIsNeverTakenForChildRows)
{
    // The body would pass as a proper list of rows, so only the status can keep it out of the
    // child data.
    reply(500, R"({"items": [{"error": "boom"}]})");
    childDoc.entityPath = url("/lines");
    EXPECT_EQ(load(EntityType::oracleCloud, definition(EntityType::oracleCloud, {MenuFormField("a")})),
              Json::object());
    childHeader.formViewMode = FormViewMode::update;
    EXPECT_EQ(load(EntityType::serviceNow, definition(EntityType::serviceNow, {MenuFormField("a")}),
                   instance(EntityType::serviceNow, AuthorizationType::basic)),
              Json::object());
    // An answer without rows switches the tab to create, so a failed read must leave the mode
    // alone; otherwise existing lines would be treated as new ones.
    EXPECT_EQ(childHeader.formViewMode, FormViewMode::update);
}

// The EBS dialect (oracleCloudSimilar) answers a failed get with no answer, which reads as
// no child data; the other families pass the failed exchange on.
TEST_F(RestCloudTest, AFailedExchangeFailsTheLoad)
{
    const std::string closed = "http://127.0.0.1:" + std::to_string(test::closedPort());
    // Direct reads go to the Oracle Cloud login's host: that login is unreachable too.
    AppInstance oracleLogin = instance(EntityType::oracleCloud, AuthorizationType::basic);
    oracleLogin.hostName = closed;
    test::session().logins().storeLoginSession(EntityType::oracleCloud, {"ann", "pw", oracleLogin});
    for (const auto type : {EntityType::oracleCloud, EntityType::sapHanaCloud, EntityType::serviceNow}) {
        AppInstance unreachable = instance(type, AuthorizationType::basic);
        unreachable.hostName = closed;
        parent.entityDefinition = definition(type, {}, "parents");
        childHeader.entityDefinition = definition(type, {MenuFormField("a")});
        // A full path, so that each type asks this unreachable host without joining or looking up
        // a path.
        childDoc.fullEntityPath = closed + "/lines";
        RestCloud cloud(RestCloudParts::of(test::session()), parentDoc, &childDoc, "lines", unreachable);
        const Result<Json> data = cloud.getAndSetCloudEntityDataAsMap();
        // The error text exists only on a failed result, hence the assert first. Just the prefix
        // is compared, since what follows describes the failed exchange.
        ASSERT_FALSE(data) << toValue(type);
        EXPECT_TRUE(data.error().starts_with("The child data could not be read: ")) << data.error();
    }
}

struct SapCase {
    const char* name;
    int status;
    const char* body;
    const char* expected;
};

// A list in d.results is moved under items, while an object there, or in d itself, becomes the
// answer as it is. An answer without d and one with status 400 both give an empty map instead of
// an error, even if the latter carries rows.
const SapCase kSapAnswers[] = {
    {"results_list_become_items", 200, R"({"d": {"results": [{"a": 1}]}})", R"({"items": [{"a": 1}]})"},
    {"results_map_is_the_answer", 200, R"({"d": {"results": {"a": 1}}})", R"({"a": 1})"},
    {"d_without_results_unchanged", 200, R"({"d": {"a": 1}})", R"({"a": 1})"},
    {"no_d_object", 200, R"({"x": 1})", "{}"},
    {"error_status", 400, R"({"d": {"results": [{"a": 1}]}})", "{}"},
    {"empty_body", 200, "", "{}"},
};

class RestCloudSap : public RestCloudTest, public ::testing::WithParamInterface<SapCase> {};

TEST_P(RestCloudSap, AnswerUnwrapped)
{
    const auto& c = GetParam();
    reply(c.status, c.body);
    childDoc.fullEntityPath = url("/A_Lines");
    // A child document makes the load keep top-level members, so the map shows whole.
    Json data = load(EntityType::sapHanaCloud, definition(EntityType::sapHanaCloud, {MenuFormField("a")}),
                     instance(EntityType::sapHanaCloud, AuthorizationType::basic));
    EXPECT_EQ(data, Json::parse(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, RestCloudSap, ::testing::ValuesIn(kSapAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestCloudTest, CollectionUnderTheParentWithoutRowsBecomesOnePrefilledLine)
{
    // The child's path is relative, so it is appended to the parent's full path:
    // ".../table/incident/9" and "task" give ".../table/incident/9/task".
    parentDoc.fullEntityPath = url("/table/incident/9");
    childDoc.entityPath = "task";
    reply(200, R"({"result": []})");
    const Json data = load(EntityType::serviceNow,
                           definition(EntityType::serviceNow,
                                      {MenuFormField("cur", {.parentFieldName = "currency"}),
                                       MenuFormField("other", {.parentFieldName = "missing"}), MenuFormField("x")}),
                           instance(EntityType::serviceNow, AuthorizationType::basic));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/table/incident/9/task");
    // The tab is new: the line of its row is an added one (line_identity.h), what is typed
    // into it is added.
    EXPECT_EQ(childHeader.formViewMode, FormViewMode::create);
    ASSERT_EQ(data["items"].size(), 1u);
    // A field with parentFieldName takes the parent's value: cur gets EUR from currency. The
    // parent has no member called missing, so other is null, and so is x, which names no parent
    // field.
    EXPECT_EQ(data["items"][0], Json::parse(R"({"cur": "EUR", "other": null, "x": null})"));
}

TEST_F(RestCloudTest, RowsInFormOrderAndOnlyItemsWithoutAChildDocument)
{
    addMenuPath({{"parent_path_url", "parents"}, {"path_code", "LINES"}, {"path_url", url("/lines")},
                 {"type", "oracleCloud"}});
    reply(200, R"({"items": [{"z": 1, "a": 2}, 5], "count": 1})");
    parent.entityDefinition = definition(EntityType::oracleCloud, {}, "parents");
    RestCloud cloud(RestCloudParts::of(test::session()), parentDoc, nullptr, "LINES", std::nullopt);
    // Without a child document only items is kept, so count is dropped. The bare 5 is no row and
    // is dropped too. With no form fields given, z stays before a as in the reply.
    EXPECT_EQ(cloud.getAndSetCloudEntityDataAsMap()->dump(), R"({"items":[{"z":1,"a":2}]})");

    childDoc.entityPath = url("/lines");
    const Json data = load(EntityType::oracleCloud,
                           definition(EntityType::oracleCloud, {MenuFormField("a"), MenuFormField("q")}));
    // The form's fields come first and the row's remaining ones follow, so a moves ahead of z. The
    // form's q is not in the row and is not added.
    EXPECT_EQ(data["items"].dump(), R"([{"a":2,"z":1}])");
}

TEST_F(RestCloudTest, OracleSimilarListAnswerBecomesItemsAndTheLastSelfLinkTheChildPath)
{
    childDoc.fullEntityPath = url("/lines");
    reply(200, R"([{"a": 1, "links": [{"rel": "self", "href": "H1"}, {"rel": "edit", "href": "E"},
                                       {"rel": "self", "href": "H2"}]}])");
    const Json data = load(EntityType::oracleCloudSimilar, definition(EntityType::oracleCloudSimilar, {MenuFormField("a")}),
                           instance(EntityType::oracleCloudSimilar, AuthorizationType::basic));
    // The reply is a bare array; its rows are reachable under items like those of the other
    // families.
    EXPECT_EQ(data["items"][0]["a"], 1);
    // H1 is overwritten by the later self link H2, and the edit link is ignored.
    EXPECT_EQ(childDoc.entityPath, "H2");
}

TEST_F(RestCloudTest, NewChildLinesLoseTheFieldsThatAreNotCopied)
{
    childDoc.fullEntityPath = url("/lines");
    // The mode has to be create before the load.
    childHeader.formViewMode = FormViewMode::create;
    reply(200, R"({"items": [{"a": 1, "b": 2}, {"b": 3}]})");
    const Json data = load(EntityType::oracleCloud,
                           definition(EntityType::oracleCloud, {MenuFormField("a"), MenuFormField("b", {.isNotCopied = true})}));
    // Field b is set to null but keeps its key, so the line still has the column. The second row
    // has no a and gets none.
    EXPECT_EQ(data["items"], Json::parse(R"([{"a": 1, "b": null}, {"b": null}])"));
}

// --- Instances and credentials ---

TEST_F(RestCloudTest, LaterLoadedInstanceOfTheApplicationIsUsed)
{
    auto first = instance(EntityType::serviceNow, AuthorizationType::basic, 1);
    // The first instance points at a closed port, so choosing it would fail the load instead of
    // passing unnoticed.
    first.hostName = "http://127.0.0.1:" + std::to_string(test::closedPort());
    first.applicationCode = "APP";
    auto second = instance(EntityType::serviceNow, AuthorizationType::basic, 2);
    second.applicationCode = "APP";
    test::session().logins().offerInstances(std::vector<AppInstance>{first, second});
    // No instance is handed to RestCloud below; the application code on the parent's menu path is
    // what ties the form to the two instances offered.
    parent.menuPath = std::make_shared<MenuPath>();
    test::editable(parent.menuPath).applicationCode = "APP";
    parent.entityDefinition = definition(EntityType::serviceNow, {}, "parents");
    childHeader.entityDefinition = definition(EntityType::serviceNow, {MenuFormField("a")});
    childDoc.fullEntityPath = url("/lines");

    RestCloud cloud(RestCloudParts::of(test::session()), parentDoc, &childDoc, "lines");
    reply(200, R"({"result": [{"a": 1}]})");
    EXPECT_EQ((*cloud.getAndSetCloudEntityDataAsMap())["items"], Json::parse(R"([{"a": 1}])"));
    ASSERT_TRUE(cloud.appInstance());
    EXPECT_EQ(cloud.appInstance()->id, 2);
}

// A link on the login's own host is read with its credentials; one naming another host
// (even the same server under another name) is read nowhere: the tab says which host it
// names.
TEST_F(RestCloudTest, DirectRequestReadsLinksOnTheOracleLoginHostOnlyWithItsCredentials)
{
    childDoc.entityPath = server.baseUrl() + "/lines?x=1";
    load(EntityType::oracleCloud, definition(EntityType::oracleCloud, {MenuFormField("a")}));
    const auto seen = server.requests().back();
    EXPECT_EQ(seen.path + "?" + seen.query, "/lines?x=1&limit=1000");
    EXPECT_EQ(seen.header("Authorization"), test::kOracleBasic);

    // The port is the same and only the host name differs, so the request would succeed if it were
    // sent. This shows that the names are compared, not the machine they lead to.
    const std::string otherName = "http://localhost:" + std::to_string(server.port());
    childDoc.entityPath = otherName + "/lines?x=1";
    parent.entityDefinition = definition(EntityType::oracleCloud, {}, "parents");
    childHeader.entityDefinition = definition(EntityType::oracleCloud, {MenuFormField("a")});
    const auto refused =
        RestCloud(RestCloudParts::of(test::session()), parentDoc, &childDoc, "lines").getAndSetCloudEntityDataAsMap();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "The child data is not read: its address names the host " + otherName +
                                   ", not the instance's host " + server.baseUrl());
    // Still the single request of the first read: the refusal comes before anything, credentials
    // included, is sent.
    EXPECT_EQ(server.requests().size(), 1u);
}

// --- Local links ---

TEST_F(RestCloudTest, LocalLinkQueryAcceptsOnlyLiveTablesAndColumns)
{
    // Conditions are separated by ";" and split at their first "=", so the second value keeps its
    // own equals signs. The part junk has no "=" and is dropped. Values are decoded, %20 to a
    // blank, and end up in args, while only the table and column names reach the SQL text.
    const auto query = RestCloud::getSqlFromLink(test::localData(), "menu_path?q=path_code=PO%20LINES;type=x' OR '1'='1;junk");
    ASSERT_TRUE(query);
    EXPECT_EQ(query->sql, "SELECT * FROM menu_path WHERE path_code = ? AND type = ?");
    EXPECT_EQ(query->args, (std::vector<Json>{"PO LINES", "x' OR '1'='1"}));  // placeholder values come encoded
    // Names cannot be bound, so they have to match a live table and its columns exactly.
    // sqlite_master is refused although SQLite has it, and a table name followed by a second
    // statement matches no table.
    for (const char* link : {"no_such_table", "menu_path?q=nope=1", "menu_path; DROP TABLE menu_path",
                             "sqlite_master"})
        EXPECT_FALSE(RestCloud::getSqlFromLink(test::localData(), link)) << link;
}

TEST_F(RestCloudTest, LocalLinkSelectsMatchingRowsOrOneBlankRowFromItsConditions)
{
    addMenuPath({{"path_url", "p1"}, {"path_code", "1"}, {"type", "2"}});
    // Differs from the first row only in type, so the link finds a single row only if both
    // conditions are applied.
    addMenuPath({{"path_url", "p2"}, {"path_code", "1"}, {"type", "3"}});
    auto child = definition(EntityType::local, {MenuFormField("path_url")});
    child->elementNames = std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{"path_code", "type", "label"});

    childDoc.fullEntityPath = "menu_path?q=path_code=1;type=2";
    Json data = load(EntityType::local, child);
    ASSERT_EQ(data["items"].size(), 1u);
    EXPECT_EQ(data["items"][0]["path_url"], "p1");
    // The link that was read becomes the child's entityPath, with its conditions.
    EXPECT_EQ(childDoc.entityPath, "menu_path?q=path_code=1;type=2");

    childDoc.fullEntityPath = "menu_path?q=path_code=1;type=9";
    data = load(EntityType::local, child);
    // No row has type 9, so one line is made from elementNames: the conditions supply path_code
    // and type, and label, which has no condition, is null. The form field path_url is not among
    // the element names and is left out.
    EXPECT_EQ(data["items"], Json::parse(R"([{"path_code": "1", "type": "9", "label": null}])"));
}

}  // namespace
}  // namespace plexar
