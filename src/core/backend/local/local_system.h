#pragma once
// The local entities: rows of the program's own tables, the entity path their address;
// their child tabs are the child menu paths of the table.
#include "backend/backend_system.h"

namespace plexar {

class LocalSystem final : public BackendSystem {
public:
    LocalSystem();

    Result<> findChildTabs(ChildTabSources& sources) const override;
    Result<Json> readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                               const std::optional<AppInstance>& instance,
                               const EntityDefinition* child) const override;
};

}  // namespace plexar
