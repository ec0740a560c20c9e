#pragma once
// Process-wide state of the program and the class-level helpers that go with it.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/entity_screen.h"
#include "definition/list_of_value.h"
#include "definition/menu_path.h"
#include "definition/navigation_group.h"
#include "definition/qorvane_application.h"
#include "form/form_header.h"
#include "output/print_template.h"
#include "search/saved_search_result.h"
#include "search/search_result_cache.h"
#include "state/header_map.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class OAuth2Client;
class PreferenceStore;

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
// (kept behind GlobalStates so that their headers always follow them).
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
// marked "cleared" are emptied by clearAllCaches, the others live as long as the process.
struct GlobalCaches {
    std::map<std::string, MenuPath> cachedMenuPaths;  // "<entity type>_<path code>"
    std::map<std::int64_t, std::shared_ptr<EntityDefinition>> cachedEntityDefinition;  // menu path id ->
    std::map<std::string, std::shared_ptr<EntityDefinition>> entityDefinitionMap;     // cleared
    std::map<std::string, std::shared_ptr<FormHeader>> formHeaderMap;                 // cleared; by URL
    std::map<std::string, std::shared_ptr<FormHeader>> allActiveOpenForms;            // cleared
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

// The open form and search, and the small flags that screens share.
struct PageState {
    std::vector<FormTabTitle> currentFormTabTitles;
    std::optional<std::vector<std::int64_t>> formLinesOnceExpanded = std::vector<std::int64_t>{};
    FormRefreshStatus isFormRefreshed = FormRefreshStatus::inactive;
    bool isNewForm = false;
    std::optional<std::vector<std::string>> elements;       // of the definition being built
    std::optional<std::vector<std::string>> elementValues;
    std::vector<std::string> sessionFormMessages;
    std::uint32_t formMessageBackgroundColor = 0xFFFFFF00;
    std::optional<std::string> docTitle;
    std::optional<std::string> pageUrl;  // entity path of the current page
    std::optional<std::string> module;   // and its module
    std::optional<std::int64_t> currentPage = 0;
    bool showProgress = false;
    std::optional<std::int64_t> showProgressIndex = 99999;
    bool showGoToButton = false;
    std::optional<std::int64_t> expnadedListIndex = 0;
};

// The named choices of getRESTHeaderForJson.
struct JsonHeaderOptions {
    const AppInstance* appInstance = nullptr;  // when given, its code, token and authorization win
    std::optional<AuthorizationType> authorizationType{};
    std::optional<EntityType> entityType{};
    std::optional<std::string> instanceCode{};
    std::optional<HrefLinkType> linkType{};
};

class GlobalStates final {
public:
    GlobalStates() = delete;

    // --- Label and key helpers (stateless) ---

    // Where one match of a pattern lies in a text: [start, end).
    struct TextMatch {
        std::size_t start = 0;
        std::size_t end = 0;
    };

    // Every match, in order, of the camel-case word pattern "(?:[A-Z]+|^)[a-z]*": a run of
    // capitals, or the start of the text, followed by small letters. The start of a text
    // always matches, possibly empty; after an empty match the scan moves on by one byte.
    static std::vector<TextMatch> camelCaseWords(std::string_view text);

    // A label made from an identifier: 'purchase_order_lines' gives 'Purchase Order Lines',
    // 'a/b-c' gives 'A B-c', 'purchaseOrders' gives 'Purchase Orders ' (a blank after every
    // camel-case word), 'item2' gives 'Item 2'. A text with a blank is returned unchanged.
    static std::optional<std::string> getCapitalWords(std::optional<std::string_view> text);
    // First character upper-cased, the rest unchanged.
    static std::string capitalize(std::string_view text);
    static std::vector<std::string> getCapitalWordsList(std::string_view text);
    // 'line-items-x' gives 'lineItemsX'; a text without "-" is returned unchanged.
    static std::string dashToCamel(std::string_view text);
    // Whether a value of any kind is a whole number or numeric text.
    static bool isNumeric(const Json& value);

    // --- Process-wide state (global_states.cpp) ---
    // Touched from the core worker only; no member is guarded.

    static PreferenceStore* prefs;  // not owned; set by the entry point before anything runs
    static GlobalSettings settings;
    static LoginState logins;
    static GlobalCaches caches;
    static PageState page;
    static std::vector<std::int64_t> qvUniqueIds;  // the latest ids of getNextUniqueId

    // The time source of unique ids, log keys and date tokens; tests set a fixed one.
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static void setClock(Clock clock);
    static std::chrono::system_clock::time_point now();

    // Every member back to its start value, the clock back to the system clock.
    static void resetForTests();

