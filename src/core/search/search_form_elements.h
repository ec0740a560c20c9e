#pragma once
// Which control each criterion of the search form gets, and with what: a text criterion
// with a condition selector, a select of a cached list of values (or of the fixed values a
// configured select field carries itself), or a switch. The form is
// built from the menu path's configured fields (grouped in sections), else from the
// entity's element names, else it shows the entity's error message. Reads the
// list-of-values caches of the session; never waits for them: a list not cached yet
// leaves its field a text criterion until the form is built again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_form_field.h"
#include "util/json.h"

namespace plexar {

class GlobalSettings;
class ValueListCache;

enum class SearchElementKind { text, select, switchField };

struct SearchFieldView {
    std::string name;
    std::string label;
    bool required = false;
    SearchElementKind kind = SearchElementKind::text;
    std::int64_t position = 0;  // the criterion's row in the criteria form
    std::optional<Json> selectList{};  // a select's cached list: stored value -> shown text
    // The record whose text the search reads; a switch has none.
    std::optional<MenuFormField> fieldRecord{};
    std::optional<std::string> lovHrefPath{};  // a text criterion's lookup: the full search URL
    std::optional<EntityType> entityType{};

    bool operator==(const SearchFieldView&) const = default;
};

struct SearchSectionView {
    std::string title;  // "DEFAULT" shows as "Default"; empty for element names (no header)
    std::vector<SearchFieldView> fields;
};

struct SearchFormView {
    std::vector<SearchSectionView> sections;
    // The entity's error message, when it has neither configured fields nor element names.
    std::optional<std::string> errorMessage;
    std::string formName;  // the entity's path: where the typed texts are recorded
};

// The element of one configured search field at `position`.
SearchFieldView searchFieldElement(const GlobalSettings& settings, const ValueListCache& valueLists, const MenuFormField& field, std::int64_t position,
                                   const EntityDefinition& definition, const std::optional<AppInstance>& instance);

// The whole form of the entity: configured fields in sections, else element names, else
// its error message. Grouping gives a field without group the group "DEFAULT".
SearchFormView searchFormElements(const GlobalSettings& settings, const ValueListCache& valueLists, const EntityDefinition& definition,
                                  const std::optional<AppInstance>& instance);

}  // namespace plexar
