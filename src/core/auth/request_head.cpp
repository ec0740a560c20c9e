#include "auth/request_head.h"

#include <algorithm>

#include "util/percent_encoding.h"
#include "util/text_basics.h"
#include "util/uri.h"

namespace plexar {
namespace {

bool isMethodCharacter(char c)
{
    return isCapitalLetter(c) || isSmallLetter(c) || c == '-' || c == '_';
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

std::optional<std::size_t> requestHeadEnd(std::string_view received)
{
    const std::size_t crlf = received.find("\r\n\r\n");
    const std::size_t lf = received.find("\n\n");
    if (crlf == std::string_view::npos && lf == std::string_view::npos)
        return std::nullopt;
    if (lf == std::string_view::npos || (crlf != std::string_view::npos && crlf < lf))
        return crlf + 4;
    return lf + 2;
}

std::optional<RequestHead> readRequestHead(std::string_view head)
{
    std::string_view line = head.substr(0, head.find('\n'));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    const std::size_t methodEnd = line.find(' ');
    const std::size_t targetEnd = line.rfind(' ');
    if (methodEnd == std::string_view::npos || methodEnd == 0 || targetEnd == methodEnd)
        return std::nullopt;
    const std::string_view method = line.substr(0, methodEnd);
    const std::string_view target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    if (!std::all_of(method.begin(), method.end(), isMethodCharacter) || !target.starts_with('/')
        || target.find(' ') != std::string_view::npos || holdsControlCharacter(target)
        || !line.substr(targetEnd + 1).starts_with("HTTP/1."))
        return std::nullopt;
    const std::size_t question = target.find('?');
    RequestHead read{std::string(method), percentDecode(target.substr(0, question)), {}};
    if (question != std::string_view::npos)
        read.query = queryOf(target.substr(question + 1));
    return read;
}

}  // namespace plexar
