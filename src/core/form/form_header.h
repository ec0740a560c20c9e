#pragma once
// The in-memory document of one record, as far as the local store reads it: the
// record's data, its lines, its form fields with what the user typed, and how it
// was opened. The form engine completes it.
#include <memory>
#include <optional>
#include <vector>

#include "definition/entity_definition.h"
#include "definition/menu_form_field.h"
#include "definition/menu_path.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

struct FormHeader {
    std::optional<Json> formData;                      // a document with lines holds them under "items"
    std::optional<std::vector<FormHeader>> formLines;  // one per line, in line order
    std::optional<std::vector<MenuFormField>> formFields;
    std::optional<FormViewMode> formViewMode;          // create while the record is new
    std::shared_ptr<MenuPath> menuPath;
    std::shared_ptr<EntityDefinition> entityDefinition;
};

// One tab of an open form: its title, the path whose data it shows ("basics" for
// the basic tab) and its kind.
struct FormTabTitle {
    std::optional<std::string> name;
    std::optional<std::string> path;
    std::optional<FormTabType> formTabType;
};

}  // namespace plexar
