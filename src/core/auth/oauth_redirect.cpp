#include "auth/oauth_redirect.h"

#include <vector>

#include "backend/backend_system.h"
#include "util/common_utils.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/uri.h"

namespace plexar {
namespace {

std::string redirectHostOf(const AppInstance& instance)
{
    return std::string(backendSystemOf(instance.type).profile().session.redirectHost);
}

// The path of an absolute address, without query; "/" when it names none.
std::string pathOf(const std::string& address)
{
    const auto scheme = address.find("://");
    const auto start = address.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (start == std::string::npos)
        return "/";
    return address.substr(start, address.find_first_of("?#", start) - start);
}

// The host an address names, in lower case; empty for an address that cannot be read.
std::string hostOf(const std::string& address)
{
    const auto uri = parseUri(address);
    return uri ? toLowerText(uri->host) : std::string();
}

}  // namespace

OAuthRedirect OAuthRedirect::forInstance(const AppInstance& instance, const std::string& nonce, int localPort)
{
    OAuthRedirect redirect;
    const std::string host = redirectHostOf(instance);
    const bool local = instance.authorizationType == AuthorizationType::OAuth2Local;
    // The listener's own address, at the port chosen so far.
    const auto listenerAddress = [&] { return "http://" + host + ":" + std::to_string(redirect.port) + "/auth"; };

    if (local) {
        // The local server sends the browser on to the address in the state.
        redirect.port = localPort;
        redirect.redirectUri = instance.redirectUrl.value_or("");
        redirect.redirectUrlText = listenerAddress();
    } else if (StringExtension::isNotNull(instance.desktopRedirectUrl)) {
        const std::string& url = *instance.desktopRedirectUrl;
        redirect.redirectUrlText = url;
        const auto segments = splitText(url, ":");
        if (segments.size() > 1) {
            const std::string portText = segments.back().substr(0, segments.back().find('/'));
            const auto port = CommonUtils::getInt(Json(portText));  // none for a text that is not a number
            if (port && *port > 0 && *port <= 65535)
                redirect.port = static_cast<int>(*port);
        }
        redirect.path = pathOf(url);
        redirect.redirectUri = url;
    } else {
        redirect.redirectUrlText = listenerAddress();
        redirect.redirectUri = redirect.redirectUrlText;
    }
    redirect.tls = redirect.redirectUrlText.rfind("https", 0) == 0;
    if (hostOf(redirect.redirectUrlText) == "localhost")
        redirect.listenOn = LoopbackAddresses::Ipv4AndIpv6;

    redirect.state = "redirect_url=" + listenerAddress() + "&nonce=" + nonce;
    return redirect;
}

}  // namespace plexar
