#pragma once
// The REST client of each instance, by instance id: the session keeps them, the back-end's
// RestClients (backend/rest_service.h) makes and finds them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace plexar {

class RestService;

using RestClientCache = std::map<std::optional<std::int64_t>, std::shared_ptr<RestService>>;

}  // namespace plexar
