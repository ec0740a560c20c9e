/*
 * Checks how request addresses are put together from the host of a login session, a module and a
 * path, and how a probe address asks for a single record. The entity type decides which stored
 * login supplies the host and which form the address takes. Logins are therefore stored first, and
 * a type without a usable login or a needed module gives no address.
 */
#include <gtest/gtest.h>

#include "backend/login_urls.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

class EntityUrlsTest : public ::testing::Test {
protected:

    // Puts a login session straight into the store, with no server involved. The base API version
    // set here is the part that follows "resources/" in the Oracle addresses below.
    static void login(EntityType type, const std::string& host, std::optional<std::int64_t> port = std::nullopt)
    {
        AppInstance instance({.type = type, .hostName = host, .hostPort = port});
        instance.baseApi = "11.13.18.05";
        test::session().logins().storeLoginSession(type, {.instance = instance});
    }
    static EntityDefinition definition(std::optional<EntityType> type)
    {
        return EntityDefinition::noParams({.entityType = type});
    }
};

TEST_F(EntityUrlsTest, HostOfAGivenInstanceHasNoPortButASessionsHostHas)
{
    const AppInstance given({.hostName = "https://a.example", .hostPort = 8443});
    // A given instance is used directly and its port 8443 is left out, although no login is stored
    // yet.
    EXPECT_EQ(test::session().logins().getHostDetails(EntityType::oracleCloud, &given), "https://a.example");
    // Without an instance the host comes from the stored login, so this must run before login() is
    // called for the type.
    EXPECT_FALSE(test::session().logins().getHostDetails(EntityType::oracleCloud));
    login(EntityType::oracleCloud, "https://b.example", 8443);
    EXPECT_EQ(test::session().logins().getHostDetails(EntityType::oracleCloud), "https://b.example:8443");
    login(EntityType::sapHanaCloud, "https://c.example");
    EXPECT_EQ(test::session().logins().getHostDetails(EntityType::sapHanaCloud), "https://c.example");
}

TEST_F(EntityUrlsTest, EntityUrlsJoinHostModuleAndPath)
{
    // session is the type that is logged in and type the one asked for; they differ in the last
    // case.
    struct Case {
        EntityType session;
        const char* host;
        std::optional<std::string_view> module;
        std::optional<EntityType> type;
        std::optional<std::string> expected;
    };
    // A slash at the end of the host is not doubled. Oracle Cloud needs a module, the
    // Oracle-similar type does without, and SAP puts it in when there is one. With no type given,
    // the address takes the Oracle Cloud form.
    const Case cases[] = {
        {EntityType::oracleCloud, "https://o.example", "fscmRestApi", std::nullopt,
         "https://o.example/fscmRestApi/resources/11.13.18.05/items"},
        {EntityType::oracleCloud, "https://o.example/", "fscmRestApi", EntityType::oracleCloud,
         "https://o.example/fscmRestApi/resources/11.13.18.05/items"},
        {EntityType::oracleCloud, "https://o.example", std::nullopt, EntityType::oracleCloud, std::nullopt},
        {EntityType::oracleCloudSimilar, "https://w.example/api/", std::nullopt, EntityType::oracleCloudSimilar,
         "https://w.example/api/items"},
        {EntityType::sapHanaCloud, "https://s.example/", "API_PO", EntityType::sapHanaCloud,
         "https://s.example/API_PO/items"},
        {EntityType::sapHanaCloud, "https://s.example", std::nullopt, EntityType::sapHanaCloud,
         "https://s.example/items"},
        {EntityType::sapHanaCloud, "https://s.example", "m", EntityType::oracleCloud, std::nullopt},
    };
    for (const auto& c : cases) {
        // Logins of earlier cases must go first, or the last case would still find an Oracle Cloud
        // host and get an address.
        test::session().resetForTests();
        login(c.session, c.host);
        EXPECT_EQ(getEntityFullURL(test::session().logins(), c.module, "items", c.type), c.expected) << c.host;
    }
}

TEST_F(EntityUrlsTest, ProbeUrlsFetchOneRecordOfTheEntity)
{
    // All three logins are present at once, so the host in each result shows which one the type
    // picked.
    login(EntityType::oracleCloud, "https://o.example");
    login(EntityType::sapHanaCloud, "https://s.example");
    login(EntityType::oracleCloudSimilar, "https://w.example/api");

    struct Case { std::optional<EntityType> type; const char* url; std::optional<std::string> expected; };
    // Addresses that are already complete come back unchanged, even without a limit. A bare path
    // gets host and module, then limit=1 for Oracle Cloud or %24top=1, the encoded form of $top,
    // for SAP. The Oracle-similar type takes neither the module nor a limit.
    const Case cases[] = {
        {EntityType::sapHana, "https://x.example/items?limit=1", "https://x.example/items?limit=1"},
        {EntityType::oracleCloud, "http://x.example/a", "http://x.example/a"},
        {std::nullopt, "items", "https://o.example/fscmRestApi/resources/11.13.18.05/items?limit=1"},
        {EntityType::sapHanaCloudSimilar, "A_PO", "https://s.example/fscmRestApi/A_PO?%24top=1"},
        {EntityType::oracleCloudSimilar, "items", "https://w.example/api/items"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findEntityDefinitionURL(test::session().logins(), definition(c.type), c.url, "fscmRestApi"),
                  c.expected)
            << c.url;

    // Here the path and the module come from the page, and the result is the same kind of probe
    // address as above.
    PageState page;
    page.pageUrl = "items";
    page.module = "fscmRestApi";
    EXPECT_EQ(getFullUrlForEntity(test::session().logins(), definition(EntityType::oracleCloud), page),
              "https://o.example/fscmRestApi/resources/11.13.18.05/items?limit=1");
    // The login and the module are still there, so the missing page url alone is what leaves no
    // address.
    page.pageUrl.reset();
    EXPECT_FALSE(getFullUrlForEntity(test::session().logins(), definition(EntityType::oracleCloud), page));
}

}  // namespace
}  // namespace plexar
