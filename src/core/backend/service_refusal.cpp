/*
 * Turns the body of a refused reply into words that can be shown. refusalMessage puts the status
 * before the text of serviceWords, which uses what knownWords finds and otherwise the body itself;
 * both go through shownServerWords. knownWords separates web pages from JSON and then goes by the
 * reply's shape: a list has one reader, while an object is tried against several error layouts in
 * a fixed order, the first match winning.
 */
#include "backend/service_refusal.h"

#include <optional>
#include <utility>
#include <vector>

#include "backend/web_page_words.h"
#include "util/bounded_json.h"
#include "util/server_words.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// The member's text; none when it is missing, not text or blank.
std::optional<std::string> textOf(const Json& map, const char* key)
{
    // Callers pass members and list entries without checking their type, so anything but an object
    // counts as having no text.
    if (!map.is_object())
        return std::nullopt;
    const auto found = map.find(key);
    if (found == map.end() || !found->is_string())
        return std::nullopt;
    const std::string_view text = trimText(found->get_ref<const std::string&>());
    if (text.empty())
        return std::nullopt;
    // The trimmed view points into the map's own string, so a copy is returned.
    return std::string(text);
}

// "message: detail", the detail alone when it already starts with the message.
std::string withDetail(std::optional<std::string> message, const std::optional<std::string>& detail)
{
    // Equal texts are shown once, and with neither text the result is "".
    if (!detail || *detail == message)
        return message.value_or("");
    if (!message || detail->starts_with(*message))
        return *detail;
    // "Bad" with "Id missing" gives "Bad: Id missing", while "Bad" with "Bad id" has already
    // returned "Bad id".
    return *message + ": " + *detail;
}

std::optional<std::string> joined(const std::vector<std::string>& parts)
{
    // None instead of "" lets the caller go on to another layout.
    if (parts.empty())
        return std::nullopt;
    return joinText(parts, "; ");
}

// OData and ServiceNow: {"error": {"message": ..., "detail": ...}}; OData version 2 keeps
// the text under "message"."value". OAuth: {"error": code, "error_description": text}.
std::optional<std::string> errorMemberWords(const Json& reply)
{
    const auto error = reply.find("error");
    if (error == reply.end())
        return std::nullopt;
    if (error->is_string())
        return withDetail(textOf(reply, "error"), textOf(reply, "error_description"));
    if (!error->is_object())
        return std::nullopt;
    std::optional<std::string> message = textOf(*error, "message");
    // textOf finds no text when "message" is itself an object, and only then is its "value" read.
    if (!message && error->contains("message"))
        message = textOf((*error)["message"], "value");
    const std::string words = withDetail(message, textOf(*error, "detail"));
    if (!words.empty())
        return words;
    // The code is the last resort, used when there is neither message nor detail.
    return textOf(*error, "code");
}

// QuickBooks: {"Fault": {"Error": [{"Message": ..., "Detail": ...}, ...]}}.
std::optional<std::string> faultWords(const Json& reply)
{
    const auto fault = reply.find("Fault");
    if (fault == reply.end() || !fault->is_object() || !fault->contains("Error") || !(*fault)["Error"].is_array())
        return std::nullopt;
    std::vector<std::string> parts;
    // Entries without words are left out, so they leave no stray "; " in the joined text.
    for (const Json& error : (*fault)["Error"])
        if (std::string words = withDetail(textOf(error, "Message"), textOf(error, "Detail")); !words.empty())
            parts.push_back(std::move(words));
    return joined(parts);
}

// Oracle and other problem details: {"title": ..., "detail": ...}, the details of each
// error under "o:errorDetails".
std::optional<std::string> problemWords(const Json& reply)
{
    std::vector<std::string> parts;
    if (const auto details = reply.find("o:errorDetails"); details != reply.end() && details->is_array())
        for (const Json& detail : *details)
            if (auto text = textOf(detail, "detail"))
                parts.push_back(std::move(*text));
    // The single errors say more than the title, which is read only when none of them has a
    // detail.
    if (!parts.empty())
        return joined(parts);
    const std::string words = withDetail(textOf(reply, "title"), textOf(reply, "detail"));
    if (!words.empty())
        return words;
    return textOf(reply, "message");
}

// Salesforce: [{"message": ..., "errorCode": ...}, ...].
std::optional<std::string> errorListWords(const Json& reply)
{
    std::vector<std::string> parts;
    for (const Json& error : reply) {
        const auto message = textOf(error, "message");
        // An entry without a message is skipped even when it has a code.
        if (!message)
            continue;
        const auto code = textOf(error, "errorCode");
        // The message "Bad id" with the code "E1" becomes "Bad id (E1)".
        parts.push_back(code ? *message + " (" + *code + ")" : *message);
    }
    return joined(parts);
}

std::optional<std::string> knownWords(std::string_view body)
{
    // Web pages are sorted out first, since they would not parse as JSON and their markup would
    // end up in the message.
    if (isWebPage(body))
        return webPageWords(body);
    const auto read = parseBoundedJson(body);
    if (!read)
        return std::nullopt;
    const Json& reply = *read;
    if (reply.is_array())
        return errorListWords(reply);
    if (!reply.is_object())
        return std::nullopt;
    // The order decides when a reply fits several layouts: "error" comes before "Fault", and the
    // general problem members come last.
    if (auto words = errorMemberWords(reply))
        return words;
    if (auto words = faultWords(reply))
        return words;
    return problemWords(reply);
}

}  // namespace

std::string serviceWords(std::string_view body)
{
    if (auto words = knownWords(body))
        return shownServerWords(*words);
    // A body in no known layout, such as plain text, is shown itself.
    return shownServerWords(body);
}

std::string refusalMessage(int statusCode, std::string_view body)
{
    const std::string words = serviceWords(body);
    const std::string status = "HTTP " + std::to_string(statusCode);
    // Status 404 with the words "No record" gives "HTTP 404: No record"; without words it is just
    // "HTTP 404".
    return words.empty() ? status : status + ": " + words;
}

}  // namespace plexar
