#pragma once
// A rule that makes form fields depend on a controlling field: when the independent
// field changes, each dependent field takes its settings (typically child collection
// name to attribute name) from the controlling record.
#include <string>

#include "util/json.h"

namespace plexar {

struct ControlField {
    std::string independentField;
    Json dependentFields = Json::object();

    // {"independentField": ..., "dependentFields": the JSON text of the map}: the
    // dependent fields travel as a text inside the map, not as a nested object.
    Json toMapForDb() const;
    // The stored text: the JSON text of {"controlField": toMapForDb()}.
    std::string toStringForDb() const;
    std::string toString() const { return toStringForDb(); }

    bool operator==(const ControlField&) const = default;
};

}  // namespace plexar
