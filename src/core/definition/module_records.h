#pragma once
// The configuration records the lists of a module show (charts, reports, saved searches).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/local_data_repository.h"

namespace plexar {

// The records of `local` that `sqlOfModule` selects for the module and the application
// (its two parameters) when both are given, an empty text counting as given; else all of
// them. In store order.
template <class Record>
Result<std::vector<Record>> moduleRecords(const LocalDataRepository& local, std::string_view sqlOfModule,
                                          const std::optional<std::string>& moduleName,
                                          const std::optional<std::string>& applicationCode)
{
    if (!moduleName || !applicationCode)
        return local.getAllRecordsAsObjects<Record>();
    return local.getRecordsAsObjectsFromSQL<Record>(sqlOfModule, {*moduleName, *applicationCode});
}

// The text of a module list's card when it has no records: "No <what> found for <module> ."
// ("No <what> found ." without a module).
std::string noModuleRecordsText(std::string_view what, const std::optional<std::string>& moduleName);

}  // namespace plexar
