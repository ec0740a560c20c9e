/*
 * Joins the loaded instances to the stored application defaults on the application code and turns
 * each match into a list entry with its own menu path and form definition. getAllNavigation reads
 * the menu path, the defaults and the form fields before its loop, so a failed read ends the call
 * with an error and no partial list. For each match it calls definitionFor, which works on a copy
 * of the common definition, so the lookup set for one entry does not reach another.
 */
#include "admin/app_default_integrator.h"

#include "definition/icon_name_map.h"
#include "definition/local_data_repository.h"
#include "session/local_menu_paths.h"
#include "session/login_state.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

// An absent name and a name the table lacks both give nullopt, so the entry then carries no icon.
std::optional<std::string> knownIcon(const std::optional<std::string>& name)
{
    if (name && iconNameMap().contains(*name))
        return name;
    return std::nullopt;
}

}  // namespace

EntityDefinition AppDefaultIntegrator::definitionFor(const EntityDefinition& definition, const AppDefault& appDefault)
{
    EntityDefinition copy = EntityDefinition::withCopy(definition);
    if (!StringExtension::isNotNull(appDefault.menuPathCode) || !copy.formFields)
        return copy;
    // The field list is held through a pointer to const, so it is copied here, changed, and put
    // back as a new list below.
    auto fields = *copy.formFields;
    for (MenuFormField& field : fields) {
        // Both spellings of the value column's name are accepted.
        if (field.name == "field_value" || field.name == "fieldValue") {
            field.lovHrefPath = appDefault.menuPathCode;
            field.selectPathCode = appDefault.menuPathCode;
            field.selectPathCodeFieldName = appDefault.restFieldName;
            field.selectPathCodeFieldLabel = appDefault.restFieldLabel;
            field.applicationCode = appDefault.applicationCode;
        } else {
            field.isReadonly = true;
            field.isDisabled = true;
        }
    }
    copy.formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
    return copy;
}

Result<std::vector<AppDefaultEntry>> AppDefaultIntegrator::getAllNavigation(DefinitionCaches& definitions,
                                                                         const LoginState& logins,
                                                                         const LocalDataRepository& localTables)
{
    auto found = LocalMenuPaths(definitions, localTables).getAppDefaultMenuPath();
    if (!found)
        return Error{found.error()};
    const std::optional<MenuPath>& menuPath = *found;
    if (!menuPath || !menuPath->entityDefinition)
        return std::vector<AppDefaultEntry>{};
    const auto defaults = localTables.getAllRecordsAsObjects<AppDefault>();
    if (!defaults)
        return Error{defaults.error()};
    const auto fields = localTables.getMenuFields(menuPath->id);
    if (!fields)
        return Error{fields.error()};
    EntityDefinition definition = *menuPath->entityDefinition;
    // A menu path without stored fields gets an empty list, not a null pointer.
    definition.formFields =
        std::make_shared<std::vector<MenuFormField>>(fields->value_or(std::vector<MenuFormField>{}));

    std::vector<AppDefaultEntry> entries;
    // A list of instances not loaded yet counts as empty and gives no entries.
    for (const AppInstance& instance : logins.loadedAppInstanceList().value_or(std::vector<AppInstance>{})) {
        for (const AppDefault& appDefault : *defaults) {
            if (appDefault.applicationCode != instance.applicationCode)
                continue;
            AppDefaultEntry entry;
            // An absent part is shown as the word null: code "A" without a field name gives "A :
            // null".
            entry.title = instance.applicationCode.value_or("null") + " : " + appDefault.fieldName.value_or("null");
            entry.icon = knownIcon(instance.icon);
            entry.menuPath = MenuPath::withCopy(*menuPath);
            entry.menuPath.entityDefinition = std::make_shared<EntityDefinition>(definitionFor(definition, appDefault));
            entry.formData = {{"items", Json::array({appDefault.toMapFromEntity()})}};
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

}  // namespace plexar
