#pragma once
// What a service's "WWW-Authenticate" challenges (RFC 7235 section 4.1) say of a bearer
// token (RFC 6750 section 3): a 401 whose Bearer challenge carries error="invalid_token"
// refuses the token itself (expired, revoked or otherwise not accepted), which a fresh
// token may mend.
#include "services/http_transport.h"

namespace plexar {

bool refusesTokenAsInvalid(const HttpResponse& response);

}  // namespace plexar
