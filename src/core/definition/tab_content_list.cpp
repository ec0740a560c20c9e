/*
 * Reads and writes the stored JSON of a tab's content for whichever kind it is given. Reading
 * decodes the text, finds the member named after the list and checks it part by part; a misshapen
 * part drops the whole content in favour of the default one. Writing puts the parts back under the
 * same name.
 */
#include "definition/tab_content_list.h"

#include <charconv>
#include <cstdint>

#include "util/bounded_json.h"
#include "util/log.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The enabled map stays absent here, which differs from an empty map that was read.
TabContentData defaultContent(const TabContentKind& kind)
{
    TabContentData content;
    content.tabName = std::string(kind.listName);
    return content;
}


// All or nothing: {"A": 1, "B": 2} gives both numbers, while one order such as "x" makes the whole
// map absent. An empty object gives an empty map.
std::optional<Json> enabledMap(const Json& stored)
{
    if (!stored.is_object())
        return std::nullopt;
    Json enabled = Json::object();
    for (const auto& [code, order] : stored.items()) {
        const auto number = parseWholeNumber(textForm(order));
        if (!number)
            return std::nullopt;
        enabled[code] = *number;
    }
    return enabled;
}

// The content of the list's member, or none when it is misshapen.
std::optional<TabContentData> contentOf(const TabContentKind& kind, const Json& member)
{
    if (!member.is_object())
        return std::nullopt;
    // Starting from the default, a member without tabName keeps the list's name, while an explicit
    // null clears it.
    TabContentData content = defaultContent(kind);
    for (const auto& [key, value] : member.items()) {
        if (key == "tabName") {
            if (!value.is_null() && !value.is_string())
                return std::nullopt;
            content.tabName = value.is_null() ? std::nullopt : std::optional(value.get<std::string>());
        } else if (key == kind.enabledKey) {
            content.enabled = enabledMap(value);
            if (!content.enabled)
                return std::nullopt;
        } else {
            content.otherMembers[key] = value;
        }
    }
    return content;
}

}  // namespace

TabContentData readTabContent(const TabContentKind& kind, std::string_view text, const Log& log)
{
    const TabContentData empty = defaultContent(kind);
    if (text.empty())
        return empty;
    const Json decoded = boundedJsonOrDiscarded(text);
    if (decoded.is_discarded()) {
        log.write(std::string(kind.listName) + ".fromString error: not JSON: " + std::string(text));
        return empty;
    }
    // "null" and other non-objects hold no list.
    if (!decoded.is_object())
        return empty;
    const auto member = decoded.find(kind.listName);
    if (member == decoded.end())
        return empty;
    auto content = contentOf(kind, *member);
    if (!content) {
        log.write(std::string(kind.listName) + ".fromString error: unexpected shape: " + std::string(text));
        return empty;
    }
    return *content;
}

Json writeTabContent(const TabContentKind& kind, const TabContentData& content)
{
    Json inner = Json::object();
    inner["tabName"] = content.tabName ? Json(*content.tabName) : Json();
    inner[std::string(kind.enabledKey)] = content.enabled.value_or(Json());
    // contentOf never files tabName or the enabled key here, so members that were read cannot
    // overwrite the two set above.
    for (const auto& [key, value] : content.otherMembers.items())
        inner[key] = value;
    Json stored = Json::object();
    stored[std::string(kind.listName)] = std::move(inner);
    return stored;
}

}  // namespace plexar
