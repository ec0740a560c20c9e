#pragma once
// The addresses of single records where a back-end names them itself (ServiceNow, Dynamics).
#include <optional>
#include <string>

#include "util/json.h"

namespace plexar {

struct AppInstance;
class GlobalSettings;
class EntityDefinition;

class RecordUrls final {
public:
    RecordUrls() = delete;

    // --- Record links ---
    // Both first fill the definition's primaryKeyFields from its form fields when empty.

    // The encoded value of the last primary-key field the record holds; none without one.
    static std::optional<std::string> getLinkForServiceNow(EntityDefinition& definition, const Json& data);
    // F&O: "<entity path>(Key='text',Number=5)" from the key fields the record holds (none
    // without one). Business Central: "companies(<company>)/<path>(<id>)", or
    // "<path>(<id>)" for the companies themselves; none without id or company.
    static std::optional<std::string> getLinkForDynamics(const GlobalSettings& settings, EntityDefinition& definition,
                                                         const Json& data);
    // The address of a Dynamics record: its link under the instance's host (and "data/"
    // for F&O), or, for a record of a collection read at its own address (an order's lines
    // under the order), that address followed by the key that ends the link; an F&O line
    // read through its order's navigation property is addressed in its own entity set.
    static std::optional<std::string> getRecordUrlForDynamics(const GlobalSettings& settings,
                                                              const AppInstance& instance,
                                                              EntityDefinition& definition, const Json& data);
};

}  // namespace plexar
