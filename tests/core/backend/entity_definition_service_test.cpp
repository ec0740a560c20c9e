// Resolving entity definitions: local tables, the process-wide cache and discovery
// from one back-end record, against a fake back-end.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "backend/entity_definition_service.h"
#include "core/backend/rest_fixture.h"
#include "core/definition/local_home.h"
#include "definition/app_instance.h"
#include "definition/local_data_repository.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

using Names = std::vector<std::string>;

// Reads absent names and an empty list alike, so a test that must tell "not discovered" from
// "discovered empty" checks elementNames itself.
Names namesOf(const EntityDefinition& definition)
{
    return definition.elementNames ? *definition.elementNames : Names{};
}

// Each test starts with one active Oracle Cloud session and a fresh page. The definition cache
// belongs to the session, which the tests reach through test::session(), so it can link two
// resolutions made by different service objects. That link is what the caching tests measure, by
// counting the requests the fake server recorded.
class EntityDefinitionServiceTest : public test::RestFixture {
protected:
    void SetUp() override
    {
        RestFixture::SetUp();
        test::session().logins().addActiveSession(instance(EntityType::oracleCloud, AuthorizationType::basic));
    }

    // Gives the same reply to every request, whatever its path or method. A wrong address would
    // therefore still get a good answer, which is why the tests compare the recorded path and
    // query as well.
    void answer(int status, std::string body)
    {
        // Status and body are captured by value because the handler runs after this method has
        // returned.
        server.setHandler([=](const test::RecordedRequest&) { return test::FakeReply{status, body}; });
    }
    // Logs in to a back-end of the type with an instance of the code.
    void logIn(EntityType type, std::int64_t id, const std::string& code)
    {
        AppInstance made = instance(type, AuthorizationType::basic, id);
        made.instanceCode = code;
        // A login is registered twice: as the login session of its type and as an active session.
        // Tests for the signed-out state have to clear the one they mean, or both.
        test::session().logins().storeLoginSession(type, {"sam", "pw4", made});
        test::session().logins().addActiveSession(made);
    }
    std::shared_ptr<const EntityDefinition> resolve(EntityDefinitionService& service)
    {
        // A function that returns a value cannot use the ASSERT macros, so a failed resolution is
        // recorded with its error text and nullptr comes back. Callers for which that can happen
        // check the pointer first.
        auto resolved = service.getEntityDefinition();
        EXPECT_TRUE(resolved.ok()) << (resolved ? "" : resolved.error());
        return resolved ? *resolved : nullptr;
    }
    std::shared_ptr<const EntityDefinition> resolve(std::optional<std::string> path, std::optional<std::string> module,
                                              std::optional<EntityType> type,
                                              std::shared_ptr<EntityDefinition> given = nullptr)
    {
        // A new service for each call, so whatever a second resolution knows beforehand comes from
        // the session, the page or the given definition and not from state inside the service.
        EntityDefinitionService service(test::session(), page, std::move(path), std::move(module), type, std::move(given));
        return resolve(service);
    }
    std::shared_ptr<const EntityDefinition> purchaseOrders()
    {
        return resolve("purchaseOrders", "fscmRestApi", EntityType::oracleCloud);
    }
    // The definition kept under the address of a probe; without one, under the empty address.
    std::shared_ptr<const EntityDefinition> learntAt(const test::RecordedRequest& probe) const
    {
        return test::session().definitions().definitionLearntAt(server.baseUrl() + probe.path + "?" + probe.query);
    }
    static std::shared_ptr<const EntityDefinition> learntWithoutAddress()
    {
        return test::session().definitions().definitionLearntAt("");
    }

    test::LocalHome home;
    PageState page;  // of the screen being opened
};

// --- Discovery through the Oracle Cloud login, by reply ---

struct ReplyCase {
    const char* name;
    int status;
    std::string body;
    // Expected both in the definition and on the page; empty where the reply teaches nothing.
    Names names;
    // Whether the definition must carry the fixed forbidden message. The resolution itself still
    // succeeds.
    bool forbidden = false;
    // Whether a second resolution must be served without another request.
    bool cached = false;
};

// The missing space after "B," is deliberate input: the names must come out as A, B and C however
// the commas are spaced.
const std::string kAttributeList = "At least one of the following attributes A, B,C are needed.";

