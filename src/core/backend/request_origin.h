#pragma once
// Where a request goes, as far as credentials care: scheme, host and port. Credentials of
// an instance travel only to its own origin.
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "util/uri.h"

namespace plexar {

struct RequestOrigin {
    std::string scheme;  // "http" or "https"
    std::string host;    // lower case
    int port = 0;        // the scheme's default when the URL names none

    bool operator==(const RequestOrigin&) const = default;
};

// None for a URL that is not absolute http or https.
std::optional<RequestOrigin> originOf(const Uri& uri);
// The origin of the instance's hostName, its hostPort winning over a port in the name;
// none when the host name is missing or no absolute http(s) URL.
std::optional<RequestOrigin> originOfInstance(const AppInstance& instance);

// The link at the same path, query and fragment on the instance's own scheme, host and
// port, for links a back-end writes with another name for itself (localhost for
// 127.0.0.1, an internal host name behind a proxy): unchanged when it already names the
// instance's origin; none when the link or the instance's host is no absolute http(s) URL.
std::optional<std::string> onInstanceOrigin(const std::string& link, const AppInstance& instance);

}  // namespace plexar
