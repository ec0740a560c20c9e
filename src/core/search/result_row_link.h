#pragma once
// The record link of a result row, found by the rule of the row's back-end: Oracle rows
// by their "link"/"links"/"href", SAP rows by their metadata URI, Salesforce rows by
// their attributes URL, Dynamics and ServiceNow rows by their key values, QuickBooks rows
// by their Id under the entity's URL.
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "util/json.h"

namespace plexar {

struct GlobalSettings;

// Whether rows of the type open their record through a link (a local row through an
// empty one); rows of any other type open in the maker's ERP by their id.
bool opensRowsByLink(std::optional<EntityType> type);

// Whether a row of the type needs a link to be opened: every linked type but local,
// whose rows open from their own data.
bool rowNeedsLink(std::optional<EntityType> type);

// The link, or an empty text when no rule applies. A Salesforce host loses its
// "/services/data" end only; any other host is kept whole.
std::string recordLinkOfRow(const GlobalSettings& settings, EntityDefinition& definition, const Json& row,
                            const std::optional<AppInstance>& instance);

}  // namespace plexar