// Names come from the first item alone, so the "x" of the second item in the first row is not
// expected. A refused probe teaches names only when its text holds the attribute list; "Invalid
// finder" with the same status 400 gives none. No row without names is cached, so a back-end that
// was busy or empty is asked again next time.
const ReplyCase kReplies[] = {
    {"record_keys_in_item_order", 200, R"({"items":[{"PoNum":"1","Vendor":"V","links":[]},{"x":1}],"count":2})",
     {"PoNum", "Vendor", "links"}, false, true},
    {"attribute_list_of_refused_probe", 400, kAttributeList, {"A", "B", "C"}, false, true},
    {"empty_items", 200, R"({"items":[],"count":0})", {}},
    {"reply_without_items", 200, R"({"count":0})", {}},
    {"reply_not_json", 200, "<html>busy</html>", {}},
    {"other_bad_request", 400, "Invalid finder", {}},
    {"forbidden", 403, "no access", {}, true},
    {"server_error", 500, "failed", {}},
};

class CloudDiscovery : public EntityDefinitionServiceTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(CloudDiscovery, LearnsWhatTheReplyTellsAndCachesOnlyALearnedDefinition)
{
    // Two identical resolutions are made. The first shows what was learned, the second whether it
    // was kept.
    const ReplyCase& reply = GetParam();
    answer(reply.status, reply.body);

    const auto first = purchaseOrders();
    ASSERT_TRUE(first);
    EXPECT_EQ(namesOf(*first), reply.names);
    EXPECT_EQ(page.elements.value_or(Names{}), reply.names);
    // Only status 403 leaves a message on the definition; the 400 and 500 rows must leave it
    // unset.
    EXPECT_EQ(first->errorMessage,
              reply.forbidden ? std::optional<std::string>(EntityDefinitionRepository::kForbiddenMessage) : std::nullopt);

    const auto second = purchaseOrders();
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), reply.cached ? 1u : 2u);
    EXPECT_EQ(requests[0].path, "/fscmRestApi/resources/11.13.18.05/purchaseOrders");
    EXPECT_EQ(requests[0].query, "limit=1");
    EXPECT_EQ(requests[0].header("Authorization"), test::kOracleBasic);
    // Comparing shared pointers compares identity: a cached answer is the very same object, and an
    // uncached one is a new object even if its contents match.
    EXPECT_EQ(second == first, reply.cached);
    EXPECT_EQ(learntAt(requests[0]), reply.cached ? first : nullptr);
}

// The case name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores, so new rows need unique names in that form.
INSTANTIATE_TEST_SUITE_P(Replies, CloudDiscovery, ::testing::ValuesIn(kReplies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntityDefinitionServiceTest, DiscoveryPointsThePageAtTheEntity)
{
    answer(200, R"({"items":[{"a":1}]})");
    const auto definition = purchaseOrders();
    // The title is made from the path by splitting at capitals, and the space at its end is part
    // of the expected value: purchaseOrders gives "Purchase Orders ".
    EXPECT_EQ(definition->entityName, "Purchase Orders ");
    EXPECT_EQ(page.docTitle, "Purchase Orders ");
    EXPECT_EQ(page.module, "fscmRestApi");
    EXPECT_EQ(page.pageUrl, "purchaseOrders");
}

TEST_F(EntityDefinitionServiceTest, WithoutALoginNothingIsRequestedOrCached)
{
    // SetUp added an active session, so removing the login session alone would not leave the test
    // signed out.
    test::session().logins().removeLoginSession(EntityType::oracleCloud);
    while (test::session().logins().takeActiveSessionAt(0)) {}  // nothing stays signed in
    auto given = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.entityPath = "invoices", .entityModule = "fscmRestApi", .entityType = EntityType::serviceNow,
         .entityName = "Old name"}));

    const auto definition = resolve("invoices", "fscmRestApi", EntityType::serviceNow, given);
    // The given object itself comes back, filled in place. Its name is replaced from the path even
    // though no probe could be sent, while elementNames stays unset.
    EXPECT_EQ(definition, given);
    EXPECT_EQ(definition->entityName, "Invoices ");
    EXPECT_FALSE(definition->elementNames);
    EXPECT_TRUE(server.requests().empty());
    // Without a login there is no probe address. An entry under the empty address would be shared
    // by every entity in that state, so none may be made.
    EXPECT_EQ(learntWithoutAddress(), nullptr);
}

