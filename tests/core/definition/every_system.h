#pragma once
// Checks a table of one profile concern against every entity type.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "definition/backend_profile.h"

namespace plexar {

// Checks every entity type against its row, and no type against `withoutType`; a type
// without a row fails.
template <class Row, class Check>
void expectEverySystem(const std::map<EntityType, Row>& expected, const Row& withoutType, Check check)
{
    for (const EntityType type : enumValues<EntityType>()) {
        ASSERT_TRUE(expected.contains(type)) << toValue(type) << " has no row";
        SCOPED_TRACE(toValue(type));
        check(backendProfileOf(type), expected.at(type));
    }
    SCOPED_TRACE("no type");
    check(backendProfileOf(std::nullopt), withoutType);
}

}  // namespace plexar
