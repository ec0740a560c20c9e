#pragma once
// Keys a back-end adds to its records for its own bookkeeping: the members whose names
// begin with "__" (metadata, links to data not read) or with "@" (annotations, versions).
// They are carried along with the data, never shown to the user.
#include <string_view>

#include "util/json.h"

namespace plexar {

inline bool isServiceKey(std::string_view key)
{
    return key.starts_with("__") || key.starts_with("@");
}

// A value that is no value of the record, only the service's note of it: a map of one
// service key (a link to data the back-end serves elsewhere).
inline bool isServiceNote(const Json& value)
{
    return value.is_object() && value.size() == 1 && isServiceKey(value.begin().key());
}

// An entry of a record that no column, card line or table line shows. Headers and cells
// both decide with this, so every value stays under its own column.
inline bool isServiceEntry(std::string_view key, const Json& value)
{
    return isServiceKey(key) || isServiceNote(value);
}

}  // namespace plexar
