#pragma once
// The value view of a lookup field: the record whose code is the field's value, fetched
// from the lookup entity, shown by its description.
#include <optional>
#include <string>

#include "fields/field_description.h"
#include "lookup/deferred_path.h"

namespace plexar {

class LoginState;
class RestClients;

// The lookup path with the code filter: Salesforce and QuickBooks query the path's entity;
// the others filter on code column = value (percent-encoded), joined with ";" to a "?q="
// the path already holds.
std::string valueViewUrl(const std::string& resolvedPath, std::optional<EntityType> type,
                         const std::string& lovHrefPath, const std::string& codeField, const std::string& value);

// The description of the field's value, or none when the request fails, finds no record
// or the record has no description. Fetched on the core worker through the REST clients,
// from the description's instance, else that of the login of its type.
std::optional<std::string> fetchLookupValueText(const LoginState& logins, const RestClients& clients,
                                                const FieldDescription& description,
                                                const std::string& value, const OpenForms& openForms);

}  // namespace plexar
