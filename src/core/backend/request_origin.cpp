#include "backend/request_origin.h"

#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

int defaultPortOf(const std::string& scheme)
{
    return scheme == "https" ? 443 : 80;
}

}  // namespace

std::optional<RequestOrigin> originOf(const Uri& uri)
{
    const std::string scheme = toLowerText(uri.scheme);
    if ((scheme != "http" && scheme != "https") || uri.host.empty())
        return std::nullopt;
    return RequestOrigin{scheme, toLowerText(uri.host), uri.port.value_or(defaultPortOf(scheme))};
}

std::optional<RequestOrigin> originOfInstance(const AppInstance& instance)
{
    if (!StringExtension::isNotNull(instance.hostName))
        return std::nullopt;
    std::optional<RequestOrigin> origin;
    try {
        origin = originOf(parseUri(*instance.hostName));
    } catch (const UriParseError&) {
        return std::nullopt;
    }
    if (origin && instance.hostPort)
        origin->port = static_cast<int>(*instance.hostPort);
    return origin;
}

std::string onInstanceOrigin(const std::string& link, const AppInstance& instance)
{
    Uri uri;
    try {
        uri = parseUri(link);
    } catch (const UriParseError&) {
        return link;
    }
    const auto target = originOf(uri);
    const auto own = originOfInstance(instance);
    if (!target || !own || target == own)
        return link;
    const bool defaultPort = own->port == defaultPortOf(own->scheme);
    uri.scheme = own->scheme;
    uri.host = own->host;
    uri.port = defaultPort ? std::nullopt : std::optional<int>(own->port);
    uri.authority = own->host + (defaultPort ? "" : ":" + std::to_string(own->port));
    return uri.toString();
}

}  // namespace plexar
