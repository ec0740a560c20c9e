#pragma once
// Keys a back-end adds to its records for its own bookkeeping ("__metadata" of an OData
// record, "__deferred" links): carried along with the data, never shown to the user.
#include <string_view>

namespace plexar {

inline bool isServiceKey(std::string_view key)
{
    return key.starts_with("__");
}

}  // namespace plexar
