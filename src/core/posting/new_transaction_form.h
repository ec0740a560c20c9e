#pragma once
// What a "Select Action" entry of a result list opens: the form of the new transaction
// made from the selected rows, in create mode over its prepared state machine.
#include <optional>

#include "navigation/form_link_request.h"
#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "search/row_selection.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class Session;

// The searched definition is copied with the action's post URL and path code; none when
// no menu path is defined for the action's transaction.
Result<std::optional<FormOpenRequest>> newTransactionForm(Session& session, const EntityDefinition& searchDefinition,
                                                          const MenuPath* searchMenuPath,
                                                          const std::optional<AppInstance>& appInstance,
                                                          const SelectAction& action, const Json& rows);

}  // namespace plexar
