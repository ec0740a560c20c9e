/*
 * Describes the application settings as form fields and moves their values between the preference
 * store, the form and the settings in effect. One table drives the fields, their boxes and the
 * company lookup, and its keys double as field names and store keys. readSettings fills the fields
 * for display; saveSettings takes the changed values, applies the company choices to the running
 * settings and then writes or removes the stored keys. The Business Central company is special
 * both ways: its name and id are kept as a pair, and the running settings take precedence over the
 * store when it is shown.
 */
#include "admin/app_config_model.h"

#include "backend/default_systems.h"
#include "services/preference_store.h"
#include "session/session_state.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

using Group = SubListContainerName;

// One row per setting. Renaming a key detaches the value already stored under the old one.
struct Setting {
    std::string_view key;
    InputType inputType;
    std::string_view label;  // empty: the control labels the field by its key
    Group group;
};

// The fields come out in this order. A new select row also needs its choices in choicesOfSetting,
// or it gets no list; a key must not occur twice, for subListContainerName stops at the first
// match.
constexpr Setting kSettings[] = {
    {"ApplicationName", InputType::textField, "", Group::Display},
    {"SelectedColorSchemeName", InputType::select, "Color Scheme", Group::Display},
    {"SearchResultDisplayType", InputType::select, "Default Search Result Display", Group::Display},
    {"DefaultMainDashboard", InputType::select, "Default Dashboard", Group::Display},
    {"SearchResultLimit", InputType::number, "", Group::Display},
    {"ShowExpansionTileForMenus", InputType::switchField, "Show Menus In Groups", Group::Display},
    {"UseMultiColorTheme", InputType::switchField, "Use Multi Color Theme", Group::Display},
    {"ShowBackGroundImage", InputType::switchField, "Show Background Image", Group::Display},
    {"DefaultEmployeeName", InputType::textField, "", Group::Settings},
    {"DefaultEmployeeId", InputType::number, "", Group::Settings},
    {"DefaultOrganizationCode", InputType::textField, "", Group::Settings},
    {"QuickBookDefaultCompany", InputType::textField, "QuickBooks Company", Group::Settings},
    {"ShowOnlyDefinedTabsOracle", InputType::switchField, "Show Only Defined Tabs - Oracle", Group::Settings},
    {"ShowOnlyDefinedTabsSap", InputType::switchField, "Show Only Defined Tabs - SAP", Group::Settings},
    {"ShowOnlyDefinedTabsEbs", InputType::switchField, "Show Only Defined Tabs - EBS", Group::Settings},
    {"PathSyncStatus", InputType::switchField, "", Group::Interface},
    {"InstalledApplicationCount", InputType::number, "", Group::Interface},
    {"D365bcCompanyName", InputType::defferedSelect, "", Group::Dynamics365},
    {"D365bcCompanyId", InputType::defferedSelect, "", Group::Dynamics365},
    {"JavaScriptUrl", InputType::textField, "JavaScript Settings URL", Group::Interface},
    {"ConfigExport", InputType::textField, "Config Export URL", Group::Interface},
    {"ConfigImport", InputType::textField, "Config Import URL", Group::Interface},
    {"ConfigImportLocal", InputType::textField, "Config Import Local Path", Group::Interface},
};

// Gives a reference to a static value, so the result stays valid after the call. A null value
// means the setting has no fixed choices.
const Json& choicesOfSetting(std::string_view key)
{
    static const Json none = nullptr;
    // The key is the choice's value and the text beside it is what is shown; the two can differ,
    // as "Black" is shown as "Dark".
    static const Json colorSchemes = {{"DarkBlue", "Dark Blue"}, {"Red", "Red"},
                                      {"Grey", "Grey"},          {"Green", "Green"},
                                      {"BlueGrey", "Blue Grey"}, {"White", "White"},
                                      {"LightBrown", "Light Brown"}, {"Black", "Dark"},
                                      {"Orange", "Orange"},      {"Purple", "Purple"}};
    static const Json displayTypes = {{"TABLE", "Table"}, {"LIST", "List"}, {"TILE", "Tile"}};
    static const Json dashboards = {{"DefaultDashboardSAP", "SAP"},
                                    {"DefaultDashboardOracle", "Oracle"},
                                    {"DefaultDashboardEbs", "Oracle EBS"}};
    if (key == "SelectedColorSchemeName")
        return colorSchemes;
    if (key == "SearchResultDisplayType")
        return displayTypes;
    if (key == "DefaultMainDashboard")
        return dashboards;
    return none;
}

MenuFormField settingField(const Setting& setting)
{
    MenuFormField field(std::string(setting.key), {.inputType = setting.inputType});
    // An empty label in the table leaves the attribute unset instead of giving the field a blank
    // label.
    if (!setting.label.empty())
        field.label = std::string(setting.label);
    if (const Json& choices = choicesOfSetting(setting.key); !choices.is_null())
        field.selectList = choices;
    // Shown for information and not to be edited by hand.
    if (setting.key == "InstalledApplicationCount")
        field.isReadonly = true;
    if (setting.inputType == InputType::defferedSelect) {
        // A company of the Business Central back-end: its name or its id, picked from the
        // companies its bundled application reads.
        field.lovHrefPath = "companies";
        field.selectPathCode = "BC_COMPANIES";
        field.applicationCode = "MsDynamicsBusiness";
        field.selectPathCodeFieldLabel = "name|displayName|id";
        // The two settings read the same list and differ in the part they take. Any deferred
        // select other than the name takes the id, so a further one that is not about this company
        // needs its own branch.
        field.selectPathCodeFieldName = setting.key == "D365bcCompanyName" ? "name" : "id";
    }
    return field;
}

}  // namespace

