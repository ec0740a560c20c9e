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

// A link the back-end wrote into a record, addressed to the instance: when it names
// another scheme, host or port than the instance's (the same server under another name),
// the same path and query on the instance's own origin; otherwise the link unchanged.
// A link that cannot be parsed, or is no absolute http(s) URL, stays as it is.
std::string onInstanceOrigin(const std::string& link, const AppInstance& instance);

}  // namespace plexar
