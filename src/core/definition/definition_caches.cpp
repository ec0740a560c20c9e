#include "definition/definition_caches.h"

#include "definition/local_data_repository.h"

namespace plexar {

Result<std::vector<PrintTemplate>> DefinitionCaches::printTemplates(const LocalDataRepository& localTables)
{
    if (_printTemplates.empty()) {
        auto read = localTables.getAllRecordsAsObjects<PrintTemplate>();
        if (!read)
            return Error{read.error()};
        _printTemplates = std::move(*read);
    }
    return _printTemplates;
}

}  // namespace plexar
