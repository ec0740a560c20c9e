/*
 * Tests the separate parts that a Session holds: its unique ids, settings, clock-based log key,
 * caches, form messages and logins, and the web instance derived from the settings. The fixture
 * has no state of its own; its helpers fix the session's clock and build instances, and the tests
 * go through test::session() for the rest. Within a test the order of calls matters, since ids,
 * messages and active logins build on what came before.
 */
#include <gtest/gtest.h>

#include <regex>

#include "backend/oracle_cloud_similar/built_in_web_instance.h"
#include "backend/search_result.h"
#include "form/form_header.h"
#include "services/preference_store.h"
#include "session/app_instances.h"
#include "session/document_cache.h"
#include "session/search_result_cache.h"
#include "session/session.h"
#include "session/session_log_key.h"
#include "support/settings_setup.h"
#include "support/test_services.h"

namespace plexar {
namespace {

using namespace std::chrono;

// 2026-03-01 12:00:00.000123 UTC
constexpr std::int64_t kFixedMicros = 1772366400000123;

class SessionPartsTest : public ::testing::Test {
protected:

    static void fixClock(std::int64_t micros)
    {
        // The value is captured by copy, so the clock stands still at that moment until another
        // one is set.
        test::session().setClock([micros] { return system_clock::time_point(microseconds(micros)); });
    }
    static AppInstance instance(const std::string& code, EntityType type)
    {
        return AppInstance({.type = type, .instanceCode = code, .hostName = "https://" + code + ".example"});
    }
};

TEST_F(SessionPartsTest, UniqueIdsStartAtTheClockThenCountUpAndSkipIssuedOnes)
{
    fixClock(kFixedMicros);
    EXPECT_EQ(test::session().getNextUniqueId(), kFixedMicros);
    EXPECT_EQ(test::session().getNextUniqueId(), kFixedMicros + 1);
    // A start value asks for the first free id above it. The first call gives 6; the second finds
    // 6 issued and gives 7. Without a start value counting goes on from the last id issued, hence
    // 8 and not a return to the clock's range.
    EXPECT_EQ(test::session().getNextUniqueId(5), 6);
    EXPECT_EQ(test::session().getNextUniqueId(5), 7);
    EXPECT_EQ(test::session().getNextUniqueId(), 8);  // one more than the last issued
}

TEST_F(SessionPartsTest, UniqueIdsNeverRepeatAfterTheListIsTrimmed)
{
    std::set<std::int64_t> seen;
    // Each call asks from 0 again, so an id is kept from repeating only by what the session
    // remembers. insert() reports false for a number already seen.
    for (int i = 0; i < 1002; ++i)
        ASSERT_TRUE(seen.insert(test::session().getNextUniqueId(0)).second);
    EXPECT_LE(test::session().ids().qvUniqueIds().size(), 1001u);  // the list was trimmed on the way
    // 1002 ids were issued but at most 1001 are still listed. The next is still 1003, so trimming
    // does not free the small numbers for reuse.
    EXPECT_EQ(test::session().getNextUniqueId(0), 1003);
}

TEST_F(SessionPartsTest, SetGlobalStateValuesSetsDisplayTypeAndPageSize)
{
    ASSERT_TRUE(test::session().changeSettings().setGlobalStateValues("searchResultDisplayType", "tile"));
    EXPECT_EQ(test::session().settings().searchResultDisplayType(), SearchResultDisplayType::TILE);
    // "grid" selects LIST. TILE was set just before, so the change can be seen.
    ASSERT_TRUE(test::session().changeSettings().setGlobalStateValues("searchResultDisplayType", "grid"));
    EXPECT_EQ(test::session().settings().searchResultDisplayType(), SearchResultDisplayType::LIST);

    ASSERT_TRUE(test::session().changeSettings().setGlobalStateValues("PerPage", "25"));
    EXPECT_EQ(test::session().settings().perPage(), 25);
    // Only a whole number is taken as the page size. A rejected text returns false and leaves the
    // 25 in place.
    for (const char* bad : {"2.5", "x", ""})
        EXPECT_FALSE(test::session().changeSettings().setGlobalStateValues("PerPage", bad)) << bad;
    EXPECT_EQ(test::session().settings().perPage(), 25);

    // An unknown name is not an error: the call succeeds and the page size stays as it was.
    EXPECT_TRUE(test::session().changeSettings().setGlobalStateValues("Other", "7"));
    EXPECT_EQ(test::session().settings().perPage(), 25);
}

TEST_F(SessionPartsTest, SettingsTakeStoredPreferencesAndKeepStartValuesForTheRest)
{
    InMemoryPreferenceStore store;
    // The limit is stored as text and becomes the number 40 in perPage().
    store.setString("SearchResultLimit", "40");
    store.setString("SearchResultDisplayType", "TABLE");
    store.setBool("UseMultiColorTheme", false);
    store.setString("D365bcCompanyId", "c-1");
    store.setString("ActingUserName", "CLERK");
    store.setString("SelectedColorSchemeName", "Teal");
    test::session().changeSettings().readSettings(store);

    const auto& s = test::session().settings();
    EXPECT_EQ(s.perPage(), 40);
    EXPECT_EQ(s.searchResultDisplayType(), SearchResultDisplayType::TABLE);
    EXPECT_FALSE(s.useMultiColorTheme());
    EXPECT_EQ(s.instanceCompanyId(), "c-1");
    EXPECT_EQ(s.actingUserName(), "CLERK");
    EXPECT_EQ(s.selectedColorSchemeName(), "Teal");
    // From here on nothing was stored except the company id, so these are the values the settings
    // start with.
    EXPECT_EQ(s.actingUserId(), "1");
    EXPECT_EQ(s.instanceCompanyName(), "") << "the company is read as a pair: its id alone names no other company";
    EXPECT_EQ(s.defaultMainDashboard(), "DefaultDashboardOracle");
    EXPECT_TRUE(s.showExpansionTileForMenus());
    EXPECT_FALSE(s.dataSyncStatus().has_value());
}

TEST_F(SessionPartsTest, SessionLogKeyWritesLocalTimeWithMicrosecondsOnlyWhenSet)
{
    fixClock(kFixedMicros);
    // Date and time are matched by pattern because local time depends on the machine's zone. The
    // fraction does not, so it is spelled out.
    EXPECT_TRUE(std::regex_match(getSessionLogKey(test::session().now(), "PO-1"),
                                 std::regex(R"(Transaction-PO-1-at-\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.000123)")));
    // Taking off 123 leaves a full second, and 45,000 microseconds are then added. With no
    // microseconds beyond the 45 milliseconds, the fraction has three digits, .045, instead of
    // six.
    fixClock(kFixedMicros - 123 + 45000);
    EXPECT_TRUE(std::regex_match(getSessionLogKey(test::session().now(), "x"),
                                 std::regex(R"(Transaction-x-at-\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.045)")));
}

TEST_F(SessionPartsTest, ClearAllCachesEmptiesOnlyTheCachesOfALogin)
{
    Session& session = test::session();
    // One entry goes into each cache before clearing, so the checks below can tell a cache that
    // was emptied from one that never held anything.
    session.documents().keep("u", std::make_shared<const FormHeader>());
    session.definitions().keepDefinitionLearntAt("u", std::make_shared<const EntityDefinition>());
    session.searchResults().store("u", std::make_shared<SearchResult>(0, "u", std::nullopt));
    session.replies().keepDataReadAt("u", 1);
    session.replies().keepRecordReadAt("u", Json::object());
    session.replies().keepMessageRows(5, Json::array());
    session.definitions().keepMenuPath("local_x", MenuPath());
    session.valueLists().keepValues("k", Json::object());
    session.clearAllCaches();

    EXPECT_EQ(session.documents().find("u"), nullptr);
    EXPECT_EQ(session.definitions().definitionLearntAt("u"), nullptr);
    EXPECT_EQ(session.searchResults().find("u"), nullptr);
    EXPECT_EQ(session.replies().dataReadAt("u"), nullptr);
    EXPECT_EQ(session.replies().recordReadAt("u"), nullptr);
    EXPECT_NE(session.replies().messageRowsOf(5), nullptr) << "message rows live as long as the session";
    EXPECT_NE(session.definitions().menuPathOf("local_x"), nullptr);
    EXPECT_NE(session.valueLists().valuesOf("k"), nullptr);
}

// A text that says nothing clears the bar but is no message of the run.
TEST_F(SessionPartsTest, FormMessageTellsListenersOnlyOfChangesButKeepsEveryMessageThatSaysSomething)
{
    std::vector<std::string> heard;
    FormMessages& message = test::session().formMessages();
    // The listener writes to a local vector, so it has to be unsubscribed before the test ends;
    // the messages belong to the session and live on.
    const int id = message.subscribe([&](const std::string& text) { heard.push_back(text); });

    message.show("Saved", 0xFF00FF00);
    // Listeners hear only a change of text, so the repeat with a new colour is not announced, yet
    // it is recorded as a second "Saved". The two blank texts that follow are changes and are
    // heard, but they are not recorded.
    message.show("Saved", 0xFFFF0000);
    message.show("", 0xFFFF0000);
    message.show(" \n", 0xFFFF0000);
    message.unsubscribe(id);
    message.show("Later", 0xFF0000FF);

    EXPECT_EQ(heard, (std::vector<std::string>{"Saved", "", " \n"}));
    // The last message came after the listener left, so it is missing from what was heard but is
    // still shown and recorded, and its colour is the current one.
    EXPECT_EQ(message.text(), "Later");
    EXPECT_EQ(message.sessionFormMessages(), (std::vector<std::string>{"Saved", "Saved", "Later"}));
    EXPECT_EQ(message.formMessageBackgroundColor(), 0xFF0000FFu);
}

TEST_F(SessionPartsTest, GetAppInstanceFindsActiveInstancesByCodeOrSessionType)
{
    const auto prod = instance("PROD", EntityType::oracleCloud);
    const auto sap = instance("SAP1", EntityType::sapHanaCloud);
    EXPECT_FALSE(test::session().logins().getAppInstance(EntityType::oracleCloud, "PROD"));  // nothing active

    // Stores a session for the type without making any instance active. Until the active list
    // holds an instance, a lookup by type finds nothing.
    test::session().logins().storeLoginSession(EntityType::sapHanaCloud, {.instance = sap});
    EXPECT_FALSE(
        test::session().logins().getAppInstance(EntityType::sapHanaCloud));  // session, but no active instance

    // The active list may hold entries that are not instances, and the lookup has to pass over
    // this text to reach PROD.
    test::session().logins().addActiveSession(std::string("marker"));
    test::session().logins().addActiveSession(prod);
    EXPECT_EQ(test::session().logins().getAppInstance(std::nullopt, "PROD"), prod);
    // SAP1 has a stored session but is not in the active list. Given a code, the lookup does not
    // fall back on the session of the type.
    EXPECT_FALSE(test::session().logins().getAppInstance(EntityType::sapHanaCloud, "SAP1"));  // codes look only at the list
    // Without a code the stored session of the type answers, now that some instance is active,
    // even though that is a different one. oracleCloud has no stored session, so PROD being active
    // does not help it.
    EXPECT_EQ(test::session().logins().getAppInstance(EntityType::sapHanaCloud), sap);
    EXPECT_FALSE(test::session().logins().getAppInstance(EntityType::oracleCloud));
    EXPECT_FALSE(test::session().logins().getAppInstance(std::nullopt));
}

TEST_F(SessionPartsTest, DefaultWebInstanceAddressesTheBuiltInBackEnd)
{
    // The one configured address yields both others: "/api" is added for the host and
    // "/authenticate" for the login.
    test::readIntoSettings(test::session(), {{"WebBaseUrl", "http://web.example"}});
    const auto web = defaultWebInstance(test::session().settings());
    EXPECT_EQ(web.id, 999);
    EXPECT_EQ(web.instanceCode, "QORVANE_PROD");
    EXPECT_EQ(web.type, EntityType::oracleCloudSimilar);
    EXPECT_EQ(web.authorizationType, AuthorizationType::JWT);
    EXPECT_EQ(web.hostName, "http://web.example/api");
    EXPECT_EQ(web.hostPort, 8085);
    EXPECT_EQ(web.loginUrl, "http://web.example/authenticate");

    // Assigning fresh settings drops the address read above. The host is then absent rather than a
    // bare "/api".
    test::session().changeSettings() = GlobalSettings{};  // no web address read
    EXPECT_FALSE(defaultWebInstance(test::session().settings()).hostName);
}

}  // namespace
}  // namespace plexar
