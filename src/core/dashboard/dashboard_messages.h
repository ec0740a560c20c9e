#pragma once
// The message boxes of a module-group dashboard's message strip, and hiding one of them.
#include <optional>
#include <vector>

#include "definition/app_instance.h"
#include "definition/message_box.h"
#include "util/enums.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;

// The boxes of the instance's application whose module is assigned to a module group of
// the instance's back-end type and of the dashboard's group type (any group type for a
// box shown in all dashboards), that are shown in a dashboard; highest sequence first,
// each box once. None without a group type, instance or application code.
Result<std::vector<MessageBox>> dashboardMessageBoxes(const LocalDataRepository& data,
                                                      const std::optional<AppInstance>& appInstance,
                                                      std::optional<ModuleGroupType> moduleGroupType);

// Keeps the box off the dashboards and navigators: both show flags saved as 0.
Result<> hideMessageBox(const LocalDataRepository& data, MessageBox box);

}  // namespace plexar
