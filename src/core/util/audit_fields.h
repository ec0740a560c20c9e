#pragma once
// The audit fields a back-end keeps on its records (who made or changed one, and when):
// shown read-only, never typed, and never carried into a new record as a value of its own.
#include <string_view>

namespace plexar {

// Whether the name is one of the audit fields: CreationDate, CreatedBy, LastUpdateDate,
// LastUpdatedBy, LastChangeDateTime, each also with a lower-case first letter.
bool isAuditField(std::string_view name);

}  // namespace plexar
