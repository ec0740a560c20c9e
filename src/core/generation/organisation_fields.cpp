/*
 * Tells whether a column name is exactly one of a fixed set of names; letter case counts, so orgId
 * qualifies while OrgId and orgIdOld do not.
 */
#include "generation/organisation_fields.h"

#include <algorithm>
#include <array>

namespace plexar {

bool isOrganisationField(std::string_view fieldName)
{
    static constexpr std::array<std::string_view, 10> kNames{"orgCode",      "orgId",      "invOrgCode", "vvInvOrgCode",
                                                             "invOrgId",     "vvInvId",    "buOrgCode",  "vvBuOrgCode",
                                                             "buOrgId",      "vvBuOrgId"};
    return std::find(kNames.begin(), kNames.end(), fieldName) != kNames.end();
}

}  // namespace plexar
