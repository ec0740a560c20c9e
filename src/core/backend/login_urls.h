#pragma once
// The URLs of entities on the hosts of the run's logins; each system says where its
// entities start (BackendSystem::entityUrlOnLogin, probeUrlOnLogin).
#include <optional>
#include <string>
#include <string_view>

#include "definition/entity_definition.h"
#include "session/login_state.h"
#include "session/page_state.h"
#include "util/enums.h"

namespace plexar {

std::optional<std::string> getEntityFullURL(const LoginState& logins, std::optional<std::string_view> module,
                                            std::string_view path, std::optional<EntityType> entityType);
// The base path of the Oracle Cloud login's instance.
std::optional<std::string> getOracleCloudBaseApi(const LoginState& logins);
// "<host of the SAP HANA cloud login>/<module>/<path>".
std::optional<std::string> getEntityFullURLForSAP(const LoginState& logins, std::optional<std::string_view> module,
                                                  std::string_view path);
// "<host>/<module>/resources/<base API>/<path>" on the Oracle Cloud login; none without
// its host, base path or a module.
std::optional<std::string> oracleCloudResourceUrl(const LoginState& logins, std::optional<std::string_view> module,
                                                  std::string_view path);
// "<host of the type's login>/<path>"; none without the host.
std::optional<std::string> urlOnLoginHost(const LoginState& logins, EntityType type, std::string_view path);
// The URL that fetches one record of the entity; an absolute `url` is kept as it is.
std::optional<std::string> findEntityDefinitionURL(const LoginState& logins, const EntityDefinition& entityDefinition,
                                                   std::optional<std::string_view> url,
                                                   std::optional<std::string_view> module = std::nullopt);
// findEntityDefinitionURL with the page's entity path and module.
std::optional<std::string> getFullUrlForEntity(const LoginState& logins, const EntityDefinition& entityDefinition,
                                               const PageState& page);

}  // namespace plexar
