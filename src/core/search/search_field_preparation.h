#pragma once
// What the search screen prepares before its criteria form is drawn: the menu path's
// configured search fields, and the lists of values of the fields that draw their
// choices from one (with the fixed lists SAP HANA cloud and Oracle Cloud searches always
// use). Lists land in the session's lists of values, where the form reads them.
// Every fetch runs to its end before the next starts. A fixed list that is not the
// program's own and that no list_of_value record names is read from the collection the
// real service keeps it in (Oracle's inventory organisations, SAP's plants), or not at all.
#include <memory>
#include <optional>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DefinitionCaches;
class LocalDataRepository;
struct ValueListReads;

class SearchFieldPreparation {
public:
    std::optional<AppInstance> appInstance;
    std::optional<MenuPath> menuPath;
    std::shared_ptr<const EntityDefinition> entityDefinition;

    // Finds the menu path of a local entity by its path when none is known, then reads
    // its search fields from menu_form_field into its own definition. Fails when the
    // local configuration cannot be read.
    Result<> addMenuFields(DefinitionCaches& definitions, const LocalDataRepository& localTables);

    // Fetches the list of every field that has one, then the fixed lists the back-end
    // system of the type asks for (BackendSystem::prepareSearchLists); the keys of a
    // transaction-type list that arrives join the known transaction types.
    // Fails with the first failed fetch (but the SAP plant list's).
    Result<> getAllSelectElements(const ValueListReads& reads,
                                  const LocalDataRepository& localTables);

    // The lists of an inventory transaction search (subinventories, organisations,
    // transaction types, ...), of the definition's type, added to `pending` (key -> the
    // list, null for none) in the order the form reads them; "actionCode" only for the
    // "shipments" path.
    Result<> fetchInventoryTransactionLists(const ValueListReads& reads, Json& pending) const;

private:
    class PreparedLists;

    Result<> fetchFieldLists(const ValueListReads& reads, const LocalDataRepository& localTables,
                             Json& pending) const;
    // The goods movement types and codes, and the plants, of the definition's type.
    Result<> fetchGoodsMovementLists(const ValueListReads& reads) const;
    // The path lists are asked for: the menu path's prefix, "/" and the entity path.
    std::string listPath() const;
};

}  // namespace plexar
