/*
 * Looks the name up in a fixed table by exact, case-sensitive comparison, so "CREATEDBY" or an
 * empty name gives false.
 */
#include "util/audit_fields.h"

#include <algorithm>
#include <array>

namespace plexar {

bool isAuditField(std::string_view name)
{
    static constexpr std::array<std::string_view, 10> kAuditFields{
        "CreationDate", "CreatedBy", "LastUpdateDate", "LastUpdatedBy", "LastChangeDateTime",
        "creationDate", "createdBy", "lastUpdateDate", "lastUpdatedBy", "lastChangeDateTime"};
    return std::ranges::find(kAuditFields, name) != kAuditFields.end();
}

}  // namespace plexar
