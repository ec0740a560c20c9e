#pragma once
// The client of ServiceNow instances. Only OAuth2 instances go through their OAuth2 client; every
// plain request, GET included, carries the instance's Basic credentials.
#include "backend/basic_auth_rest.h"

namespace plexar {

class ServiceNowRest final : public BasicAuthRest {
public:
    ServiceNowRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport);
};

}  // namespace plexar
