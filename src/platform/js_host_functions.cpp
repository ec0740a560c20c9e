/*
 * Carries out what a script asks of the host. fetch parses the JSON request, shortens its timeout
 * to what is left before the deadline, sends it on the calling thread and returns the answer as
 * JSON. A failure at one of these steps comes back as an object with "error". setDeadline has to
 * be called before a hook runs for the limit to apply to it.
 */
#include "platform/js_host_functions.h"

#include "core/util/bounded_json.h"
#include "core/util/json.h"
#include "core/util/json_text.h"
#include "core/util/log.h"

namespace plexar {

namespace {

// A reply body need not be UTF-8; jsonText replaces its invalid bytes.
QString replyText(const Json& value)
{
    return QString::fromStdString(jsonText(value));
}

QString fetchError(const std::string& text)
{
    return replyText(Json{{"error", text}});
}

Result<HttpRequest> requestFrom(const QString& requestJson)
{
    const auto read = parseBoundedJson(requestJson.toStdString());
    if (!read)
        return Error{"fetch's request cannot be read: " + read.error()};
    const Json& fields = *read;
    // The object check comes first because value() throws on other JSON types.
    if (!fields.is_object() || !fields.value("url", Json()).is_string())
        return Error{"fetch needs a URL"};
    HttpRequest request;
    request.url = fields["url"].get<std::string>();
    // A missing or non-text method leaves the default of HttpRequest in place.
    if (const Json method = fields.value("method", Json()); method.is_string())
        request.method = method.get<std::string>();
    const Json headers = fields.value("headers", Json::object());
    // Header values that are not texts are sent as their JSON form, the number 5 as "5".
    for (const auto& [name, value] : headers.items())
        request.headers.emplace_back(name, value.is_string() ? value.get<std::string>() : jsonText(value));
    if (const Json body = fields.value("body", Json()); body.is_string())
        request.body = body.get<std::string>();
    return request;
}

}  // namespace

QString JsHostFunctions::fetch(const QString& requestJson)
{
    auto request = requestFrom(requestJson);
    if (!request)
        return fetchError(request.error());
    // A request cannot be interrupted midway, so it may take only what the hook has left.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - std::chrono::steady_clock::now());
    // Rounding up means a remainder of 0.4 ms still counts as 1 ms, so only a deadline truly
    // reached stops here.
    if (left.count() <= 0)
        return fetchError("Script timed out");
    // The deadline can only shorten the request's own timeout.
    request->timeout = std::min(request->timeout, left);

    const auto response = _transport.send(*request);
    if (!response)
        return fetchError(response.error());
    // Pairs in a list keep the order and repeated names, such as several Set-Cookie headers, which
    // an object would merge.
    Json headers = Json::array();
    for (const auto& [name, value] : response->headers)
        headers.push_back(Json::array({name, value}));
    return replyText(Json{{"status", response->statusCode}, {"headers", headers}, {"body", response->body}});
}

void JsHostFunctions::sendMessage(const QString& channel, const QString& text)
{
    if (channel == QLatin1String(kLogChannel))
        _log->write(text.toStdString());
}

}  // namespace plexar
