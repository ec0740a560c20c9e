/*
 * Prepares what a search screen starts from. Both target functions read the menu path through
 * firstMenuPath, by code or by id; the one by code then attaches stored form fields, resolves a
 * local table's form and hands over the page that this filled. Results have two layers, an error
 * and an empty optional, and callers have to test both before using the target.
 */
#include "navigation/screen_helpers.h"

#include <vector>

#include "backend/entity_definition_service.h"
#include "backend/backend_system.h"
#include "definition/changed_copy.h"
#include "definition/local_data_repository.h"
#include "util/identifier_labels.h"

namespace plexar {
namespace {

// The last "/"-separated segment, less the first "A " in it.
std::string pathTailTitle(const std::string& source)
{
    // Without a "/" rfind gives npos, and adding 1 wraps to 0, so the whole text is kept. With
    // one, "x/A Bill" becomes "Bill".
    std::string segment = source.substr(source.rfind('/') + 1);
    if (const auto article = segment.find("A "); article != std::string::npos)
        segment.erase(article, 2);
    return segment;
}

// A row without an entity definition counts as not found, so callers may dereference the
// definition of a path they get.
Result<std::optional<MenuPath>> firstMenuPath(const LocalDataRepository& data, std::string_view sql, const Json& key)
{
    auto found = data.getRecordsAsObjectsFromSQLForMenu(sql, {key});
    if (!found)
        return Error{found.error()};
    if (found->empty() || !found->front().entityDefinition)
        return std::optional<MenuPath>{};
    return std::optional<MenuPath>{std::move(found->front())};
}

// A local table whose menu path lists no fields shows the form of its records, as a tap
// on its menu element does; the menu path's label names it.
void useLocalTableForm(const EntityDefinitionParts& parts, DefinitionCaches& definitions, MenuPath& menuPath,
                       PageState& page)
{
    // Refers into the object that menuPath holds, so it must not be used once the pointer is
    // replaced below.
    const EntityDefinition& definition = *menuPath.entityDefinition;
    if (!backendSystemOf(definition.entityType).profile().address.localTable ||
        (definition.formFields && !definition.formFields->empty()))
        return;
    // The service works on this copy, which also stands in when the lookup fails or gives null.
    // The definition is therefore never null afterwards, and a failure here is not reported.
    auto working = std::make_shared<EntityDefinition>(definition);
    EntityDefinitionService service(parts, definitions, page,
                                    definition.entityPath, definition.entityModule, EntityType::local, working);
    const auto resolved = service.getEntityDefinition();
    menuPath.entityDefinition = resolved && *resolved ? *resolved : working;
    if (menuPath.label && !menuPath.label->empty())
        menuPath.entityDefinition = changedCopy(menuPath.entityDefinition,
                                                [&](EntityDefinition& copy) { copy.entityName = menuPath.label; });
}

}  // namespace

std::optional<std::string> docTitleOf(const EntityDefinition& entityDefinition)
{
    // Only a missing name falls back to the path; an empty one is used as it is.
    std::optional<std::string> source = entityDefinition.entityName ? entityDefinition.entityName
                                                                     : entityDefinition.entityPath;
    if (source && backendSystemOf(entityDefinition.entityType).profile().navigation.titlesFromPathTail &&
        source->find('/') != std::string::npos)
        source = pathTailTitle(*source);
    return getCapitalWords(source);
}

void setDocTitle(PageState& page, const EntityDefinition& entityDefinition)
{
    page.docTitle = docTitleOf(entityDefinition);
}

FoundSearchTarget searchScreenTarget(const EntityDefinitionParts& parts, DefinitionCaches& definitions,
                                     std::string_view pathCode, std::shared_ptr<const MenuPath> given)
{
    MenuPath menuPath;
    // A given path without a definition is ignored as a whole and read anew by pathCode.
    const bool lookedUp = !given || !given->entityDefinition;
    if (lookedUp) {
        auto found = firstMenuPath(parts.localTables, "SELECT * FROM menu_path WHERE path_code = ? LIMIT 1", Json(pathCode));
        if (!found)
            return Error{found.error()};
        if (!*found)
            return std::optional<SearchScreenTarget>{};
        menuPath = std::move(**found);
    } else {
        menuPath = *given;  // the given one is shared: a change goes to a copy
    }
    auto fields = parts.localTables.getMenuFields(menuPath.id);
    if (!fields)
        return Error{fields.error()};
    // The copy is a new object, and the pointer comparison below relies on that to notice the
    // change. Without stored fields the definition stays the same object.
    if (*fields)
        menuPath.entityDefinition = changedCopy(menuPath.entityDefinition, [&](EntityDefinition& copy) {
            copy.formFields = std::make_shared<std::vector<MenuFormField>>(std::move(**fields));
        });
    PageState page;
    // Has to follow the stored fields, because it leaves a definition with fields alone; run
    // earlier, it would resolve forms that the store already lists.
    useLocalTableForm(parts, definitions, menuPath, page);
    // The given path itself when nothing changed its definition.
    auto target = !lookedUp && menuPath.entityDefinition == given->entityDefinition
                      ? given
                      : std::make_shared<const MenuPath>(std::move(menuPath));
    // The definition is taken from target because menuPath may have been moved from by now.
    return std::optional<SearchScreenTarget>{
        SearchScreenTarget{target, target->entityDefinition, std::nullopt, std::move(page)}};
}

FoundSearchTarget searchScreenTargetFromPathId(const LoginState& logins, const LocalDataRepository& data, std::int64_t id)
{
    auto found = firstMenuPath(data, "SELECT * FROM menu_path WHERE id = ? LIMIT 1", Json(id));
    if (!found)
        return Error{found.error()};
    if (!*found)
        return std::optional<SearchScreenTarget>{};
    auto menuPath = std::make_shared<MenuPath>(std::move(**found));
    std::optional<AppInstance> instance;
    // The loop has no break, so a later match replaces an earlier one. A path without an
    // application code matches no instance, and the target then has none.
    for (const AppInstance& loaded : logins.loadedAppInstanceList().value_or(std::vector<AppInstance>{}))
        if (menuPath->applicationCode && loaded.applicationCode == menuPath->applicationCode)
            instance = loaded;
    // The page keeps its default state here, as no definition service ran to fill it.
    return std::optional<SearchScreenTarget>{
        SearchScreenTarget{menuPath, menuPath->entityDefinition, std::move(instance)}};
}

}  // namespace plexar