    // Copies the preferences the store holds into `settings`; a missing or unreadable one
    // leaves the start value.
    static void readSettings(const PreferenceStore& store);
    // "searchResultDisplayType" ("TABLE"/"TILE" in any case, else LIST) or "PerPage" (a whole
    // number; anything else fails and leaves it); other names do nothing.
    static Result<> setGlobalStateValues(std::string_view name, std::string_view value);
    // The page-size input when it is numeric text (fraction cut off), else settings.perPage.
    static std::int64_t getPerPage();

    // A number never issued before in this process: one more than `startingUniqueId`, else
    // than the last id issued, else the time in microseconds; the next free number upwards.
    static std::int64_t getNextUniqueId(std::optional<std::int64_t> startingUniqueId = std::nullopt);
    // "Transaction-<text>-at-<yyyy-MM-dd HH:mm:ss.mmm[uuu]>" in local time.
    static std::string getSessionLogKey(std::string_view text);

    // The record kept under the key; an empty one is stored first when missing.
    static EntityScreen& getEntityScreen(const std::string& key);

    // --- Instances and applications (global_states_instances.cpp) ---

    // The instances offered for login: reads instances and applications afresh when `reload`
    // or when no applications are loaded; then keeps each instance once per installed
    // application of its code (all of them when there are no applications). An instance
    // read again keeps the tokens its sign-in gave it.
    static std::optional<std::vector<AppInstance>> setAppAndInstances(bool reload);
    // Empties the caches of documents, definitions, search results, form data and replies.
    static void clearAllCaches();
    // The instance of the local configuration tables, and of the built-in web back-end.
    static AppInstance defaultLocalInstance();
    static AppInstance defaultWebInstance();
    // With a code: the active instance of that code. Else the instance of the type's session.
    static std::optional<AppInstance> getAppInstance(std::optional<EntityType> entityType,
                                                     std::optional<std::string_view> instanceCode = std::nullopt);
    // Every print template; read once, again while none exist.
    static std::vector<PrintTemplate> printTemplates();

    // --- Login sessions and request headers (global_states_sessions.cpp) ---

    // Stores or removes the session of a back-end type; the prepared headers of the type are
    // rebuilt at once, so no request carries the credentials of an earlier login.
    static void storeLoginSession(EntityType entityType, LoginSession session);
    static void removeLoginSession(EntityType entityType);
    static std::optional<LoginSession> getLoginSession(EntityType entityType);
    // Rebuilds the prepared headers of oracleCloud, sapHana or sapHanaCloud from its session
    // (emptied without one); other types have none.
    static void setLoginMapData(EntityType entityType);
    // The prepared headers of a type (empty for types without).
    static HeaderMap getLoginMapData(EntityType entityType);

    // The headers of a JSON request. `oracleHeaders` (unless the type is oracleCloudSimilar)
    // gives the Oracle Cloud session's; otherwise they come from the options.
    static HeaderMap getRESTHeaderForJson(bool oracleHeaders, const JsonHeaderOptions& options = {});
    // The headers of a SAP cloud request; one CSRF entry: the last token on POST/PATCH
    // ("fetch" while none is known), "fetch" otherwise.
    static HeaderMap getRESTHeaderForSAP(bool isPostOrPatch = false);

    // --- Entity URLs (global_states_urls.cpp) ---

    // The host of the given instance as stored, else of the type's session with ":port".
    static std::optional<std::string> getHostDetails(std::optional<EntityType> entityType,
                                                     const AppInstance* appInstance = nullptr);
    static std::optional<std::string> getOracleCloudBaseApi();
    static std::optional<std::string> getEntityFullURL(std::optional<std::string_view> module,
                                                       std::string_view path,
                                                       std::optional<EntityType> entityType);
    static std::optional<std::string> getEntityFullURLForSAP(std::optional<std::string_view> module,
                                                             std::string_view path);
    // The URL that fetches one record of the entity; an absolute `url` is kept as it is.
    static std::optional<std::string> findEntityDefinitionURL(const EntityDefinition& entityDefinition,
                                                              std::optional<std::string_view> url,
                                                              std::optional<std::string_view> module = std::nullopt);
    // findEntityDefinitionURL with the current page's entity path and module.
    static std::optional<std::string> getFullUrlForEntity(const EntityDefinition& entityDefinition);

private:
    static std::map<EntityType, LoginSession> _activeSessionsMap;
    static HeaderMap _oracleCloudLoginMapData;
    static HeaderMap _sapOnPremiseLoginMapData;
    static HeaderMap _sapCloudLoginMapData;
    static std::set<std::int64_t> _issuedUniqueIds;  // every id ever issued, unlike qvUniqueIds
    static std::map<std::string, EntityScreen> _entityScreens;
    static std::vector<PrintTemplate> _printTemplates;
    static Clock _clock;
};

}  // namespace plexar
