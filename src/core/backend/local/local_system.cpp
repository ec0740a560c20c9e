/*
 * Derives the local backend's profile from the one made by qorRestProfile, changing just the parts
 * where local tables differ, and hands child tabs and child rows to the local readers of the
 * objects it is given.
 */
#include "backend/local/local_system.h"

#include "backend/qor_rest/qor_rest_system.h"

namespace plexar {

// A local entity's rows are the reply itself.
LocalSystem::LocalSystem()
    : BackendSystem([] {
          BackendProfile profile = qorRestProfile();
          profile.reply = profile_parts::rowsUnder("");
          profile.address.opensRowsByLink = true;
          profile.address.localTable = true;
          profile.links.childPathTakesPageSize = false;
          profile.navigation.applicationType = ApplicationType::Local;
          return profile;
      }())
{
}

Result<> LocalSystem::findChildTabs(ChildTabSources& sources) const
{
    return sources.tabsFromLocalChildMenus();
}

// The path alone selects the rows, so the instance and child definition stay unnamed.
Result<Json> LocalSystem::readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                                        const std::optional<AppInstance>&, const EntityDefinition*) const
{
    return reads.readLocalRows(path);
}

}  // namespace plexar
