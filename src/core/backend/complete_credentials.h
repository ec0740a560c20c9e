#pragma once
// Basic credentials leave only whole: a request whose Basic entry names a user without a
// password ("user:") would only be refused by the service, so it is not sent; the user is
// told to type the password instead. That happens where no credential store keeps the
// instance's password and the login did not give one.
#include <optional>
#include <string>

#include "services/http_transport.h"
#include "definition/app_instance.h"

namespace plexar {

// Why the request must not go out with its credentials; none when they are whole.
std::optional<std::string> incompleteCredentials(const HttpHeaders& headers, const AppInstance& instance);

}  // namespace plexar
