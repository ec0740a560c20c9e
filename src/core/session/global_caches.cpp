/*
 * Fills some of the run's caches on first use and empties the ones that hold fetched data; entity
 * screens and print templates survive clearAllCaches.
 */
#include "session/global_caches.h"

#include "definition/local_data_repository.h"

namespace plexar {

void GlobalCaches::clearAllCaches()
{
    formHeaderMap.clear();
    entityDetailsByUrl.clear();
    entityDefinitionMap.clear();
    searchResultMap.clear();
    genericDataCacheWithUrl = Json::object();
}

EntityScreen& GlobalCaches::getEntityScreen(const std::string& key)
{
    return _entityScreens[key];
}

Result<std::vector<PrintTemplate>> GlobalCaches::printTemplates(const LocalDataRepository& localTables)
{
    if (_printTemplates.empty()) {
        auto read = localTables.getAllRecordsAsObjects<PrintTemplate>();
        if (!read)
            return Error{read.error()};
        // Stored only after a good read: a failure leaves the list empty, and the next call tries
        // again.
        _printTemplates = std::move(*read);
    }
    return _printTemplates;
}

}  // namespace plexar
