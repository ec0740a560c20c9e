#pragma once
// The text under which records store an enumeration value: its bare name
// ("oracleCloud", not "EntityType.oracleCloud"), and "null" when there is none.
#include <optional>
#include <string>

#include "util/enum_traits.h"

namespace plexar {

class ParseToString final {
public:
    ParseToString() = delete;

    template <PlexarEnum E>
    static std::string toValue(std::optional<E> value)
    {
        return value ? std::string(plexar::toValue(*value)) : std::string("null");
    }
};

}  // namespace plexar
