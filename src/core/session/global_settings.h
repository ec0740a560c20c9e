#pragma once
// The user's settings as the program reads them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "util/enums.h"
#include "util/result.h"

namespace plexar {

class PreferenceStore;

// The user's settings as the program reads them: start values below, replaced by the
// preferences named beside them when read. Nothing here is written back to the preferences;
// the screens keep a copy.
class GlobalSettings {
public:
    GlobalSettings() = default;
    // The settings of a program of that version, at their start values.
    explicit GlobalSettings(std::string plexarVersion) : _plexarVersion(std::move(plexarVersion)) {}

    // --- The settings ---

    // The page size of a search whose page-size input holds no number.
    std::int64_t perPage() const { return _perPage; }                        // "SearchResultLimit"
    std::int64_t maximumSearchResult() const { return _maximumSearchResult; }  // rows fetched for a report line
    SearchResultDisplayType searchResultDisplayType() const { return _searchResultDisplayType; }
    const std::string& selectedColorSchemeName() const { return _selectedColorSchemeName; }
    std::uint32_t primaryColor() const { return _primaryColor; }  // ARGB; the scheme's header colour
    bool useMultiColorTheme() const { return _useMultiColorTheme; }
    bool showBackGroundImage() const { return _showBackGroundImage; }
    bool showExpansionTileForMenus() const { return _showExpansionTileForMenus; }
    // Whether a record's form shows only the tabs of child collections with a menu path of
    // their own: on the systems that follow the default, and on the suite-like ones.
    bool showOnlyDefinedTabs() const { return _showOnlyDefinedTabs; }
    bool showOnlyDefinedTabsOfSuite() const { return _showOnlyDefinedTabsOfSuite; }
    const std::optional<std::string>& javaScriptUrl() const { return _javaScriptUrl; }
    const std::string& defaultMainDashboard() const { return _defaultMainDashboard; }
    const std::optional<std::string>& defaultEmployeeId() const { return _defaultEmployeeId; }
    const std::optional<std::string>& defaultEmployeeName() const { return _defaultEmployeeName; }
    // The company chosen for the instance, for back-ends whose URLs name one.
    const std::optional<std::string>& instanceCompanyId() const { return _instanceCompanyId; }
    const std::string& instanceCompanyName() const { return _instanceCompanyName; }
    // The QuickBooks company (realm) of URLs when the instance's sign-in names none, as the
    // user set it; empty until then: no company is taken for granted.
    const std::string& quickBookDefaultCompany() const { return _quickBookDefaultCompany; }
    std::optional<bool> dataSyncStatus() const { return _dataSyncStatus; }
    const std::string& plexarVersion() const { return _plexarVersion; }
    const std::optional<std::string>& webBaseUrl() const { return _webBaseUrl; }  // the built-in web back-end
    const std::optional<std::string>& erpBaseUrl() const { return _erpBaseUrl; }  // scheme, host and port of the ERP
    const std::string& webHostPort() const { return _webHostPort; }
    // The acting user that posted documents name when the back-end wants one.
    const std::string& actingUserName() const { return _actingUserName; }
    const std::string& actingUserId() const { return _actingUserId; }

    // --- Reading the preferences ---

    // Copies the preferences the store holds into these settings; a missing or unreadable
    // one leaves the start value. The Business Central company ("D365bcCompanyName",
    // "D365bcCompanyId") is read as a pair: where the store holds either, the other is unset
    // when the store lacks it.
    void readSettings(const PreferenceStore& store);
    // What every start (and every restart) copies from the store, before anything is shown:
    // "PathSyncStatus", "SearchResultLimit", "ShowExpansionTileForMenus", "JavaScriptUrl",
    // "UseMultiColorTheme", "ShowBackGroundImage", "ShowOnlyDefinedTabsOracle",
    // "ShowOnlyDefinedTabsEbs", "SearchResultDisplayType", "D365bcCompanyName", "D365bcCompanyId",
    // "DefaultMainDashboard", "DefaultEmployeeName", "DefaultEmployeeId" and
    // "SelectedColorSchemeName", in that order. A key the store lacks leaves its setting as it
    // is; a value that does not read as its kind is skipped and the next key is read.
    // Flags are true for "true" and "1" only. The page size takes decimal whole numbers only.
    // The colour scheme falls back to "DarkBlue" when missing or not one of the ten schemes.
    // "PathSyncStatus" is read only while the sync status is not already true. The company
    // pair is read as readSettings reads it.
    void getSetPreferences(const PreferenceStore& store);

    // --- Choices made while the program runs ---

    // "searchResultDisplayType" ("TABLE"/"TILE" in any case, else LIST) or "PerPage" (a whole
    // number; anything else fails and leaves it); other names do nothing.
    Result<> setGlobalStateValues(std::string_view name, std::string_view value);
    // The view the user switched to: results of the session show in it from now on.
    void keepDisplayType(SearchResultDisplayType shown);
    // The company chosen for the instance, by its name or by its id (none forgets the id).
    void chooseCompanyByName(std::string name);
    void chooseCompanyById(std::optional<std::string> id);
    // The QuickBooks company set for instances whose sign-in names none (empty: none).
    void chooseQuickBookCompany(std::string realm);

private:
    void readCompany(const PreferenceStore& store);

    std::int64_t _perPage = 5;                       // "SearchResultLimit"
    std::int64_t _maximumSearchResult = 9999;
    SearchResultDisplayType _searchResultDisplayType = SearchResultDisplayType::LIST;  // "SearchResultDisplayType"
    std::string _selectedColorSchemeName = "DarkBlue";  // "SelectedColorSchemeName"
    std::uint32_t _primaryColor = 0xFF00468C;
    bool _useMultiColorTheme = true;                 // "UseMultiColorTheme"
    bool _showBackGroundImage = false;               // "ShowBackGroundImage"
    bool _showExpansionTileForMenus = true;          // "ShowExpansionTileForMenus"
    bool _showOnlyDefinedTabs = false;               // "ShowOnlyDefinedTabsOracle"
    bool _showOnlyDefinedTabsOfSuite = false;        // "ShowOnlyDefinedTabsEbs"
    std::optional<std::string> _javaScriptUrl;       // "JavaScriptUrl"
    std::string _defaultMainDashboard = "DefaultDashboardOracle";  // "DefaultMainDashboard"
    std::optional<std::string> _defaultEmployeeId;   // "DefaultEmployeeId"
    std::optional<std::string> _defaultEmployeeName; // "DefaultEmployeeName"
    std::optional<std::string> _instanceCompanyId;   // "D365bcCompanyId"
    std::string _instanceCompanyName = "CRONUS UK Ltd.";  // "D365bcCompanyName"
    std::string _quickBookDefaultCompany;            // "QuickBookDefaultCompany"
    std::optional<bool> _dataSyncStatus;             // "PathSyncStatus"
    std::string _plexarVersion = "1.0.0+1";
    std::optional<std::string> _webBaseUrl;          // "WebBaseUrl"
    std::optional<std::string> _erpBaseUrl;          // "ErpBaseUrl"
    std::string _webHostPort = "8085";               // "WebHostPort"
    std::string _actingUserName = "OPERATIONS";      // "ActingUserName"
    std::string _actingUserId = "1";                 // "ActingUserId"
};

}  // namespace plexar
