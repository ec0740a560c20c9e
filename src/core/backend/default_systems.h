#pragma once
// The systems the generic code serves where nothing it holds names one: an instance
// without a type, a module dashboard given neither a type nor an instance, the menu paths
// the generators write from descriptions rather than from a back-end's reply, a list of
// values without a type, and the logins that serve a role whichever system a record is of.
// Each system's profile says which of these roles it plays (SystemRoles); the generic code
// asks for the role.
#include "backend/backend_profile.h"
#include "util/enums.h"

namespace plexar {

// The type of the system that plays the role; every role has one.
EntityType typePlaying(bool SystemRoles::*role);

// The type an instance without one signs in as.
inline EntityType untypedInstanceType()
{
    return typePlaying(&SystemRoles::signsInUntypedInstances);
}

// The type whose module groups a module dashboard shows when given neither a type nor an
// instance.
inline EntityType untypedModuleType()
{
    return typePlaying(&SystemRoles::groupsUntypedModules);
}

// The type of the menu paths written from table descriptions: the table files and key
// files of the table-file import and the database description of an application.
inline EntityType describedTablesType()
{
    return typePlaying(&SystemRoles::typesDescribedTables);
}

// The type of the menu paths imported from REST API documents.
inline EntityType documentedApiType()
{
    return typePlaying(&SystemRoles::typesDocumentedApis);
}

// The type of a field's list of values that names none.
inline EntityType untypedListType()
{
    return typePlaying(&SystemRoles::typesUntypedLists);
}

// The type whose login serves the pages of a saved search read again: the ERP's.
inline EntityType savedSearchPagesType()
{
    return typePlaying(&SystemRoles::reachesErp);
}

// The type whose login looks up the items a transaction validates: the ERP's.
inline EntityType itemLookupType()
{
    return typePlaying(&SystemRoles::reachesErp);
}

}  // namespace plexar
