/*
 * Copies stored preferences into the session's settings, key by key. One reader fetches a value as
 * text and hands it on only when the store has it; the flag and text helpers are built on that
 * reader. Values that need conversion or a check, such as the page size and the colour scheme,
 * bring their own step.
 */
#include "startup/start_up_preferences.h"

#include <algorithm>
#include <string>

#include "services/preference_store.h"
#include "session/color_schemes.h"
#include "session/session.h"
#include "util/common_utils.h"
#include "util/value_text.h"

namespace plexar {

namespace {

// The match is exact, so "TRUE" or "yes" gives false: such a stored value turns a flag off, it
// does not leave the flag as it was.
bool isFlagTrue(const std::string& text)
{
    return text == "true" || text == "1";
}

bool isKnownScheme(const std::string& name)
{
    const auto schemes = colorSchemes();
    return std::any_of(schemes.begin(), schemes.end(), [&](const ColorScheme& s) { return s.name == name; });
}

}  // namespace

void getSetPreferences(GlobalSettings& settings, const PreferenceStore& store)
{
    // Each key on its own: a value that does not read as its kind is skipped.
    const auto read = [&](const char* key, const auto& apply) {
        if (const auto value = store.getString(key))
            apply(*value);
    };
    const auto flag = [&](const char* key, bool& member) {
        read(key, [&](const std::string& text) { member = isFlagTrue(text); });
    };
    const auto text = [&](const char* key, auto& member) {
        read(key, [&](const std::string& value) { member = value; });
    };

    // A stored "false" cannot lower a status that is already true.
    if (settings.dataSyncStatus != true)
        read("PathSyncStatus", [&](const std::string& value) { settings.dataSyncStatus = isFlagTrue(value); });
    // Text that parseWholeNumber rejects leaves perPage at its earlier value.
    read("SearchResultLimit", [&](const std::string& value) {
        if (const auto number = parseWholeNumber(value))
            settings.perPage = *number;
    });
    flag("ShowExpansionTileForMenus", settings.showExpansionTileForMenus);
    text("JavaScriptUrl", settings.javaScriptUrl);
    flag("UseMultiColorTheme", settings.useMultiColorTheme);
    flag("ShowBackGroundImage", settings.showBackGroundImage);
    flag("ShowOnlyDefinedTabsOracle", settings.showOnlyDefinedTabs);
    flag("ShowOnlyDefinedTabsEbs", settings.showOnlyDefinedTabsOfSuite);
    read("SearchResultDisplayType", [&](const std::string& value) {
        settings.searchResultDisplayType = CommonUtils::getSearchResultDisplayType(value);
    });
    text("D365bcCompanyName", settings.instanceCompanyName);
    text("D365bcCompanyId", settings.instanceCompanyId);
    text("DefaultMainDashboard", settings.defaultMainDashboard);
    text("DefaultEmployeeName", settings.defaultEmployeeName);
    text("DefaultEmployeeId", settings.defaultEmployeeId);

    // Set before the read, so a missing or unknown name ends at the default and a scheme left in
    // the settings by an earlier start does not survive.
    settings.selectedColorSchemeName = std::string(kDefaultColorSchemeName);
    read("SelectedColorSchemeName", [&](const std::string& value) {
        if (isKnownScheme(value))
            settings.selectedColorSchemeName = value;
    });
}

}  // namespace plexar
