#pragma once
// The families of back-end types that share URL, paging and reply conventions.
#include <optional>

#include "backend/backend_profile.h"
#include "util/enums.h"

namespace plexar {

// sapHana, sapHanaCloud, sapHanaCloudSimilar.
inline bool isSapKind(std::optional<EntityType> type)
{
    return backendProfileOf(type).family == SystemFamily::sap;
}

// oracleCloud, oracleEBS, oracleCloudSimilar.
inline bool isOracleKind(std::optional<EntityType> type)
{
    return backendProfileOf(type).family == SystemFamily::oracle;
}

// msDynamics (Finance and Operations), msDynamicsBusiness (Business Central).
inline bool isDynamicsKind(std::optional<EntityType> type)
{
    return backendProfileOf(type).family == SystemFamily::dynamics;
}

}  // namespace plexar
