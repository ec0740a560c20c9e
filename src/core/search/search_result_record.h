#pragma once
// What the form screen is asked to open for a result row: the record behind the row's
// link, or for a local or QuickBooks row the row's own data.
#include "navigation/form_link_request.h"
#include "util/json.h"

namespace plexar {

struct RecordOpenParts;

inline constexpr std::string_view kRowWithoutLink = "This row has no record link to open.";

// Fails with kRowWithoutLink when the row's back-end needs a link and the row has none:
// the row is never opened through another row's path.
Result<FormOpenRequest> recordOfRow(const GlobalSettings& settings, const LoginState& logins, const std::shared_ptr<const EntityDefinition>& definition,
                                    const std::shared_ptr<const MenuPath>& menuPath,
                                    const std::optional<AppInstance>& appInstance, const Json& row);

// The record a row opens: recordOfRow for the types with record links (and local rows),
// the record loaded by the row's id from the maker's ERP for every other type, whose
// address falls back on the search page's (kept among the parts' documents).
Result<FormOpenRequest> recordToOpen(const RecordOpenParts& parts,
                                     const std::shared_ptr<const EntityDefinition>& definition,
                                     const std::shared_ptr<const MenuPath>& menuPath,
                                     const std::optional<AppInstance>& appInstance, const Json& row,
                                     const PageState& searchPage);

}  // namespace plexar
