#pragma once
// The record link of a result row, as the row's back-end system names it
// (BackendSystem::recordLinkOfRow).
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "util/json.h"

namespace plexar {

class GlobalSettings;

// Whether rows of the type open their record through a link (a local row through an
// empty one); rows of any other type open in the maker's ERP by their id.
bool opensRowsByLink(std::optional<EntityType> type);

// Whether a row of the type needs a link to be opened: every linked type but local,
// whose rows open from their own data.
bool rowNeedsLink(std::optional<EntityType> type);

// The link, or an empty text when the row names none.
std::string recordLinkOfRow(const GlobalSettings& settings, EntityDefinition& definition, const Json& row,
                            const std::optional<AppInstance>& instance);

}  // namespace plexar
