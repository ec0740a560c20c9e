#pragma once
// Checks a table of one concern of the back-end systems against every entity type, and
// reads each system's choice back under the name of the way it takes (the probes), so a
// table states per system what it does.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "backend/backend_system.h"

namespace plexar {

// Checks every entity type against its row, and no type against `withoutType`; a type
// without a row fails.
template <class Row, class Check>
void expectEverySystem(const std::map<EntityType, Row>& expected, const Row& withoutType, Check check)
{
    for (const EntityType type : enumValues<EntityType>()) {
        ASSERT_TRUE(expected.contains(type)) << toValue(type) << " has no row";
        SCOPED_TRACE(toValue(type));
        check(backendSystemOf(type), expected.at(type));
    }
    SCOPED_TRACE("no type");
    check(backendSystemOf(std::nullopt), withoutType);
}

namespace probe {

// How the system finds a record's child tabs: "oracle" (the record's links), "odata"
// (navigation properties), "local", "other" (child menus and lists in the record).
std::string childTabs(const BackendSystem& system);
// How it reads a child's data: "byUrl", "odataRecord", "similarRecord", "onInstance", "localRows".
std::string childRead(const BackendSystem& system);
// How it saves an open form: "byTab", "sapLines", "dynamics", "byRecord".
std::string openFormSave(const BackendSystem& system);
// Which lists a search prepares: "none", "sapRequiredLovs", "ebsTransactionTypes",
// "oracleTransactionTypes".
std::string preparedLists(const BackendSystem& system);
// The link name of a child tab: "asIs", "entitySet", "underParentPath".
std::string childLinkName(const BackendSystem& system);
// How a loaded document is named: "selfLink", "odataType", "pathCode".
std::string documentName(const BackendSystem& system);
// Where a one-record reply keeps its record: "reply", "odataEnvelope", "resultMember", "entityMember".
std::string recordPlace(const BackendSystem& system);
// Where a reply keeps its rows: "member", "odataEnvelope", "queryResponse".
std::string rowsPlace(const BackendSystem& system);
// How an object value travels: "flattened", "kept", "referenceId".
std::string objectValues(const BackendSystem& system);
// How a change travels: "sparsePost" (a POST naming the record's Id and SyncToken, marked
// sparse), "patchOrPut" (the changes to the record).
std::string updateRequest(const BackendSystem& system);
// How an action link is called: "namedAction", "boundAction", "formAction".
std::string actionCall(const BackendSystem& system);
// Which setting shows only the defined tabs: "oracle", "ebs".
std::string definedTabs(const BackendSystem& system);
// Which prepared headers its requests carry: "none", "oracleCloud", "sapOnPremise", "sapCloud".
std::string loginHeaders(const BackendSystem& system);
// Where an entity's URL (a definition's probe URL) starts: "oracleCloudResources",
// "sapCloudHost", "similarHost".
std::string entityRoot(const BackendSystem& system);
std::string probeRoot(const BackendSystem& system);
// The address of a child's rows: "parentPath", "parentPathAsChild", "moduleOnHost", "entityUrl".
std::string childUrl(const BackendSystem& system);
// The module form of an entity URL: "none", "prefixed", "resources", "objects", "company".
std::string moduleUrl(const BackendSystem& system);
// The folder between host and entity path: "none", "dataFolder", "definitionAsIs",
// "definitionFolder", "definitionOrApplication".
std::string pathPrefix(const BackendSystem& system);
// Where a record is deleted: "recordPath", "entityUrl", "prefixedPath", "sysIdPath".
std::string deleteAddress(const BackendSystem& system);
// Where the first save of a new record goes: "pathOrHostAndPath", "entityUrl",
// "recordOrEntityUrl", "hostAndPathNoKeys".
std::string createAddress(const BackendSystem& system);
// Where an open form's new record goes: "recordAddress", "companyCollection", "dataCollection".
std::string openFormCreate(const BackendSystem& system);
// How a list of values pages: "oracleQuery", "filterParameter", "queryWords".
std::string lovPaging(const BackendSystem& system);
// Which events the document cache serves: "any", "reads", "readsAndCopies".
std::string cachedEvents(const BackendSystem& system);
// The language of its criteria: "oracleSimilar", "odata", "serviceNow", "queryLanguage" (in
// the SELECT of its searches).
std::string filterText(const BackendSystem& system);
// How a record is read: "byUrl", "oracleCloud", "odata", "dynamics", "serviceNow", "onInstance".
std::string recordRead(const BackendSystem& system);

}  // namespace probe

}  // namespace plexar
