#pragma once
// Helpers over a session: settings, log keys, instances, logins and request headers, and
// entity URLs. The state itself lives in the session each of them receives.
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
#include "definition/print_template.h"
#include "definition/qorvane_application.h"
#include "definition/saved_search_result.h"
#include "session/page_state.h"
#include "session/search_result_cache.h"
#include "session/session.h"
#include "state/header_map.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class OAuth2Client;
class PreferenceStore;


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

    // --- Settings and ids of the session (global_states.cpp) ---
    // Touched from the core worker only.

    // Every member of the session back to its start value, the clock back to the
    // system clock; its services stay.
    static void resetForTests(Session& session);

    // Copies the preferences the store holds into `settings`; a missing or unreadable one
    // leaves the start value.
    static void readSettings(Session& session, const PreferenceStore& store);
    // "searchResultDisplayType" ("TABLE"/"TILE" in any case, else LIST) or "PerPage" (a whole
    // number; anything else fails and leaves it); other names do nothing.
    static Result<> setGlobalStateValues(Session& session, std::string_view name, std::string_view value);
    // The page-size input when it is numeric text (fraction cut off), else settings.perPage.
    static std::int64_t getPerPage(const Session& session);

    // "Transaction-<text>-at-<yyyy-MM-dd HH:mm:ss.mmm[uuu]>" in local time.
    static std::string getSessionLogKey(const Session& session, std::string_view text);

    // The record kept under the key; an empty one is stored first when missing.
    static EntityScreen& getEntityScreen(Session& session, const std::string& key);

    // --- Instances and applications (global_states_instances.cpp) ---

    // The instances offered for login: reads instances and applications afresh when `reload`
    // or when no applications are loaded; then keeps each instance once per installed
    // application of its code (all of them when there are no applications). An instance
    // read again keeps the tokens its sign-in gave it.
    // Fails when the instances cannot be read.
    static Result<std::optional<std::vector<AppInstance>>> setAppAndInstances(Session& session, bool reload);
    // Empties the caches of documents, definitions, search results, form data and replies.
    static void clearAllCaches(Session& session);
    // The instance of the local configuration tables, and of the built-in web back-end.
    static AppInstance defaultLocalInstance();
    static AppInstance defaultWebInstance(const Session& session);
    // With a code: the active instance of that code. Else the instance of the type's session.
    static std::optional<AppInstance> getAppInstance(const Session& session, std::optional<EntityType> entityType,
                                                     std::optional<std::string_view> instanceCode = std::nullopt);
    // Every print template; read once, again while none exist.
    static Result<std::vector<PrintTemplate>> printTemplates(Session& session);

    // --- Login sessions and request headers (global_states_sessions.cpp) ---

    // Stores or removes the session of a back-end type; the prepared headers of the type are
    // rebuilt at once, so no request carries the credentials of an earlier login.
    static void storeLoginSession(Session& session, EntityType entityType, LoginSession login);
    static void removeLoginSession(Session& session, EntityType entityType);
    static std::optional<LoginSession> getLoginSession(const Session& session, EntityType entityType);
    // Rebuilds the prepared headers of oracleCloud, sapHana or sapHanaCloud from its session
    // (emptied without one); other types have none.
    static void setLoginMapData(Session& session, EntityType entityType);
    // The prepared headers of a type (empty for types without).
    static HeaderMap getLoginMapData(const Session& session, EntityType entityType);

    // The headers of a JSON request. `oracleHeaders` (unless the type is oracleCloudSimilar)
    // gives the Oracle Cloud session's; otherwise they come from the options.
    static HeaderMap getRESTHeaderForJson(const Session& session, bool oracleHeaders,
                                          const JsonHeaderOptions& options = {});
    // The headers of a SAP cloud request; one CSRF entry: the last token on POST/PATCH
    // ("fetch" while none is known), "fetch" otherwise.
    static HeaderMap getRESTHeaderForSAP(const Session& session, bool isPostOrPatch = false);

    // --- Entity URLs (global_states_urls.cpp) ---

    // The host of the given instance as stored, else of the type's session with ":port".
    static std::optional<std::string> getHostDetails(const Session& session, std::optional<EntityType> entityType,
                                                     const AppInstance* appInstance = nullptr);
    static std::optional<std::string> getOracleCloudBaseApi(const Session& session);
    static std::optional<std::string> getEntityFullURL(const Session& session, std::optional<std::string_view> module,
                                                       std::string_view path, std::optional<EntityType> entityType);
    static std::optional<std::string> getEntityFullURLForSAP(const Session& session,
                                                             std::optional<std::string_view> module,
                                                             std::string_view path);
    // The URL that fetches one record of the entity; an absolute `url` is kept as it is.
    static std::optional<std::string> findEntityDefinitionURL(const Session& session,
                                                              const EntityDefinition& entityDefinition,
                                                              std::optional<std::string_view> url,
                                                              std::optional<std::string_view> module = std::nullopt);
    // findEntityDefinitionURL with the page's entity path and module.
    static std::optional<std::string> getFullUrlForEntity(const Session& session,
                                                          const EntityDefinition& entityDefinition,
                                                          const PageState& page);
};

}  // namespace plexar
