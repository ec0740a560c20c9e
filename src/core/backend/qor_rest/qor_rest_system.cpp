/*
 * Supplies the default profile of a REST system and builds the address of one of its records. The
 * address starts at the base URL held in the settings, so it rests on configuration and not on
 * anything a reply contained.
 */
#include "backend/qor_rest/qor_rest_system.h"

#include "backend/backend_profile.h"
#include "session/global_settings.h"
#include "util/percent_encoding.h"
#include "util/string_extension.h"
#include "util/url_join.h"

namespace plexar {

BackendProfile qorRestProfile()
{
    return {.search = {.filterKey = "q", .shortestFilter = 2, .collectsCriteria = false},
            .paging = profile_parts::kPlainPaging,
            .probe = profile_parts::kCloudProbe};
}

QorRestSystem::QorRestSystem(const BackendProfile& profile) : FlaggedAnswerSystem(profile) {}

Result<std::string> QorRestSystem::recordAddressById(const GlobalSettings& settings, std::string_view entityPath,
                                                     std::string_view id) const
{
    const auto& base = settings.erpBaseUrl();
    // Checked before *base is read: without a base there is no host to join the path to, so the
    // caller gets an error naming the preference.
    if (!StringExtension::isNotNull(base))
        return Error{"The ERP base URL is not configured: set the preference ErpBaseUrl"};
    return joinUrl({*base, "rest", entityPath, "form", percentEncode(id)});
}

}  // namespace plexar
