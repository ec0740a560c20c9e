#pragma once
// The form field generated from one column entry of a database description: name,
// label, input type, keys, audit defaults, field group and flags.
#include <cstdint>
#include <optional>
#include <string>

#include "definition/menu_form_field.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

// None when the entry has no usable "columnName" or names "efid". Fails when a numeric
// maximum length is not a whole number.
Result<std::optional<MenuFormField>> generatedField(const Json& entry, std::int64_t sequence,
                                                    const std::optional<std::string>& tablePrefix,
                                                    const std::string& applicationCode);

// The input type a column gets from its name and data type; fills `selectList` for an
// enumeration.
InputType generatedInputType(const std::string& fieldName, const Json& entry, Json& selectList);

}  // namespace plexar
