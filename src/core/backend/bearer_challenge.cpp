#include "backend/bearer_challenge.h"

#include <string>
#include <string_view>
#include <vector>

#include "util/text_basics.h"

namespace plexar {
namespace {

// The comma-separated items of a header value; commas inside quoted strings stay.
std::vector<std::string_view> items(std::string_view value)
{
    std::vector<std::string_view> found;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= value.size(); ++i) {
        if (i == value.size() || (value[i] == ',' && !quoted)) {
            found.push_back(trimText(value.substr(start, i - start)));
            start = i + 1;
        } else if (value[i] == '"' && (i == 0 || value[i - 1] != '\\')) {
            quoted = !quoted;
        }
    }
    return found;
}

// A parameter's value: a token, or a quoted string with its escapes undone.
std::string unquoted(std::string_view value)
{
    value = trimText(value);
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return std::string(value);
    std::string text;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == '\\' && i + 2 < value.size())
            ++i;
        text += value[i];
    }
    return text;
}

// Whether one header value holds a Bearer challenge with error="invalid_token".
bool saysInvalidToken(std::string_view header)
{
    bool inBearer = false;
    for (std::string_view item : items(header)) {
        // An item that starts with a word and no "=" before the first blank opens a new
        // challenge: "Bearer", "Bearer realm=\"x\"", "Basic realm=\"y\"".
        const std::size_t blank = item.find(' ');
        const std::string_view first = item.substr(0, blank);
        if (!first.empty() && first.find('=') == std::string_view::npos) {
            inBearer = equalsIgnoringCase(first, "bearer");
            item = blank == std::string_view::npos ? std::string_view() : trimText(item.substr(blank + 1));
        }
        const std::size_t equals = item.find('=');
        if (!inBearer || equals == std::string_view::npos)
            continue;
        if (equalsIgnoringCase(trimText(item.substr(0, equals)), "error")
            && unquoted(item.substr(equals + 1)) == "invalid_token")
            return true;
    }
    return false;
}

}  // namespace

bool refusesTokenAsInvalid(const HttpResponse& response)
{
    if (response.statusCode != 401)
        return false;
    for (const std::string& header : response.headerValues("www-authenticate"))
        if (saysInvalidToken(header))
            return true;
    return false;
}

}  // namespace plexar