TEST_F(EntityDefinitionServiceTest, ElementNamesAppendOnEveryCall)
{
    auto definition = std::make_shared<EntityDefinition>();
    EntityDefinitionRepository repository(test::session(), page, definition);
    ASSERT_TRUE(repository.setEntityElements(R"({"a":1,"b":null})").ok());
    // Sets the count apart from the two names held, to show that the next call adds to the stored
    // count (5 + 1 = 6) and does not recount the three names.
    definition->elementCount = 5;
    ASSERT_TRUE(repository.setEntityElements(R"({"a":2})").ok());
    // The definition gathers names over both calls, repeating "a", while the page below holds only
    // those of the latest record. The inner parentheses keep the macro from splitting its
    // arguments at the commas in the braces.
    EXPECT_EQ(namesOf(*definition), (Names{"a", "b", "a"}));
    EXPECT_EQ(definition->elementValues->size(), 3u);
    EXPECT_EQ(definition->elementCount, 6);
    EXPECT_EQ(page.elements, (Names{"a"}));
    // The record must be a JSON object; an array has no keys to take and is an error.
    EXPECT_FALSE(repository.setEntityElements("[1,2]").ok());
}

// --- SAP HANA cloud ---

struct SapCase {
    const char* name;
    std::string body;
    Names names;
};

// The record is the first entry of d.results when that list exists, otherwise d itself. In the
// second form every key of d counts, __metadata included.
const SapCase kSapReplies[] = {
    {"first_of_results", R"({"d":{"results":[{"PurchaseOrder":"1","Supplier":"S"},{"x":1}]}})",
     {"PurchaseOrder", "Supplier"}},
    {"keys_of_d", R"({"d":{"PurchaseOrder":"1","Supplier":"S","__metadata":{}}})",
     {"PurchaseOrder", "Supplier", "__metadata"}},
};

class SapDiscovery : public EntityDefinitionServiceTest, public ::testing::WithParamInterface<SapCase> {};

TEST_P(SapDiscovery, TakesTheRecordOutOfD)
{
    // The login is of type sapHanaCloud while the definition is asked for as sapHana, so the probe
    // has to find its way across the two types.
    logIn(EntityType::sapHanaCloud, 2, "S4");
    answer(200, GetParam().body);
    for (int i = 0; i < 2; ++i) {
        const auto definition = resolve("A_PurchaseOrder", "API_PURCHASEORDER_PROCESS_SRV", EntityType::sapHana);
        EXPECT_EQ(namesOf(*definition), GetParam().names);
    }
    const auto requests = server.requests();
    // One request for two resolutions: the second is served from the cache.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder");
    // The query is recorded as sent, with the dollar sign of $top encoded as %24.
    EXPECT_EQ(requests[0].query, "%24top=1");
}

INSTANTIATE_TEST_SUITE_P(Replies, SapDiscovery, ::testing::ValuesIn(kSapReplies),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Oracle Cloud similar ---

class SimilarDiscoveryTest : public EntityDefinitionServiceTest {
protected:
    void SetUp() override
    {
        EntityDefinitionServiceTest::SetUp();
        logIn(EntityType::oracleCloudSimilar, 3, "EBS");
        // The second path begins with the first, so storing a definition by a loose match on the
        // path would show up in the wrong row.
        for (const char* path : {"po_headers", "po_headers_all"})
            EXPECT_TRUE(test::localData().executeSQL(
                "INSERT INTO menu_path (path_url, path_code, type, module_name, module_api)"
                " VALUES (?, ?, 'oracleCloudSimilar', 'PO', 'po')",
                {path, path}));
    }
    std::shared_ptr<const EntityDefinition> poHeaders()
    {
        // The instance code ties the definition to the login made in SetUp. A new object per call
        // keeps names found earlier from arriving through the argument.
        auto definition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
            {.entityPath = "po_headers", .entityModule = "po", .entityType = EntityType::oracleCloudSimilar,
             .entityInstanceCode = "EBS"}));
        return resolve("po_headers", "po", EntityType::oracleCloudSimilar, definition);
    }
    // Returns a null Json while the column is empty, and otherwise the parsed text. A path without
    // a row makes at(0) throw, which fails the test.
    static Json storedDefinition(const std::string& path)
    {
        const Json rows =
            (*test::localData().runSQL("SELECT entity_definition FROM menu_path WHERE path_url = ?", {path}));
        const Json& text = rows.at(0).at("entity_definition");
        return text.is_null() ? Json() : Json::parse(text.get<std::string>());
    }
};

TEST_F(SimilarDiscoveryTest, ProbesTheEntityAndStoresTheDefinitionInItsOwnMenuPaths)
{
    answer(200, R"({"items":[{"PO_HEADER_ID":1,"SEGMENT1":"100"}]})");
    const auto definition = poHeaders();
    EXPECT_EQ(namesOf(*definition), (Names{"PO_HEADER_ID", "SEGMENT1"}));
    ASSERT_EQ(server.requests().size(), 1u);
    // The probe adds /entity to the path, and the module "po" does not appear in it.
    EXPECT_EQ(server.requests()[0].path, "/po_headers/entity");
    EXPECT_EQ(page.pageUrl, "po_headers");

    EXPECT_EQ(storedDefinition("po_headers")["entity"]["elementNames"], (Json{"PO_HEADER_ID", "SEGMENT1"}));
    EXPECT_TRUE(storedDefinition("po_headers_all").is_null());
}

