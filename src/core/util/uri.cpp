/*
 * Takes an address apart into a Uri and writes it back, with a few independent tests on addresses
 * beside it. parseUri runs readUri, which cuts off the fragment and query from the end, then the
 * scheme and authority from the front, and keeps the rest as the path. Each step also receives the
 * whole text, solely for the error message. A step that finds a mistake throws through fail, and
 * parseUri turns that into an Error, so callers see no UriParseError.
 */
#include "util/uri.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "util/percent_encoding.h"

namespace plexar {
namespace {

// What the steps of the parser throw; parseUri turns it into its failure.
class UriParseError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

bool isSubDelimiter(char c)
{
    return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos;
}

bool isHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool startsEscape(std::string_view text, std::size_t position)
{
    // `position` is that of the "%". Both digits must lie inside the text, so "a%4" holds no
    // escape.
    return position + 2 < text.size() && isHexDigit(text[position + 1]) &&
           isHexDigit(text[position + 2]);
}

bool isControlCharacter(char c)
{
    // As a signed char, a byte beyond ASCII would be negative and pass for a control character.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

[[noreturn]] void fail(std::string_view what, std::string_view text)
{
    // Escaped so that a line break or NUL in the address does not reach the message as it is.
    throw UriParseError(std::string(what) + ": " + withControlCharactersEscaped(text));
}

// The path, query or fragment with the characters a URI cannot hold escaped.
std::string normalizedComponent(std::string_view component, std::string_view text)
{
    std::string normalized;
    normalized.reserve(component.size());
    for (std::size_t i = 0; i < component.size(); ++i) {
        const char c = component[i];
        if (c == '%') {
            if (!startsEscape(component, i))
                fail("invalid percent escape in URI", text);
            // Copies the escape as written and skips its two digits: "a%20b" stays the same, while
            // "a b" becomes "a%20b".
            normalized += component.substr(i, 3);
            i += 2;
        } else if (isUnreservedUriCharacter(c) || isSubDelimiter(c) ||
                   std::string_view(":@/?").find(c) != std::string_view::npos) {
            normalized += c;
        } else {
            appendPercentEscape(normalized, static_cast<unsigned char>(c));
        }
    }
    return normalized;
}

void checkScheme(std::string_view scheme, std::string_view text)
{
    // An address starting with ":" has an empty scheme and fails here, before front() would read
    // from nothing.
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme.front())))
        fail("invalid URI scheme", text);
    for (const char c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            fail("invalid URI scheme", text);
    }
}

void checkHost(std::string_view host, std::string_view text)
{
    // A literal in brackets, such as "[::1]", holds colons that the loop below would refuse, so
    // only its closing bracket is checked.
    if (host.starts_with('[')) {
        if (!host.ends_with(']'))
            fail("invalid URI host", text);
        return;
    }
    for (std::size_t i = 0; i < host.size(); ++i) {
        const char c = host[i];
        if (c == '%' && !startsEscape(host, i))
            fail("invalid percent escape in URI", text);
        if (c != '%' && !isUnreservedUriCharacter(c) && !isSubDelimiter(c))
            fail("invalid URI host", text);
    }
}

std::optional<int> parsePort(std::string_view digits, std::string_view text)
{
    // A colon with nothing after it ("host:") means no port, not a mistake.
    if (digits.empty())
        return std::nullopt;
    int port = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            fail("invalid URI port", text);
        port = port * 10 + (c - '0');
        // Checked after every digit, so `port` never exceeds 655359 and cannot overflow however
        // many digits follow.
        if (port > 65535)
            fail("invalid URI port", text);
    }
    return port;
}

