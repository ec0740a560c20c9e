#pragma once
// The tabs of a new transaction started from selected result rows: "Basics" and one child
// form per child menu path of the target, whose lines come from the selected rows or from
// the lines the transaction's override fetched. Values copied into child lines are recorded
// as changes, so that they are posted.
#include <optional>
#include <vector>

#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "form/form_header.h"
#include "session/session_state.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;

// The child menu paths of the target: `all` the first-level children followed by their
// own children, `lastChildren` the children found under the last first-level child.
Result<> findTransactionChildMenus(const ValueListCache& valueLists, const LocalDataRepository& local, const EntityDefinition& searchDefinition,
                                   const EntityDefinition& targetDefinition, std::vector<MenuPath>& all,
                                   std::vector<MenuPath>& lastChildren);

// Adds the child forms to the document and "Basics" and their tabs to `tabs`; the menu
// paths found are kept on the document's menu path and cached under
// "<type>_<menu path code>".
Result<> findAndSetOtherTabsForNewEntityAction(DefinitionCaches& definitions, const ValueListCache& valueLists, const LocalDataRepository& data, const EntityDefinition& searchDefinition,
                                               const EntityDefinition& targetDefinition, FormHeader& document,
                                               const Json& selection, const std::optional<Json>& fetchedData,
                                               std::vector<FormTabTitle>& tabs);

// One link per child form of the document, in the order they were added.
Json getChildButtonLinks(const FormHeader& document);

}  // namespace plexar
