#pragma once
// Bulk edits of the stored form fields of one application by field name: set one
// attribute flag, or turn the fields into deferred lookups on another entity. A name
// matches by the criterion, case-sensitively: Equal, StartsWith, EndsWith or Contains;
// every other criterion matches nothing. Each path with a matching field has its changed
// fields and then itself stored; a change that cannot be stored fails the edit once the
// other paths are done.
#include <optional>
#include <string>
#include <string_view>

#include "util/enums.h"
#include "util/result.h"

namespace plexar {

class DbConnection;

bool fieldNameMatches(std::string_view name, std::string_view text, SelectCriteriaType criterion);

// Sets the action's column to true on the matching fields of the application's paths,
// of the paths with this URL only when one is set. An action without a column (the
// remove actions and the like) changes no field.
Result<> updateFieldAttributes(DbConnection& database, const std::string& applicationCode,
                               EntityFormFieldActionValue action, const std::string& fieldName,
                               const std::optional<std::string>& pathUrl, SelectCriteriaType criterion);

struct DeferredLookup {
    std::string lovHrefPath;
    std::string selectPathCode;
    std::string selectPathCodeFieldLabel;
    std::string selectPathCodeFieldName;
};

// Makes the matching fields read-only deferred selects with these values and no field
// mappings; whether they are posted on patch is left as it was.
Result<> createHrefSelectForFields(DbConnection& database, const std::string& applicationCode,
                                   const std::string& fieldName, SelectCriteriaType criterion,
                                   const DeferredLookup& lookup);

}  // namespace plexar
