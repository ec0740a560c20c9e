#pragma once
// The Content-Type values the back-end requests send.
#include <optional>
#include <string>
#include <string_view>

#include "util/enums.h"

namespace plexar {

inline constexpr std::string_view kJsonContentType = "application/json";
inline constexpr std::string_view kActionLinkContentType = "application/vnd.oracle.adf.action+json";

// The action type for a request that follows an "action" link, else JSON.
inline std::string contentTypeFor(std::optional<HrefLinkType> linkType)
{
    return std::string(linkType == HrefLinkType::action ? kActionLinkContentType : kJsonContentType);
}

}  // namespace plexar