TEST_F(SimilarDiscoveryTest, ACachedDefinitionWithoutNamesIsDiscoveredAgain)
{
    answer(200, R"({"items":[{"A":1}]})");
    // The entry sits under the entity's address without /entity, and it has no names.
    test::session().definitions().keepDefinitionLearntAt(server.baseUrl() + "/po_headers",
                                                          std::make_shared<EntityDefinition>());
    EXPECT_EQ(namesOf(*poHeaders()), (Names{"A"}));
    EXPECT_EQ(namesOf(*poHeaders()), (Names{"A"}));
    // The first resolution passes over the nameless entry and probes; the second finds names and
    // sends nothing.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(SimilarDiscoveryTest, AnInstanceCodeNotLoggedInRequestsNothing)
{
    // The login session stored in SetUp is not removed here, so a stored login of the right type
    // is not enough: the code EBS must belong to an active session.
    while (test::session().logins().takeActiveSessionAt(0)) {}  // nothing stays signed in
    EXPECT_FALSE(poHeaders()->elementNames);
    EXPECT_TRUE(server.requests().empty());
}

// --- Local tables ---

struct LocalCase {
    const char* name;
    std::optional<EntityType> type;
    std::optional<std::string> instanceCode;
    std::optional<std::string> module;
};

// Each row marks the definition as local by one sign alone: type, instance code or module. Stray
// spaces and letter case must not matter, and in the second row the code outweighs the type
// oracleEBS.
const LocalCase kLocalCases[] = {
    {"local_type", EntityType::local, std::nullopt, std::nullopt},
    {"instance_code_local_in_small_letters", EntityType::oracleEBS, " local ", std::nullopt},
    {"module_local_admin", std::nullopt, std::nullopt, "Local_Admin "},
};

class LocalResolution : public EntityDefinitionServiceTest, public ::testing::WithParamInterface<LocalCase> {};

TEST_P(LocalResolution, TakesTheColumnsOfTheTableAndNeverTheCache)
{
    const LocalCase& c = GetParam();
    for (int i = 0; i < 2; ++i) {
        // Built anew on each pass, because a definition filled by the first pass would already
        // carry names.
        auto given = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
            {.entityPath = "app_instance", .entityModule = c.module, .entityType = c.type,
             .entityInstanceCode = c.instanceCode}));
        const auto definition = resolve("app_instance", c.module, c.type, given);
        // The type is set to local even where the row gave another type or none.
        EXPECT_EQ(definition->entityType, EntityType::local);
        const auto names = namesOf(*definition);
        // Compared as sets, since the order of the columns is left open.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
                  std::set<std::string>(AppInstance::columnNames().begin(), AppInstance::columnNames().end()));
    }
    EXPECT_TRUE(server.requests().empty());
    // Local tables have no probe address, so caching them would put them all under the same empty
    // key.
    EXPECT_EQ(learntWithoutAddress(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sources, LocalResolution, ::testing::ValuesIn(kLocalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntityDefinitionServiceTest, LocalTablesWithAnAdministrationFormGetItsFields)
{
    const auto menuPathForm = resolve("menu_path", std::nullopt, EntityType::local)->formFields;
    ASSERT_TRUE(menuPathForm);
    EXPECT_FALSE(menuPathForm->empty());
    EXPECT_EQ(menuPathForm->front().name, "id");
    // A local table without such a form leaves formFields unset, not empty.
    EXPECT_FALSE(resolve("user_favourite", std::nullopt, EntityType::local)->formFields);
}

TEST_F(EntityDefinitionServiceTest, UnknownLocalPathHasNoNamesAndRelatedActionsFail)
{
    // An unknown table is not an error: resolve() also expects success here, only without names.
    EXPECT_FALSE(resolve("purchase_orders", std::nullopt, EntityType::local)->elementNames);
    // Built directly because resolve() would count the expected error as a failure.
    EntityDefinitionService relatedActions(test::session(), page, "related_actions", std::nullopt, EntityType::local);
    EXPECT_FALSE(relatedActions.getEntityDefinition().ok());
}

}  // namespace
}  // namespace plexar