FormFields AppConfigModel::settings()
{
    FormFields fields;
    for (const Setting& setting : kSettings)
        fields.push_back(settingField(setting));
    return fields;
}

FormFields AppConfigModel::getAllFormFields()
{
    FormFields fields = settings();
    // Not in the settings table, which is why settings() lacks it and why subListContainerName
    // puts it into Actions.
    fields.emplace_back(std::string(kAppActions), MenuFormFieldAttributes{.inputType = InputType::button});
    return fields;
}

// Answers for the deferred selects alone: "D365bcCompanyId" gives the type in the company role,
// "SearchResultLimit" gives none.
std::optional<EntityType> AppConfigModel::lookupTypeOf(std::string_view key)
{
    for (const Setting& setting : kSettings)
        if (setting.key == key && setting.inputType == InputType::defferedSelect)
            return typePlaying(&SystemRoles::companyIsASetting);
    return std::nullopt;
}

SubListContainerName AppConfigModel::subListContainerName(std::string_view key)
{
    for (const Setting& setting : kSettings)
        if (setting.key == key)
            return setting.group;
    // Reached by keys without a row in the table, such as the button that getAllFormFields adds.
    return Group::Actions;
}

namespace {

constexpr const char* kCompanyName = "D365bcCompanyName";
constexpr const char* kCompanyId = "D365bcCompanyId";
constexpr const char* kQuickBookCompany = "QuickBookDefaultCompany";

}  // namespace

StoredSettings readSettings(const PreferenceStore& store, const GlobalSettings& inEffect, FormFields fields)
{
    // The company shows as the requests use it: a half the store lacks may have been
    // completed from the service's company list since.
    const auto inEffectValue = [&](const std::string& key) -> std::optional<std::optional<std::string>> {
        // The result has two layers. No outer value means "read the store"; an outer value without
        // an inner one means that no company is in effect, and the field then stays empty even if
        // the store holds a name.
        if (key == kCompanyName)
            return inEffect.instanceCompanyName().empty() ? std::nullopt
                                                          : std::optional(inEffect.instanceCompanyName());
        if (key == kCompanyId)
            return inEffect.instanceCompanyId();
        return std::nullopt;
    };
    StoredSettings stored;
    for (MenuFormField& field : fields) {
        const auto effective = inEffectValue(field.name);
        // The store is asked for keys other than the company pair, and a key it lacks gives no
        // value.
        const std::optional<std::string> value = effective ? *effective : store.getString(field.name);
        field.defaultValue = value;
        field.textEditingController = value;
        // A missing value is entered as null and not left out, so the form data has a key for
        // every field passed in.
        stored.formData[field.name] = value ? Json(*value) : Json(nullptr);
    }
    // Moved after the loop, which still works on the elements of fields.
    stored.fields = std::move(fields);
    return stored;
}

namespace {

// The company's name and id are one choice: the changes with the other half cleared when
// only one of them changed (typed by hand), for that of the company chosen before would not
// match. The requests complete it from the service's company list.
Json withCompanyPairTogether(Json changes)
{
    // A name alone, {"D365bcCompanyName": "North"}, gains a null id, which saveSettings then
    // removes from the store. Changes with both halves or with neither pass through as they are.
    if (changes.contains(kCompanyName) && !changes.contains(kCompanyId))
        changes[kCompanyId] = nullptr;
    else if (changes.contains(kCompanyId) && !changes.contains(kCompanyName))
        changes[kCompanyName] = nullptr;
    return changes;
}

void applyCompanyChoice(GlobalSettings& settings, const Json& changes)
{
    // A key that is absent, null or not a string reads as empty text.
    const auto text = [&](const char* key) {
        const auto found = changes.find(key);
        return found != changes.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    // Needed because text() cannot tell an absent key from a cleared one: without this test,
    // saving an unrelated setting would clear the chosen company.
    if (!changes.contains(kCompanyName) && !changes.contains(kCompanyId))
        return;
    settings.chooseCompanyByName(text(kCompanyName));
    const std::string id = text(kCompanyId);
    // An empty id is handed over as no id, so that a cleared or unknown half is not taken for a
    // real one.
    settings.chooseCompanyById(id.empty() ? std::nullopt : std::optional(id));
}

}  // namespace

void saveSettings(PreferenceStore& store, GlobalSettings& settings, const Json& changedValues)
{
    // Paired before either use, so the running settings and the store are given the same change.
    const Json changes = withCompanyPairTogether(changedValues);
    applyCompanyChoice(settings, changes);
    // An absent key leaves the QuickBooks company alone, while a null one clears it. The text is
    // trimmed before it takes effect.
    if (const auto realm = changes.find(kQuickBookCompany); realm != changes.end())
        settings.chooseQuickBookCompany(realm->is_string() ? std::string(trimText(realm->get<std::string>())) : "");
    for (const auto& [key, value] : changes.items()) {
        // Null and empty text both mean "unset": the key is removed, so that readSettings later
        // finds no value where it would otherwise find an empty one.
        if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) {
            if (store.contains(key))
                store.remove(key);
        } else if (value.is_string()) {
            // Written as plain text, because dump() would put quotes around a string.
            store.setString(key, value.get<std::string>());
        } else if (value.is_boolean()) {
            store.setBool(key, value.get<bool>());
        } else {
            // Numbers and other JSON values are stored as their JSON text, so 50 becomes "50",
            // which readSettings can get back with getString.
            store.setString(key, value.dump());
        }
    }
}

}  // namespace plexar
