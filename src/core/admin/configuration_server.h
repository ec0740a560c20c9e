#pragma once
// The exchanges with the configuration server: the export posts the menu paths to
// "<base>/rest/qvm-menu-header"; the import fetches a records file from
// "<base>/rest/qvm-menu-header/<number>", from a path on the server or from an absolute
// address. Only https addresses are used (plain http only to this machine), over the
// verified transport, and only a 2xx answer counts.
#include <optional>
#include <string>
#include <string_view>

#include "services/http_transport.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

namespace ConfigurationServer {

inline constexpr std::string_view kMenuHeaderPath = "/rest/qvm-menu-header";

// Posts {"items": menuPaths} as JSON; gives the address posted to, without credentials.
// Addresses in errors are without credentials too.
Result<std::string> postMenuPaths(HttpTransport& transport, const std::optional<std::string>& baseUrl,
                                  const Json& menuPaths);

struct ImportRequest {
    std::string address;
    bool jsonContentType = true;  // false for an absolute address
};

// Where a server source points: a number names a file below the menu-header path, a
// text starting with "http" is an absolute address, anything else a path on the server.
Result<ImportRequest> importRequest(std::string_view source, const std::optional<std::string>& baseUrl);

// The body of a 2xx answer to a GET of the request.
Result<std::string> fetch(HttpTransport& transport, const ImportRequest& request);

}  // namespace ConfigurationServer
}  // namespace plexar
