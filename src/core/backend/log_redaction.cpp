#include "backend/log_redaction.h"

#include <algorithm>
#include <array>
#include <vector>

#include "util/json_text.h"
#include "util/text_basics.h"

namespace plexar {

namespace {

constexpr std::string_view kMask = "****";

Json redacted(const Json& value)
{
    if (value.is_array()) {
        Json copy = Json::array();
        for (const auto& element : value)
            copy.push_back(redacted(element));
        return copy;
    }
    if (!value.is_object())
        return value;
    Json copy = Json::object();
    for (const auto& [key, element] : value.items())
        copy[key] = isCredentialName(key) ? Json(kMask) : redacted(element);
    return copy;
}

// "name=value" with the value masked when the name marks a credential.
std::string redactedParameter(std::string_view parameter)
{
    const auto equals = parameter.find('=');
    if (equals == std::string_view::npos || !isCredentialName(parameter.substr(0, equals)))
        return std::string(parameter);
    return std::string(parameter.substr(0, equals + 1)) + std::string(kMask);
}

// The URL with the user information of its authority ("user:password@") masked.
std::string withoutUserInformation(std::string_view url)
{
    const auto authority = url.find("://");
    if (authority == std::string_view::npos)
        return std::string(url);
    const auto start = authority + 3;
    const auto end = url.find_first_of("/?#", start);
    const auto at = url.substr(start, end == std::string_view::npos ? end : end - start).rfind('@');
    if (at == std::string_view::npos)
        return std::string(url);
    return std::string(url.substr(0, start)) + std::string(kMask) + std::string(url.substr(start + at));
}

}  // namespace

bool isCredentialName(std::string_view name)
{
    static constexpr std::array<std::string_view, 10> kMarks = {
        "auth", "cookie", "csrf", "token", "password", "passwd", "secret", "apikey", "api_key", "signature"};
    const std::string lower = toLowerText(name);
    for (const auto mark : kMarks)
        if (lower.find(mark) != std::string::npos)
            return true;
    return false;
}

std::string redactedHeaders(const HeaderMap& headers)
{
    std::string text = "{";
    for (const auto& [name, value] : headers) {
        if (text.size() > 1)
            text += ", ";
        text += name + ": " + (isCredentialName(name) ? std::string(kMask) : value);
    }
    return text + "}";
}

std::string redactedUrl(std::string_view text)
{
    const std::string url = withoutUserInformation(text);
    const auto question = url.find('?');
    if (question == std::string::npos)
        return url;
    const auto hash = url.find('#', question);
    const auto queryEnd = hash == std::string::npos ? url.size() : hash;
    std::vector<std::string> parameters;
    for (const auto& parameter : splitText(std::string_view(url).substr(question + 1, queryEnd - question - 1), "&"))
        parameters.push_back(redactedParameter(parameter));
    return url.substr(0, question + 1) + joinText(parameters, "&") + url.substr(queryEnd);
}

std::string redactedText(std::string_view text)
{
    // An address runs from its scheme to the first blank or quote after it.
    constexpr std::string_view kEnds = " \t\r\n\"'<>";
    std::string redacted;
    std::size_t from = 0;
    for (auto scheme = text.find("://"); scheme != std::string_view::npos; scheme = text.find("://", from)) {
        const auto start = text.find_last_of(kEnds, scheme);
        const auto begin = start == std::string_view::npos ? 0 : start + 1;
        const auto end = std::min(text.find_first_of(kEnds, scheme), text.size());
        redacted += std::string(text.substr(from, begin - from)) + redactedUrl(text.substr(begin, end - begin));
        from = end;
    }
    return redacted + std::string(text.substr(from));
}

std::string describedAnswer(const HttpResponse& answer)
{
    return "status " + std::to_string(answer.statusCode) + ", " + std::to_string(answer.body.size()) + " bytes";
}

std::string redactedData(const Json& data)
{
    return jsonText(redacted(data));
}

}  // namespace plexar
