#pragma once
// The systems the generic code serves where nothing it holds names one: an instance
// without a type, a module dashboard given neither a type nor an instance, and the menu
// paths the generators write from descriptions rather than from a back-end's reply.
#include "util/enums.h"

namespace plexar {

// The type an instance without one signs in as.
inline constexpr EntityType kUntypedInstanceType = EntityType::oracleCloud;

// The type whose module groups a module dashboard shows when given neither a type nor an
// instance.
inline constexpr EntityType kUntypedModuleType = EntityType::oracleCloudSimilar;

// The type of the menu paths written from table descriptions: the table files and key
// files of the table-file import and the database description of an application.
inline constexpr EntityType kDescribedTablesType = EntityType::oracleCloudSimilar;

// The type of the menu paths imported from REST API documents.
inline constexpr EntityType kDocumentedApiType = EntityType::serviceNow;

}  // namespace plexar
