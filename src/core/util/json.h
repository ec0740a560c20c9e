#pragma once
// The one dynamic value of the program: rows, back-end replies and form data.
// Ordered, because back-ends and screens care about key order.
#include <nlohmann/json.hpp>

namespace plexar {
using Json = nlohmann::ordered_json;
}  // namespace plexar
