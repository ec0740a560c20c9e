/*
 * Carries one shared definition pointer from the tap to the outcome. resolveMenuTap starts with
 * the tap's or the menu path's definition, lets reloadFormFields and then lookUpDefinition replace
 * it when it is too thin, and runs the role check and the title on whatever came out. Definitions
 * are shared and const, so a step that alters one swaps in a changed copy and leaves the menu's
 * own as it was.
 */
#include "navigation/menu_tap.h"

#include "backend/entity_definition_service.h"
#include "definition/changed_copy.h"
#include "definition/local_data_repository.h"
#include "navigation/form_link_path.h"
#include "navigation/role_access.h"
#include "session/login_state.h"

namespace plexar {
namespace {

template <class T>
std::size_t sizeOf(const SharedList<T>& list)
{
    return list ? list->size() : 0;
}

// Both tests ask for more than one entry: a definition with one element name and one form field
// still counts as not loaded. A null list counts as 0.
bool isLoaded(const EntityDefinition* definition)
{
    return definition && (sizeOf(definition->elementNames) > 1 || sizeOf(definition->formFields) > 1);
}

// The tap's definition with the menu path's stored form fields, when it has any.
Result<> reloadFormFields(const LocalDataRepository& localTables, const MenuTap& tap,
                          std::shared_ptr<const EntityDefinition>& definition)
{
    // Without a positive id there are no stored fields to look up; that is a success with the
    // definition unchanged.
    if (!tap.menuPath || tap.menuPath->id.value_or(0) <= 0)
        return {};
    auto fields = localTables.getMenuFields(tap.menuPath->id);
    if (!fields)
        return Error{fields.error()};
    if (!*fields)
        return {};
    auto shared = std::make_shared<std::vector<MenuFormField>>(std::move(**fields));
    // Without a definition the fields just read are dropped, and resolveMenuTap goes on to the
    // lookup.
    if (definition)
        definition = changedCopy(definition, [&](EntityDefinition& copy) { copy.formFields = shared; });
    return {};
}

std::shared_ptr<const EntityDefinition> lookUpDefinition(const EntityDefinitionParts& parts,
                                                         DefinitionCaches& definitions, const MenuTap& tap,
                                                         const std::shared_ptr<const EntityDefinition>& given,
                                                         PageState& page)
{
    // The service gets a copy it may change, with the tap's path filled in beforehand if its own
    // is missing.
    std::shared_ptr<EntityDefinition> resolved = given ? std::make_shared<EntityDefinition>(*given) : nullptr;
    if (resolved && FormLinkPath::isMissing(resolved->entityPath))
        resolved->entityPath = tap.uriPath;
    EntityDefinitionService service(parts, definitions, page, tap.uriPath,
                                    tap.module, tap.entityType, std::move(resolved));
    auto found = service.getEntityDefinition();
    return found ? *found : nullptr;
}

}  // namespace

MenuTapOutcome resolveMenuTap(const EntityDefinitionParts& parts, DefinitionCaches& definitions, const MenuTap& tap,
                              PageState& page)
{
    auto definition = tap.entityDefinition;
    if (!definition && tap.menuPath)
        definition = tap.menuPath->entityDefinition;

    if (!isLoaded(definition.get())) {
        if (auto reloaded = reloadFormFields(parts.localTables, tap, definition); !reloaded)
            return menu_tap::Failed{reloaded.error()};
        // One stored field is enough to skip the lookup here, although isLoaded asks for two. The
        // result replaces the definition even when it is null, so a failed lookup ends in Nothing
        // although a thin definition was at hand.
        if (!definition || sizeOf(definition->formFields) == 0)
            definition = lookUpDefinition(parts, definitions, tap, definition, page);
    }
    if (!definition)
        return menu_tap::Nothing{};

    // Checked before the title is set below, and on the resolved definition, since its path and
    // type decide.
    if (RoleAccess::isDenied(*definition, parts.logins)) {
        page.showProgress = false;
        return menu_tap::Denied{RoleAccess::deniedMessage(definition->entityPath)};
    }

    if (tap.menuPath && tap.menuPath->label && !tap.menuPath->label->empty()) {
        definition = changedCopy(definition, [&](EntityDefinition& copy) { copy.entityName = tap.menuPath->label; });
        page.docTitle = tap.menuPath->label;
    } else {
        page.docTitle = definition->entityName;
    }

    if (definition->pathType == "DATA")
        return menu_tap::OpenRecordForm{definition};
    return menu_tap::OpenSearch{definition};
}

}  // namespace plexar
