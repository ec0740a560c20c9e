#pragma once
// A new transaction from rows selected on a search result screen: the target menu path,
// a new document in create mode with one line per selected row, pre-filled by the
// transaction's override, with its tabs and child forms, and the lists of values its
// lines need loaded. The caller adds the create event to the state machine returned and
// opens the form on it. Used from the core worker only.
#include <memory>
#include <optional>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "form/form_header_bloc.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class Session;

// `searchDefinition` carries the post URL and post path code of the action chosen;
// `selection` is a list of rows or one row map. Null when no menu path is defined for
// the transaction; an error when its override, its tabs or a list of values fail.
Result<std::shared_ptr<FormHeaderBloc>> createFormHeaderDetailsForPost(Session& session,
                                                                       const std::optional<AppInstance>& appInstance,
                                                                       const EntityDefinition& searchDefinition,
                                                                       const MenuPath* searchMenuPath,
                                                                       const Json& selection);

}  // namespace plexar
