#pragma once
// What a session of the program knows: the user's settings, the logins of the back-ends
// and the caches of the run.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/list_of_value.h"
#include "definition/menu_path.h"
#include "definition/navigation_group.h"
#include "definition/qorvane_application.h"
#include "definition/saved_search_result.h"
#include "session/search_result_cache.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

struct FormHeader;
class OAuth2Client;

// The user's settings as the program reads them: start values below, replaced by the
// preferences named beside them (readSettings). Nothing here is written back.
struct GlobalSettings {
    std::int64_t perPage = 5;                       // "SearchResultLimit"
    std::string perPageController = "10";           // the page-size input of the search screen
    std::int64_t maximumSearchResult = 9999;        // rows fetched for a report line
    SearchResultDisplayType searchResultDisplayType = SearchResultDisplayType::LIST;  // "SearchResultDisplayType"
    std::string selectedColorSchemeName = "DarkBlue";  // "SelectedColorSchemeName"
    std::uint32_t primaryColor = 0xFF00468C;        // ARGB; the theme puts the scheme's header colour here
    bool useMultiColorTheme = true;                 // "UseMultiColorTheme"
    bool showBackGroundImage = false;               // "ShowBackGroundImage"
    bool showExpansionTileForMenus = true;          // "ShowExpansionTileForMenus"
    bool showOnlyDefinedTabsForOracle = false;      // "ShowOnlyDefinedTabsOracle"
    bool showOnlyDefinedTabsForEbs = false;         // "ShowOnlyDefinedTabsEbs"
    std::optional<std::string> javaScriptUrl;       // "JavaScriptUrl"
    std::string defaultMainDashboard = "DefaultDashboardOracle";  // "DefaultMainDashboard"
    std::optional<std::string> defaultEmployeeId;   // "DefaultEmployeeId"
    std::optional<std::string> defaultEmployeeName; // "DefaultEmployeeName"
    std::optional<std::string> d365bcCompanyId;     // "D365bcCompanyId"
    std::string d365bcCompanyName = "CRONUS UK Ltd.";  // "D365bcCompanyName"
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
};

// One login of a back-end type. Credentials stay in memory, serve only to build request
// headers and are never logged or written anywhere. An OAuth2 login holds only the instance.
// The instance is a copy: a login that learns tokens later stores the session again.
struct LoginSession {
    std::optional<std::string> username{};
    std::optional<std::string> password{};
    std::optional<AppInstance> instance{};
};

// An entry of the instances logged in during the run: the instance, or a text marking a
// login made without choosing one.
using ActiveSession = std::variant<AppInstance, std::string>;

// What the program knows of the back-ends of this run, apart from the sessions themselves
// (kept behind the session so that their headers always follow them).
struct LoginState {
    std::optional<std::vector<AppInstance>> loadedAppInstanceList;  // offered for login
    std::optional<std::vector<QorvaneApplication>> allAplications;  // the whole catalogue
    std::vector<ActiveSession> activeSessions;
    std::map<std::string, std::string> jwsToken;       // instance code -> bearer token of a JWT login
    std::map<std::int64_t, std::shared_ptr<OAuth2Client>> oAuthValues;  // instance id -> client
    std::optional<std::string> currentCSRFToken;       // the last token SAP cloud handed out
    std::map<std::string, Json> userDetailsFormServer;  // instance code -> user details of its login
    std::optional<std::string> cloudAppUserName;       // typed in the login form
    std::optional<std::string> cloudAppPassWord;
    std::optional<AppInstance> cloudSelectedInstance;
    std::optional<std::string> userName;               // of the last JWT login
    Json roleDetailsForOracleCloudSimilar = Json::object();
    Json roleAccessForOracleCloudSimilar = Json::object();
    // Entity paths the client-side role check always allows.
    std::vector<std::string> allowedPathsForAllUsers = {"QvSecUser(id={{id}})", "QvSecUser/{{id}}"};
    bool qorvaneDisableClientSecurity = false;
    Json sessionLog = Json::object();                  // business errors, keyed by getSessionLogKey
};

// Caches of the run, keyed as their fillers say; never bounded in size. The members
// marked "cleared" are emptied by clearAllCaches, the others live as long as the session.
struct GlobalCaches {
    std::map<std::string, MenuPath> cachedMenuPaths;  // "<entity type>_<path code>"
    std::map<std::int64_t, std::shared_ptr<const EntityDefinition>> cachedEntityDefinition;  // menu path id ->
    std::map<std::string, std::shared_ptr<const EntityDefinition>> entityDefinitionMap;     // cleared
    std::map<std::string, std::shared_ptr<FormHeader>> formHeaderMap;                 // cleared; by URL
    std::map<std::string, Json> entityDetailsByUrl;                                   // cleared; records read by URL
    SearchResultCache searchResultMap;                                                // cleared; by full URL
    Json formData = Json::object();                                                   // cleared
    Json changedFormData = Json::object();                                            // cleared
    Json genericDataCacheWithUrl = Json::object();                                    // cleared; by URL
    std::map<std::int64_t, Json> cachedMessageData;  // message box id -> its rows
    // module key -> navigation groups in their order, each with its menus
    std::map<std::string, std::vector<std::pair<std::string, std::vector<MenuPath>>>> groupedMenusForModules;
    std::vector<NavigationGroup> allNavGroups;
    std::vector<SavedSearchResult> savedSearchResultList;
    std::vector<ListOfValue> lovList;
    std::optional<std::vector<std::string>> lovFieldNames;
    std::map<std::string, Json> lovMapValues;
    std::vector<std::string> lovValueElements;
    std::vector<std::string> inventoryTransactionTypes;
    std::optional<std::vector<std::string>> ebsInventoryTransactionTypes;
};

// The messages the form message bar showed during the run, and the colour of the last.
struct FormMessages {
    std::vector<std::string> sessionFormMessages;
    std::uint32_t formMessageBackgroundColor = 0xFFFFFF00;
};

}  // namespace plexar
