#include "auth/request_head.h"

#include <algorithm>

#include "util/percent_encoding.h"
#include "util/text_basics.h"
#include "util/uri.h"

namespace plexar {
namespace {

// A character of a method name: a token's (RFC 9110).
bool isMethodCharacter(char c)
{
    return isCapitalLetter(c) || isSmallLetter(c) || (c >= '0' && c <= '9')
           || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// How many bytes of empty lines come before the request line: a client may send one after
// the body of its previous request, and the server skips it.
std::size_t emptyLinesBefore(std::string_view received)
{
    std::size_t start = 0;
    while (true) {
        const std::string_view rest = received.substr(start);
        if (rest.starts_with("\r\n"))
            start += 2;
        else if (rest.starts_with('\n'))
            start += 1;
        else
            return start;
    }
}

// A query value: "+" stands for a blank (form encoding), then the escapes.
std::string decodedQueryPart(std::string part)
{
    std::replace(part.begin(), part.end(), '+', ' ');
    return percentDecode(part);
}

QueryParams queryOf(std::string_view query)
{
    QueryParams params;
    for (const std::string& pair : splitText(query, "&")) {
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        params.emplace(decodedQueryPart(pair.substr(0, equals)),
                       equals == std::string::npos ? std::string() : decodedQueryPart(pair.substr(equals + 1)));
    }
    return params;
}

}  // namespace

std::optional<std::size_t> RequestHeadEnd::find(std::string_view received)
{
    while (_inEmptyLines && _next < received.size()) {
        ++_lookedAt;
        if (received[_next] == '\n')
            ++_next;
        else if (received[_next] != '\r')
            _inEmptyLines = false;
        else if (_next + 1 == received.size())
            return std::nullopt;  // a "\r" that may begin an empty line: the next byte tells
        else if (received[_next + 1] == '\n')
            _next += 2;
        else
            _inEmptyLines = false;
        _lineStart = _next;
    }
    for (; !_end && !_inEmptyLines && _next < received.size(); ++_next) {
        ++_lookedAt;
        if (received[_next] != '\n')
            continue;
        // The earliest blank line that ends here: "\n\n", or "\r\n\r\n".
        const std::size_t before = _next - _lineStart;
        if ((before >= 1 && received[_next - 1] == '\n')
            || (before >= 3 && received.substr(_next - 3, 4) == "\r\n\r\n"))
            _end = _next + 1;
    }
    return _end;
}

std::optional<RequestHead> readRequestHead(std::string_view head)
{
    head.remove_prefix(emptyLinesBefore(head));
    std::string_view line = head.substr(0, head.find('\n'));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // method SP origin-form SP HTTP-version, one blank between each.
    const std::size_t methodEnd = line.find(' ');
    if (methodEnd == std::string_view::npos || methodEnd == 0)
        return std::nullopt;
    const std::string_view method = line.substr(0, methodEnd);
    const std::string_view rest = line.substr(methodEnd + 1);
    const std::size_t targetEnd = rest.find(' ');
    if (targetEnd == std::string_view::npos)
        return std::nullopt;
    const std::string_view target = rest.substr(0, targetEnd);
    const std::string_view version = rest.substr(targetEnd + 1);
    if (!std::all_of(method.begin(), method.end(), isMethodCharacter) || !target.starts_with('/')
        || !isWellFormedPathAndQuery(target) || (version != "HTTP/1.1" && version != "HTTP/1.0"))
        return std::nullopt;
    const std::size_t question = target.find('?');
    RequestHead read{std::string(method), percentDecode(target.substr(0, question)), {}};
    if (question != std::string_view::npos)
        read.query = queryOf(target.substr(question + 1));
    return read;
}

}  // namespace plexar
