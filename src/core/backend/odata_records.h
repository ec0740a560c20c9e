#pragma once
// What the OData services keep in a record beside its values: the version (ETag) of the
// record, in "__metadata" (version 2) or "@odata.etag" (version 4), and the links of
// navigation properties that were not expanded ("__deferred"). The system objects read
// them (BackendSystem::recordVersion, isDeferredLink, ...); the code outside the backend
// asks those.
#include <optional>
#include <string>
#include <string_view>

#include "util/json.h"

namespace plexar {

// The version a record names; none when it names none.
std::optional<std::string> odataRecordVersion(const Json& record);
// The version of the record a reply's body holds, as it is or as the record "d" of
// version 2; none when it names none.
std::optional<std::string> odataVersionInBody(const Json& body);
// Writes the version `etag` into every place of the record that holds one.
void keepODataRecordVersion(Json& record, const std::string& etag);
// Whether the member is the version a record of version 4 names, which no write sends.
bool isODataVersionMember(std::string_view member);

// Whether the value is a navigation property that was not expanded: a map holding the
// link to its data elsewhere.
bool isODataDeferredLink(const Json& value);
// The address of a navigation property that was not expanded: that of its map, of its
// JSON text, or else the text after the last "uri:" with every "}" removed.
std::optional<std::string> odataDeferredUri(const Json& value);

}  // namespace plexar
