#pragma once
// The families of back-end types that share URL, paging and reply conventions.
#include <optional>

#include "util/enums.h"

namespace plexar {

// sapHana, sapHanaCloud, sapHanaCloudSimilar.
inline bool isSapKind(std::optional<EntityType> type)
{
    return type == EntityType::sapHana || type == EntityType::sapHanaCloud ||
           type == EntityType::sapHanaCloudSimilar;
}

// oracleCloud, oracleEBS, oracleCloudSimilar.
inline bool isOracleKind(std::optional<EntityType> type)
{
    return type == EntityType::oracleCloud || type == EntityType::oracleEBS ||
           type == EntityType::oracleCloudSimilar;
}

// msDynamics (Finance and Operations), msDynamicsBusiness (Business Central).
inline bool isDynamicsKind(std::optional<EntityType> type)
{
    return type == EntityType::msDynamics || type == EntityType::msDynamicsBusiness;
}

}  // namespace plexar
