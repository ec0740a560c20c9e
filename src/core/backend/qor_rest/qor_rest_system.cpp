#include "backend/qor_rest/qor_rest_system.h"

#include "backend/backend_profile.h"

namespace plexar {

BackendProfile qorRestProfile()
{
    return {.search = {.filterKey = "q", .shortestFilter = 2, .collectsCriteria = false},
            .paging = profile_parts::kPlainPaging,
            .probe = profile_parts::kCloudProbe};
}

QorRestSystem::QorRestSystem(const BackendProfile& profile) : FlaggedAnswerSystem(profile) {}

}  // namespace plexar
