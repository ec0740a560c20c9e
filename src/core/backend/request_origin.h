#pragma once
// Where a request goes, as far as credentials care: scheme, host and port. Credentials of
// an instance travel only to its own origin.
//
// The origin of an address is the one the transport connects to: libcurl's own URL parser
// reads it, and the program's parser (parseUri) must read the same scheme, host and port.
// An address the two could read apart, or one holding a control character (a NUL ends the
// text libcurl sees), has no origin: no request goes to it, with or without credentials.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "definition/app_instance.h"
#include "util/result.h"
#include "util/uri.h"

struct Curl_URL;

namespace plexar {

struct RequestOrigin {
    std::string scheme;  // "http" or "https"
    std::string host;    // lower case
    int port = 0;        // the scheme's default when the URL names none

    bool operator==(const RequestOrigin&) const = default;
};

// An absolute http or https address as the transport reads it: the origin the credential
// checks judge and the parsed URL the transport connects by are one and the same parse.
class ClientUrl {
public:
    // Fails, saying why, for an address holding a control character, one libcurl or
    // parseUri cannot read, one that is not http or https, and one they read with another
    // scheme, host or port.
    static Result<ClientUrl> read(std::string_view address);

    const RequestOrigin& origin() const { return _origin; }
    // libcurl's parsed URL (a CURLU), for CURLOPT_CURLU; owned by this object.
    Curl_URL* handle() const { return _handle.get(); }

private:
    struct HandleDeleter {
        void operator()(Curl_URL* handle) const noexcept;
    };
    ClientUrl(std::unique_ptr<Curl_URL, HandleDeleter> handle, RequestOrigin origin);

    std::unique_ptr<Curl_URL, HandleDeleter> _handle;
    RequestOrigin _origin;
};

// The origin as a message names it: "https://erp.example.com", the port only when it is
// not the scheme's default.
std::string shownOrigin(const RequestOrigin& origin);

// The origin of an address (see ClientUrl::read), or why it has none.
Result<RequestOrigin> checkedOriginOf(std::string_view address);
// None for an address that is not absolute http or https, or that has no origin (see above).
std::optional<RequestOrigin> originOf(std::string_view address);
std::optional<RequestOrigin> originOf(const Uri& uri);
// The origin of the instance's hostName, its hostPort winning over a port in the name;
// none when the host name is missing or has no origin.
std::optional<RequestOrigin> originOfInstance(const AppInstance& instance);

}  // namespace plexar
