/*
 * Works out which scheme, host and port an address leads to, and refuses an address that two
 * parsers understand differently. ClientUrl::read does the checking: it parses with libcurl and
 * with parseUri, reduces both results to a lower-case origin with an explicit port, and compares
 * them. checkedOriginOf keeps just the origin or the reason for refusal, and the originOf
 * functions turn a refusal into an empty result. Error messages show the address through
 * shownAddress, so credentials are masked in them.
 */
#include "backend/request_origin.h"

#include <curl/curl.h>

#include "backend/log_redaction.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

int defaultPortOf(const std::string& scheme)
{
    return scheme == "https" ? 443 : 80;
}

// The address as a message shows it: control characters escaped, credentials masked.
std::string shownAddress(std::string_view address)
{
    return redactedUrl(withControlCharactersEscaped(address));
}

// One part of a parsed URL, as libcurl gives it; empty when it has none.
std::string partOf(CURLU* url, CURLUPart part, unsigned int flags = 0)
{
    char* text = nullptr;
    // With CURLUE_OK the text is a copy that libcurl allocated for the caller, hence the curl_free
    // once it is in a std::string.
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK || !text)
        return {};
    std::string value(text);
    curl_free(text);
    return value;
}

std::optional<RequestOrigin> originOfParsed(const std::string& scheme, const std::string& host,
                                            std::optional<int> port)
{
    const std::string lowerScheme = toLowerText(scheme);
    // The scheme is compared in lower case, so "HTTPS" is accepted; other schemes and an empty
    // host give no origin.
    if ((lowerScheme != "http" && lowerScheme != "https") || host.empty())
        return std::nullopt;
    return RequestOrigin{lowerScheme, toLowerText(host), port.value_or(defaultPortOf(lowerScheme))};
}

std::string originText(const std::optional<RequestOrigin>& origin)
{
    return origin ? origin->scheme + "://" + origin->host + ":" + std::to_string(origin->port) : "no host";
}

}  // namespace

void ClientUrl::HandleDeleter::operator()(Curl_URL* handle) const noexcept
{
    curl_url_cleanup(handle);
}

ClientUrl::ClientUrl(std::unique_ptr<Curl_URL, HandleDeleter> handle, RequestOrigin origin)
    : _handle(std::move(handle)), _origin(std::move(origin))
{
}

Result<ClientUrl> ClientUrl::read(std::string_view address)
{
    const auto refused = [&](const std::string& why) {
        return Error{"The address " + shownAddress(address) + " is refused: " + why};
    };
    // libcurl reads a C string: a NUL would end the address it sees.
    if (holdsControlCharacter(address))
        return refused("it holds a control character");

    std::unique_ptr<Curl_URL, HandleDeleter> handle(curl_url());
    if (!handle)
        return Error{"The HTTP client could not be created"};
    // With flags 0 libcurl does not guess a missing scheme, so an address without one is refused
    // here.
    if (const CURLUcode code = curl_url_set(handle.get(), CURLUPART_URL, std::string(address).c_str(), 0);
        code != CURLUE_OK)
        return refused(std::string("it cannot be read (") + curl_url_strerror(code) + ")");
    // CURLU_DEFAULT_PORT makes libcurl report the scheme's port when the address names none, such
    // as 443 for https.
    const std::string port = partOf(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    const auto client = originOfParsed(partOf(handle.get(), CURLUPART_SCHEME), partOf(handle.get(), CURLUPART_HOST),
                                       port.empty() ? std::nullopt : std::optional<int>(std::stoi(port)));
    if (!client)
        return refused("it is not an http or https address");

    const auto uri = parseUri(address);
    if (!uri) {
        // Only the part of the parser's error before the first ": " is shown; without that
        // separator, find gives npos and the whole text is kept.
        const std::string_view what = uri.error();
        return refused("it cannot be read (" + std::string(what.substr(0, what.find(": "))) + ")");
    }
    const std::optional<RequestOrigin> own = originOfParsed(uri->scheme, uri->host, uri->port);
    // Parsers can disagree about where the host ends. Without this comparison the origin that was
    // checked could differ from the one libcurl connects to.
    if (own != client)
        return refused("it can be read as going to " + originText(own) + " or to " + originText(client));
    // The handle that was compared is the one kept, so the address need not be parsed a second
    // time.
    return ClientUrl(std::move(handle), *client);
}

std::string shownOrigin(const RequestOrigin& origin)
{
    // https on 443 is shown without a port, https on 8443 with ":8443".
    const bool defaultPort = origin.port == defaultPortOf(origin.scheme);
    return origin.scheme + "://" + origin.host + (defaultPort ? "" : ":" + std::to_string(origin.port));
}

Result<RequestOrigin> checkedOriginOf(std::string_view address)
{
    auto url = ClientUrl::read(address);
    if (!url)
        return Error{url.error()};
    return url->origin();
}

std::optional<RequestOrigin> originOf(std::string_view address)
{
    auto origin = checkedOriginOf(address);
    return origin ? std::optional<RequestOrigin>(std::move(*origin)) : std::nullopt;
}

// A relative URI has no origin of its own; a complete one is written out as text and passes the
// same two-parser check.
std::optional<RequestOrigin> originOf(const Uri& uri)
{
    if (uri.scheme.empty() || !uri.authority)
        return std::nullopt;
    return originOf(uri.toString());
}

std::optional<RequestOrigin> originOfInstance(const AppInstance& instance)
{
    if (!StringExtension::isNotNull(instance.hostName))
        return std::nullopt;
    auto origin = originOf(*instance.hostName);
    // The instance's separate port wins over one written in the host name: a host ending in :8443
    // with hostPort 444 gives 444.
    if (origin && instance.hostPort)
        origin->port = static_cast<int>(*instance.hostPort);
    return origin;
}

}  // namespace plexar
