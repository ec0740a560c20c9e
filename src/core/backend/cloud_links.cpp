/*
 * Reads a JSON link into a CloudLinks through a table that pairs each JSON key with the field it
 * fills. A new field needs a row there to be read, and toString, which lists its fields by hand,
 * needs its own change.
 */
#include "backend/cloud_links.h"

#include <array>
#include <string_view>

#include "util/value_text.h"

namespace plexar {
namespace {

struct LinkMember {
    std::string_view key;
    std::optional<std::string> CloudLinks::*field;
};

// The array size is explicit, so a new row must raise it.
constexpr std::array<LinkMember, 7> kMembers = {{
    {"rel", &CloudLinks::rel},
    {"href", &CloudLinks::href},
    {"name", &CloudLinks::name},
    {"kind", &CloudLinks::kind},
    {"actionType", &CloudLinks::actionType},
    {"method", &CloudLinks::method},
    {"actionMethod", &CloudLinks::actionMethod},
}};

std::string orNull(const std::optional<std::string>& text)
{
    return text.value_or("null");
}

}  // namespace

CloudLinks CloudLinks::fromMap(const Json& link)
{
    CloudLinks result;
    if (!link.is_object())
        return result;
    for (const LinkMember& member : kMembers) {
        auto found = link.find(member.key);
        // A null member ends up the same as a missing one.
        if (found != link.end() && !found->is_null())
            result.*member.field = textForm(*found);
    }
    return result;
}

std::string CloudLinks::toString() const
{
    // The action and method fields are not printed.
    return "CloudLinks{_rel: " + orNull(rel) + ", _href: " + orNull(href) + ", _name: " + orNull(name)
        + ", _kind: " + orNull(kind) + "}";
}

}  // namespace plexar
