#pragma once
// The systems the generic code serves where nothing it holds names one: an instance
// without a type, a module dashboard given neither a type nor an instance, the menu paths
// the generators write from descriptions rather than from a back-end's reply, a list of
// values without a type, and the logins that serve a role whichever system a record is of.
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

// The type of a field's list of values that names none.
inline constexpr EntityType kUntypedListType = EntityType::oracleCloud;

// The type whose login reaches the maker's ERP (it answers as Oracle Cloud does): its
// searches and the reads at an address of its records.
inline constexpr EntityType kErpLoginType = EntityType::oracleCloud;

// The type whose login serves the pages of a saved search read again: the ERP's.
inline constexpr EntityType kSavedSearchPagesType = kErpLoginType;

// The type whose login looks up the items a transaction validates: the ERP's.
inline constexpr EntityType kItemLookupType = kErpLoginType;

}  // namespace plexar
