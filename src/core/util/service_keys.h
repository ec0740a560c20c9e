#pragma once
// Keys a back-end adds to its records for its own bookkeeping ("__metadata" of an OData
// version 2 record, "__deferred" links, the "@odata.etag" of version 4): carried along
// with the data, never shown to the user.
#include <string_view>

#include "util/json.h"

namespace plexar {

inline bool isServiceKey(std::string_view key)
{
    return key.starts_with("__") || key.starts_with("@odata.");
}

// A navigation property of an OData record that was not expanded: only a link to data
// the back-end serves elsewhere ({"__deferred": {"uri": ...}}), no value of the record.
inline bool isDeferredLink(const Json& value)
{
    return value.is_object() && value.size() == 1 && value.contains("__deferred");
}

// An entry of a record that no column, card line or table line shows. Headers and cells
// both decide with this, so every value stays under its own column.
inline bool isServiceEntry(std::string_view key, const Json& value)
{
    return isServiceKey(key) || isDeferredLink(value);
}

}  // namespace plexar
