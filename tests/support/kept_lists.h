#pragma once
// The lists of values the running test's session keeps, as values a test compares.
#include <optional>
#include <string>

#include "definition/value_list_cache.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar::test {

// The values kept under the key; none when nothing is.
inline std::optional<Json> keptList(const std::string& key)
{
    const Json* values = session().valueLists().valuesOf(key);
    return values ? std::optional<Json>(*values) : std::nullopt;
}

}  // namespace plexar::test
