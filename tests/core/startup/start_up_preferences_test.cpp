/*
 * Checks how stored preferences, which are plain strings, become typed settings at start-up. Each
 * test fills a preference store, has the shared session read it through getSetPreferences and
 * looks at the resulting settings. Missing or unreadable values fall back to a start value or a
 * default instead of failing the read.
 */
#include <gtest/gtest.h>

#include "services/preference_store.h"
#include "session/session.h"
#include "support/test_services.h"
#include "support/settings_setup.h"

namespace plexar {
namespace {

class StartUpPreferencesTest : public ::testing::Test {
protected:

    // Reads store into the shared session and returns its live settings, so a test has to fill
    // store before it calls this.
    const GlobalSettings& read()
    {
        test::session().changeSettings().getSetPreferences(store);
        return test::session().settings();
    }

    InMemoryPreferenceStore store;
};

TEST_F(StartUpPreferencesTest, EmptyStoreKeepsStartValuesButTheSchemeBecomesTheDefault)
{
    // Starts from another scheme, so that the return to "DarkBlue" is visible: a scheme missing
    // from the store does not leave the current one in place.
    test::readIntoSettings(test::session(), {{"SelectedColorSchemeName", "Red"}});
    const GlobalSettings start;
    const GlobalSettings& s = read();
    EXPECT_EQ(s.perPage(), start.perPage());
    EXPECT_EQ(s.searchResultDisplayType(), start.searchResultDisplayType());
    EXPECT_EQ(s.showExpansionTileForMenus(), start.showExpansionTileForMenus());
    EXPECT_EQ(s.defaultMainDashboard(), start.defaultMainDashboard());
    EXPECT_EQ(s.instanceCompanyName(), start.instanceCompanyName());
    EXPECT_FALSE(s.javaScriptUrl().has_value());
    EXPECT_FALSE(s.dataSyncStatus().has_value());
    EXPECT_EQ(s.selectedColorSchemeName(), "DarkBlue");
}

TEST_F(StartUpPreferencesTest, LooseValuesReadAsTheirKind)
{
    struct Case {
        const char* key;
        const char* stored;
        std::function<void(const GlobalSettings&)> expect;
    };
    // Numbers must be whole: "25" is taken, while "abc" and "2.5" end at 5. For flags "1" reads as
    // true, "yes" and "TRUE" as false. An unknown display type becomes LIST, and a scheme name
    // that is not known, such as "Teal", becomes "DarkBlue".
    const std::vector<Case> cases = {
        {"SearchResultLimit", "25", [](const GlobalSettings& s) { EXPECT_EQ(s.perPage(), 25); }},
        {"SearchResultLimit", "abc", [](const GlobalSettings& s) { EXPECT_EQ(s.perPage(), 5); }},
        {"SearchResultLimit", "2.5", [](const GlobalSettings& s) { EXPECT_EQ(s.perPage(), 5); }},
        {"ShowBackGroundImage", "1", [](const GlobalSettings& s) { EXPECT_TRUE(s.showBackGroundImage()); }},
        {"ShowBackGroundImage", "yes", [](const GlobalSettings& s) { EXPECT_FALSE(s.showBackGroundImage()); }},
        {"UseMultiColorTheme", "TRUE", [](const GlobalSettings& s) { EXPECT_FALSE(s.useMultiColorTheme()); }},
        {"SearchResultDisplayType", "table",
         [](const GlobalSettings& s) { EXPECT_EQ(s.searchResultDisplayType(), SearchResultDisplayType::TABLE); }},
        {"SearchResultDisplayType", "tiles",
         [](const GlobalSettings& s) { EXPECT_EQ(s.searchResultDisplayType(), SearchResultDisplayType::LIST); }},
        {"SelectedColorSchemeName", "Red", [](const GlobalSettings& s) { EXPECT_EQ(s.selectedColorSchemeName(), "Red"); }},
        {"SelectedColorSchemeName", "Teal",
         [](const GlobalSettings& s) { EXPECT_EQ(s.selectedColorSchemeName(), "DarkBlue"); }},
        {"DefaultEmployeeId", "E-7", [](const GlobalSettings& s) { EXPECT_EQ(s.defaultEmployeeId(), "E-7"); }},
        {"PathSyncStatus", "1", [](const GlobalSettings& s) { EXPECT_EQ(s.dataSyncStatus(), true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        // Clears what the row before has set; otherwise the 25 of the first row could still be
        // there when "abc" is expected to give 5.
        test::session().resetForTests();
        InMemoryPreferenceStore fresh;
        fresh.setString(c.key, c.stored);
        // If a loose value cut the read short, this later key would stay unset and the check below
        // would fail.
        fresh.setString("JavaScriptUrl", "https://hooks.example/h.js");  // read after every case key
        test::session().changeSettings().getSetPreferences(fresh);
        c.expect(test::session().settings());
        EXPECT_EQ(test::session().settings().javaScriptUrl(), "https://hooks.example/h.js");
    }
}

TEST_F(StartUpPreferencesTest, SyncStatusAlreadyTrueIsNotReadAgain)
{
    // Once the status is true the stored "false" no longer counts, so the read below still gives
    // true.
    test::readIntoSettings(test::session(), {{"PathSyncStatus", "true"}});
    store.setString("PathSyncStatus", "false");
    EXPECT_EQ(read().dataSyncStatus(), true);

    test::readIntoSettings(test::session(), {{"PathSyncStatus", "false"}});
    store.setString("PathSyncStatus", "true");
    EXPECT_EQ(read().dataSyncStatus(), true);
}

}  // namespace
}  // namespace plexar
