#pragma once
// The user settings the settings screen edits: 23 keys of the preference store, each a
// field named by its key, in screen order, and the button that opens the administrator
// actions. Nothing here has a default value: a key not in the store shows no value.
#include <optional>
#include <string_view>

#include "definition/admin_form_fields.h"
#include "util/enums.h"

namespace plexar {

class PreferenceStore;
class GlobalSettings;

struct AppConfigModel {
    static constexpr std::string_view kAppActions = "App Actions";

    // The 23 settings.
    static FormFields settings();
    // The settings and the "App Actions" button.
    static FormFields getAllFormFields();
    // The box of a key; every key not listed, the button among them, goes to Actions.
    static SubListContainerName subListContainerName(std::string_view key);
    // The back-end whose records a setting's list of values offers (the company of the
    // system whose company is a setting); none for a setting without one.
    static std::optional<EntityType> lookupTypeOf(std::string_view key);
};

// The settings as stored: the fields with each stored text as their value and control
// text, and the form data key -> stored text (null for a key not in the store).
struct StoredSettings {
    FormFields fields;
    Json formData = Json::object();
};

// The Business Central company (D365bcCompanyName, D365bcCompanyId) shows as it is in
// effect, as the requests use it; a key the store lacks shows nothing.
StoredSettings readSettings(const PreferenceStore& store, const GlobalSettings& inEffect, FormFields fields);

// Writes the changed values: an empty text or null removes its key when the store holds
// it; a boolean is stored as "true"/"false", a number or a list as its JSON text, a text
// as it is. The Business Central company (D365bcCompanyName, D365bcCompanyId) is one
// choice: both are written together, the one not changed cleared when only the other
// changed. That company and the QuickBooks company (QuickBookDefaultCompany, for instances
// whose sign-in names none) take effect at once in `settings`, since every request of their
// systems reads them; the other settings are read at the next start.
void saveSettings(PreferenceStore& store, GlobalSettings& settings, const Json& changedValues);

}  // namespace plexar
