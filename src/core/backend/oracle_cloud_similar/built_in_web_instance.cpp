/*
 * Builds the instance of the built-in web back-end from the base URL and port in the settings,
 * with JWT login and a fixed id and name.
 */
#include "backend/oracle_cloud_similar/built_in_web_instance.h"

#include "util/common_utils.h"

namespace plexar {

AppInstance defaultWebInstance(const GlobalSettings& settings)
{
    const auto& base = settings.webBaseUrl();
    std::optional<std::int64_t> port;
    // A port setting that yields no integer leaves the port empty.
    if (const auto number = CommonUtils::getInt(Json(settings.webHostPort())))
        port = number;
    // The paths are appended to the base as it stands; without a base, host and login URL both
    // stay empty.
    return AppInstance({.id = 999,
                        .type = EntityType::oracleCloudSimilar,
                        .instanceName = "QORVANE_PROD",
                        .instanceCode = "QORVANE_PROD",
                        .hostName = base ? std::optional(*base + "/api") : std::nullopt,
                        .hostPort = port,
                        .authorizationType = AuthorizationType::JWT,
                        .loginUrl = base ? std::optional(*base + "/authenticate") : std::nullopt});
}

}  // namespace plexar
