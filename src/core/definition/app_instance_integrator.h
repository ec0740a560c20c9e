#pragma once
// Conversions of the texts stored for a back-end instance.
#include <optional>
#include <string_view>

#include "util/enums.h"

namespace plexar {

class AppInstanceIntegrator final {
public:
    AppInstanceIntegrator() = delete;

    // The authorization type whose bare ("basic") or qualified ("AuthorizationType.basic")
    // name equals the text exactly: letter case counts, blanks are not trimmed. None for
    // any other text and for none.
    static std::optional<AuthorizationType> getAuthorizationTypeFromString(std::optional<std::string_view> text);
};

}  // namespace plexar
