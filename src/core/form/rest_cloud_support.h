#pragma once
// Small steps shared by the fetching branches of the child-tab loader.
#include <optional>
#include <string>
#include <string_view>

#include "backend/rest_service.h"
#include "definition/entity_definition.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class Log;

// Every form field name of the definition with the value "", in field order.
Json blankFieldMap(const EntityDefinition* definition);

// Whether the path is a URL of its own rather than a path under some host.
bool beginsWithHttp(const std::optional<std::string>& path);

// The decoded body of a successful (2xx) answer. No answer, another status or a body that
// is not JSON gives none, the reason going to `log` under `branch`; a failed
// exchange is a failure.
Result<std::optional<Json>> successBody(const Log& log, const RestAnswer& answer, std::string_view branch);

}  // namespace plexar
