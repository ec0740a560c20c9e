#pragma once
// What a field offers before it is drawn: the options of a select input (from the field or
// the list-of-values caches), the address of a list of values fetched when opened, and the
// value shown for a default-value token ("QV_CURRENT_DATE", "QV_UNIQUE_ID", ...).
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_form_field.h"
#include "form/form_header.h"
#include "session/session_state.h"
#include "util/json.h"

namespace plexar {

struct TokenSources;

class SelectInputs final {
public:
    SelectInputs() = delete;

    // The options map; an empty map when the field is no select; none for a select whose
    // options are not loaded yet.
    static std::optional<Json> checkIfSelectInput(const ValueListCache& caches, const std::string& fieldName,
                                                  const AppInstance* appInstance,
                                                  const EntityDefinition* entityDefinition,
                                                  const MenuFormField* field);
    // Whether a stored list of values names the field for the definition's back-end type.
    static bool validateSelectField(const ValueListCache& caches, const std::string& fieldName,
                                    const EntityDefinition& entityDefinition);

    // An Oracle record's "lov" link named "<field>Lov", else the field's list-of-values
    // path (as it is for local entities, as a search URL otherwise); none without either.
    static std::optional<std::string> checkDeferredSelectInput(const GlobalSettings& settings,
                                                               const AppInstance* appInstance, const Json& data,
                                                               const EntityDefinition& entityDefinition,
                                                               const MenuFormField& field);

    // The value to show: the current one when it is set, else the resolved token (the
    // field is then marked changed). A token is resolved into the field's default value
    // either way; "QV_SELECTED_ACTION" shows the definition's selected action instead.
    static std::optional<std::string> updateDefaultValueOverride(const TokenSources& tokens, FormHeader& formHeader,
                                                                 MenuFormField& field,
                                                                 std::optional<std::string> currentValue,
                                                                 const AppInstance* appInstance);
};

}  // namespace plexar
