#pragma once
// One hypermedia link of a back-end record (an element of its "links" list), which
// the form builder turns into a button.
#include <optional>
#include <string>

#include "util/json.h"

namespace plexar {

struct CloudLinks {
    std::optional<std::string> rel;         // "action", "child", ...
    std::optional<std::string> href;        // the link target
    std::optional<std::string> name;        // the button text
    std::optional<std::string> kind;        // "LOCAL_GET", "collection", "upload", ...
    std::optional<std::string> actionType;  // how an action link is carried out
    std::optional<std::string> method;
    std::optional<std::string> actionMethod;

    // From a link object: each known member as its text form (a number gives its
    // digits); null members, unknown members and anything but an object leave fields unset.
    static CloudLinks fromMap(const Json& link);

    // "CloudLinks{_rel: ..., _href: ..., _name: ..., _kind: ...}", "null" for an unset field.
    std::string toString() const;

    bool operator==(const CloudLinks&) const = default;
};

}  // namespace plexar
