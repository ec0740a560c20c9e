/*
 * Judges an address by its parsed scheme and host alone: https passes with a non-empty host, http
 * only with a loopback host, and nothing else passes.
 */
#include "util/address_policy.h"

#include <algorithm>
#include <string>
#include <vector>

#include "util/text_basics.h"
#include "util/uri.h"

namespace plexar {

namespace {

// A dotted-decimal IPv4 literal ("127.0.0.1"): four numbers of 0 to 255, without leading
// zeros (another reader could take those for octal).
bool isIpv4Literal(const std::vector<std::string>& parts)
{
    return parts.size() == 4 && std::ranges::all_of(parts, [](const std::string& part) {
               // The order matters: std::stoi throws on text without digits and on overflow, so
               // the digit test and the limit of three characters come before it.
               return !part.empty() && part.size() <= 3 && (part.size() == 1 || part.front() != '0') &&
                      std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; }) &&
                      std::stoi(part) <= 255;
           });
}

}  // namespace

bool isLoopbackHost(std::string_view host)
{
    if (host == "localhost" || host == "::1" || host == "[::1]")
        return true;
    const std::vector<std::string> parts = splitText(host, ".");
    // The literal test comes first, so "127.example.com" is refused although its first part
    // matches.
    return isIpv4Literal(parts) && parts.front() == "127";
}

Result<> checkHttpsOrLoopback(std::string_view address)
{
    const auto uri = parseUri(address);
    if (!uri)
        return Error{"not a valid address: " + uri.error()};
    const std::string scheme = toLowerText(uri->scheme);
    if (scheme == "https" && !uri->host.empty())
        return {};
    if (scheme == "http" && isLoopbackHost(toLowerText(uri->host)))
        return {};
    return Error{"only https addresses are accepted"};
}

}  // namespace plexar
