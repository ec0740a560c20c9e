#include "util/address_policy.h"

#include <string>

#include "util/text_basics.h"
#include "util/uri.h"

namespace plexar {

bool isLoopbackHost(std::string_view host)
{
    return host == "localhost" || host == "::1" || host == "[::1]" || host.starts_with("127.");
}

Result<> checkHttpsOrLoopback(std::string_view address)
{
    Uri uri;
    try {
        uri = parseUri(address);
    } catch (const UriParseError& e) {
        return Error{std::string("not a valid address: ") + e.what()};
    }
    const std::string scheme = toLowerText(uri.scheme);
    if (scheme == "https" && !uri.host.empty())
        return {};
    if (scheme == "http" && isLoopbackHost(toLowerText(uri.host)))
        return {};
    return Error{"only https addresses are accepted"};
}

}  // namespace plexar