// Splits [user@]host[:port] into the host and port of the URI.
void readAuthority(std::string_view authority, Uri& uri, std::string_view text)
{
    // The last "@" ends the user part, which is kept in `authority` only.
    const std::size_t at = authority.rfind('@');
    std::string_view hostAndPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    // The search for the port's colon starts after a bracketed literal: in "[::1]:8443" the
    // bracket closes at 4 and the colon is at 5. Without a closing bracket no port is looked for,
    // and checkHost refuses the whole.
    const std::size_t literalEnd = hostAndPort.starts_with('[') ? hostAndPort.find(']') : 0;
    const std::size_t colon = literalEnd == std::string_view::npos
                                  ? std::string_view::npos
                                  : hostAndPort.find(':', literalEnd);
    std::string_view host = hostAndPort.substr(0, colon);
    if (colon != std::string_view::npos)
        uri.port = parsePort(hostAndPort.substr(colon + 1), text);
    checkHost(host, text);
    uri.host = std::string(host);
    uri.authority = std::string(authority);
}

Uri readUri(std::string_view text)
{
    // Must come first: normalizedComponent would otherwise escape a control character and let it
    // through.
    if (holdsControlCharacter(text))
        fail("the address holds a control character", text);
    Uri uri;
    std::string_view rest = text;
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        uri.fragment = normalizedComponent(rest.substr(hash + 1), text);
        rest = rest.substr(0, hash);
    }
    if (const std::size_t question = rest.find('?'); question != std::string_view::npos) {
        uri.query = normalizedComponent(rest.substr(question + 1), text);
        rest = rest.substr(0, question);
    }
    // A colon ends a scheme only when no "/" comes before it, so "a/b:c" is all path.
    // "host:8443/a" without "//" reads as scheme "host" and path "8443/a".
    if (const std::size_t colon = rest.find_first_of(":/");
        colon != std::string_view::npos && rest[colon] == ':') {
        checkScheme(rest.substr(0, colon), text);
        uri.scheme = std::string(rest.substr(0, colon));
        rest = rest.substr(colon + 1);
    }
    if (rest.starts_with("//")) {
        // With no further "/", find gives npos and min turns it into the end of the text: "//host"
        // has an empty path.
        const std::size_t pathStart = std::min(rest.find('/', 2), rest.size());
        readAuthority(rest.substr(2, pathStart - 2), uri, text);
        rest = rest.substr(pathStart);
    }
    uri.path = normalizedComponent(rest, text);
    return uri;
}

}  // namespace

Result<Uri> parseUri(std::string_view text)
{
    // Only the parser's own failures become an Error; other exceptions, such as running out of
    // memory, pass on to the caller.
    try {
        return readUri(text);
    } catch (const UriParseError& error) {
        return Error{error.what()};
    }
}

bool isWellFormedPathAndQuery(std::string_view text)
{
    // Accepts the same characters and escapes that normalizedComponent leaves alone, so keep the
    // two in step.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            if (!startsEscape(text, i))
                return false;
            i += 2;
        } else if (!isUnreservedUriCharacter(c) && !isSubDelimiter(c)
                   && std::string_view(":@/?").find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool holdsControlCharacter(std::string_view text)
{
    return std::ranges::any_of(text, isControlCharacter);
}

bool isWholeAddress(const std::optional<std::string>& path)
{
    return path && (path->starts_with("http://") || path->starts_with("https://"));
}

std::string lastPathSegment(std::string_view address)
{
    // The query goes first, since its slashes would count as segments: "a/lines?x=b/c" gives
    // "lines". A path of slashes only gives an empty text.
    std::string_view path = address.substr(0, address.find_first_of("?#"));
    while (path.ends_with('/'))
        path.remove_suffix(1);
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string withControlCharactersEscaped(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // A "%" already in the text stays as it is, so the result cannot be turned back: a line
        // feed and a written "%0A" look alike.
        if (isControlCharacter(c))
            appendPercentEscape(shown, static_cast<unsigned char>(c));
        else
            shown += c;
    }
    return shown;
}

std::string Uri::toString() const
{
    std::string text;
    if (!scheme.empty())
        text += scheme + ":";
    if (authority)
        text += "//" + *authority;
    text += path;
    if (query)
        text += "?" + *query;
    if (fragment)
        text += "#" + *fragment;
    return text;
}

}  // namespace plexar
