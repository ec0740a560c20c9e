#pragma once
// The lists of values built into the program: choices that no back-end serves as a
// collection (Oracle shipment actions and order states, SAP goods movement types, the
// search display types, ...). A list is a JSON object from code to display text, in the
// order the choices are offered.
#include <optional>
#include <string_view>

#include "util/json.h"

namespace plexar {

class StaticLovValues final {
public:
    StaticLovValues() = delete;

    // The fixed lists that apply to the field on the entity path, keyed by field name:
    // one list, or several for fields that share their choices ("DispatchState" also
    // fills "FromDispatchState" and "ToDispatchState"). Empty for any other field and
    // when the field's condition on the path fails (an absent path fails every one).
    static Json findLov(std::string_view fieldName, std::optional<std::string_view> entityPath);

    // Whether the field names one of the fixed lists (whatever the path).
    static bool isFixedListField(std::string_view fieldName);

    // "101" -> "101 : GR goods receipt", ...: the SAP goods movement types.
    static const Json& goodsMovementTypes();
};

}  // namespace plexar
