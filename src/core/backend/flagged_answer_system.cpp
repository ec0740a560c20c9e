/*
 * Reads the outcome of a write from the JSON reply: whether the back-end refused it, and which
 * links the new record has. The two methods are independent and keep no state; both accept a reply
 * of any JSON kind and find nothing in one that is not an object.
 */
#include "backend/flagged_answer_system.h"

#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

bool isTrueFlag(const Json& value)
{
    return value == true || (value.is_string() && equalsIgnoringCase(value.get<std::string>(), "true"));
}

bool isFlagged(const Json& reply)
{
    const auto flag = reply.find("ErrorsExistFlag");
    const auto returnStatus = reply.find("ReturnStatus");
    return (flag != reply.end() && isTrueFlag(*flag)) ||
           (returnStatus != reply.end() && equalsIgnoringCase(textForm(*returnStatus), "ERROR"));
}

// Every "ErrorMessages" of the records in the answer's lists.
std::vector<std::string> lineErrorMessages(const Json& reply)
{
    // Looks one level deep only: records directly inside a top-level array count, while lists
    // nested within those records do not.
    std::vector<std::string> messages;
    for (const auto& [key, value] : reply.items()) {
        if (!value.is_array())
            continue;
        for (const Json& element : value)
            if (element.is_object() && element.contains("ErrorMessages") && !element["ErrorMessages"].is_null())
                messages.push_back(textForm(element["ErrorMessages"]));
    }
    return messages;
}

}  // namespace

// An empty optional means no business error, whereas an empty list means the reply was flagged but
// explained nothing, so callers must not treat the two alike.
std::optional<std::vector<std::string>> FlaggedAnswerSystem::businessErrorOf(const Json& reply) const
{
    if (!reply.is_object() || !(isFlagged(reply) || reply.contains("error")))
        return std::nullopt;
    if (reply.contains("ErrorExplanation"))
        return std::vector<std::string>{textForm(reply["ErrorExplanation"])};
    if (auto stated = BackendSystem::businessErrorOf(reply); stated && !stated->empty())
        return stated;
    return lineErrorMessages(reply);
}

AnsweredLinks FlaggedAnswerSystem::answeredLinks(const Json& reply) const
{
    AnsweredLinks links;
    const auto list = reply.is_object() ? reply.find("links") : reply.end();
    if (!reply.is_object() || list == reply.end() || !list->is_array())
        return links;
    for (const Json& link : *list) {
        if (!link.is_object() || !link.contains("rel") || !link.contains("href"))
            continue;
        const std::string rel = textForm(link["rel"]);
        if (rel == "self")
            links.own = textForm(link["href"]);
        else if (rel == "child" && link.contains("name"))
            links.children.emplace_back(textForm(link["name"]), textForm(link["href"]));
    }
    return links;
}

}  // namespace plexar
