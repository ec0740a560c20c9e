#pragma once
// The caches of a session's run.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "definition/entity_definition.h"
#include "definition/entity_screen.h"
#include "definition/list_of_value.h"
#include "definition/menu_path.h"
#include "definition/navigation_group.h"
#include "definition/print_template.h"
#include "session/search_result_cache.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

struct FormHeader;
class LocalDataRepository;

// Caches of the run, keyed as their fillers say; never bounded in size. The members
// marked "cleared" are emptied by clearAllCaches, the others live as long as the session.
struct GlobalCaches {
    std::map<std::string, MenuPath> cachedMenuPaths;  // "<entity type>_<path code>"
    std::map<std::int64_t, std::shared_ptr<const EntityDefinition>> cachedEntityDefinition;  // menu path id ->
    std::map<std::string, std::shared_ptr<const EntityDefinition>> entityDefinitionMap;     // cleared
    std::map<std::string, std::shared_ptr<FormHeader>> formHeaderMap;                 // cleared; by URL
    std::map<std::string, Json> entityDetailsByUrl;                                   // cleared; records read by URL
    SearchResultCache searchResultMap;                                                // cleared; by full URL
    Json genericDataCacheWithUrl = Json::object();                                    // cleared; by URL
    std::map<std::int64_t, Json> cachedMessageData;  // message box id -> its rows
    // module key -> navigation groups in their order, each with its menus
    std::map<std::string, std::vector<std::pair<std::string, std::vector<MenuPath>>>> groupedMenusForModules;
    std::vector<NavigationGroup> allNavGroups;
    std::vector<ListOfValue> lovList;
    std::optional<std::vector<std::string>> lovFieldNames;
    std::map<std::string, Json> lovMapValues;
    std::vector<std::string> lovValueElements;
    std::vector<std::string> inventoryTransactionTypes;
    std::optional<std::vector<std::string>> interfaceTransactionTypes;

    // Empties the caches of documents, definitions, search results, form data and replies.
    void clearAllCaches();
    // The record kept under the key; an empty one is stored first when missing.
    EntityScreen& getEntityScreen(const std::string& key);
    // Every print template; read from `localTables` once, again while none exist.
    Result<std::vector<PrintTemplate>> printTemplates(const LocalDataRepository& localTables);

private:
    std::map<std::string, EntityScreen> _entityScreens;
    std::vector<PrintTemplate> _printTemplates;
};

}  // namespace plexar
