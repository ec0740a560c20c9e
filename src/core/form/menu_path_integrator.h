#pragma once
// Turns the data keys of a loaded record into form fields of its entity: every key
// that the entity's menu path has no field for becomes a new text field, numbered
// 10, 20, ... in the order of the record's data.
#include <vector>

#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "util/result.h"

namespace plexar {

struct FormHeader;
class LocalDataRepository;

class MenuPathIntegrator final {
public:
    MenuPathIntegrator() = delete;

    // False when the document holds no data. The menu path is the document's, else
    // the first stored path matching its definition; with neither the call fails and
    // adds nothing. Stored fields are never changed. A failed insert does not stop the
    // others; the call then fails with the first failure.
    static Result<bool> updateEntityDefinition(const LocalDataRepository& local, const FormHeader& formHeader);

    // The stored menu paths equal to the definition on its path, module (unless
    // "null"), back-end type ("null" when unset) and path code.
    static Result<std::vector<MenuPath>> findExistingMenuPathRecords(const LocalDataRepository& local,
                                                                     const EntityDefinition& definition);
};

}  // namespace plexar
