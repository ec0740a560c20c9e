#include "backend/request_origin.h"

#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {

std::optional<RequestOrigin> originOf(const Uri& uri)
{
    const std::string scheme = toLowerText(uri.scheme);
    if ((scheme != "http" && scheme != "https") || uri.host.empty())
        return std::nullopt;
    return RequestOrigin{scheme, toLowerText(uri.host), uri.port.value_or(scheme == "https" ? 443 : 80)};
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

}  // namespace plexar
