#pragma once
// The user's settings as the program reads them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/enums.h"
#include "util/result.h"

namespace plexar {

class PreferenceStore;

// The user's settings as the program reads them: start values below, replaced by the
// preferences named beside them (readSettings). Nothing here is written back.
struct GlobalSettings {
    // The page size of a search whose page-size input holds no number.
    std::int64_t perPage = 5;                       // "SearchResultLimit"
    std::int64_t maximumSearchResult = 9999;        // rows fetched for a report line
    SearchResultDisplayType searchResultDisplayType = SearchResultDisplayType::LIST;  // "SearchResultDisplayType"
    std::string selectedColorSchemeName = "DarkBlue";  // "SelectedColorSchemeName"
    std::uint32_t primaryColor = 0xFF00468C;        // ARGB; the theme puts the scheme's header colour here
    bool useMultiColorTheme = true;                 // "UseMultiColorTheme"
    bool showBackGroundImage = false;               // "ShowBackGroundImage"
    bool showExpansionTileForMenus = true;          // "ShowExpansionTileForMenus"
    // Whether a record's form shows only the tabs of child collections with a menu path of
    // their own: on the systems that follow the default, and on the suite-like ones.
    bool showOnlyDefinedTabs = false;               // "ShowOnlyDefinedTabsOracle"
    bool showOnlyDefinedTabsOfSuite = false;        // "ShowOnlyDefinedTabsEbs"
    std::optional<std::string> javaScriptUrl;       // "JavaScriptUrl"
    std::string defaultMainDashboard = "DefaultDashboardOracle";  // "DefaultMainDashboard"
    std::optional<std::string> defaultEmployeeId;   // "DefaultEmployeeId"
    std::optional<std::string> defaultEmployeeName; // "DefaultEmployeeName"
    // The company chosen for the instance, for back-ends whose URLs name one.
    std::optional<std::string> instanceCompanyId;   // "D365bcCompanyId"
    std::string instanceCompanyName = "CRONUS UK Ltd.";  // "D365bcCompanyName"
    // The QuickBooks company (realm) of URLs when the instance names none.
    std::string quickBookDefaultCompany = "9130350000000000000";  // "QuickBookDefaultCompany"
    std::optional<bool> dataSyncStatus;             // "PathSyncStatus"
    std::string plexarVersion = "1.0.0+1";
    std::optional<std::string> webBaseUrl;          // "WebBaseUrl": the built-in web back-end
    std::optional<std::string> erpBaseUrl;          // "ErpBaseUrl": scheme, host and port of the ERP
    std::string webHostPort = "8085";               // "WebHostPort"
    // The acting user that posted documents name when the back-end wants one.
    std::string actingUserName = "OPERATIONS";      // "ActingUserName"
    std::string actingUserId = "1";                 // "ActingUserId"

    // Copies the preferences the store holds into these settings; a missing or unreadable
    // one leaves the start value.
    void readSettings(const PreferenceStore& store);
    // "searchResultDisplayType" ("TABLE"/"TILE" in any case, else LIST) or "PerPage" (a whole
    // number; anything else fails and leaves it); other names do nothing.
    Result<> setGlobalStateValues(std::string_view name, std::string_view value);
};

}  // namespace plexar
