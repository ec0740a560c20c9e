#pragma once
// The passes that refine a freshly generated application, over its stored paths whose
// URL begins with the module code (in any letter case), in this order: fields that name
// a reference entity become read-only lookups on it; listed fields get fixed select
// lists; child paths a view object does not keep are unlinked from it (their parent
// prefixed "XX_", sequence 9999); listed paths lose their POST permission. Primary keys
// are never changed. A change that cannot be stored does not stop the passes, but fails
// the run once they are over.
#include <string>
#include <string_view>
#include <vector>

#include "definition/menu_path.h"
#include "definition/qorvane_application.h"
#include "util/result.h"

namespace plexar {

class DbConnection;

inline constexpr std::string_view kGeneratedModuleCode = "Hr";

Result<> completePostMenuPathActions(DbConnection& database, const QorvaneApplication& application,
                                     std::string_view moduleCode = kGeneratedModuleCode);

// The lookup decision for one field of a path; true when the field was changed.
bool reviewAndUpdateField(MenuFormField& field, const std::vector<std::string_view>& excludedNames,
                          const MenuPath& path);

}  // namespace plexar
