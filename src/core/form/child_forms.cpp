// Tabs and child documents: the entry point, the tabs of local child menus and of child
// menus and lists, the menu path lookups and the document names.
#include "form/child_forms.h"

#include "backend/entity_urls.h"
#include "backend/backend_system.h"
#include "definition/changed_copy.h"
#include "definition/local_data_repository.h"
#include "form/child_forms_steps.h"
#include "form/form_screen_utils.h"
#include "session/local_data.h"
#include "session/session.h"
#include "util/common_utils.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/url_join.h"

namespace plexar {
namespace child_form_steps {

// An absent path never matches, not even another absent one, so a child without a path is not
// mistaken for the record itself. Two present but blank texts do match. Spaces at the ends and
// letter case are ignored: " Orders" equals "orders".
bool samePath(const std::optional<std::string>& a, const std::optional<std::string>& b)
{
    return a && b && equalsIgnoringCase(trimText(*a), trimText(*b));
}

// An absent path type goes to getFormTabType as JSON null, not as an empty text.
void addChildTab(std::vector<FormTabTitle>& tabs, const std::string& path, const std::optional<std::string>& pathType)
{
    FormScreenUtils::addFormTabTitle(tabs, path, FormHeader::getFormTabType(pathType ? Json(*pathType) : Json()));
}

void addPlainTab(std::vector<FormTabTitle>& tabs, const std::string& name)
{
    FormScreenUtils::addFormTabTitle(tabs, name, std::nullopt);
}

// Has to run before any other tab is added, because it empties the caller's list first.
void startTabs(std::vector<FormTabTitle>& tabs)
{
    FormScreenUtils::resetFormTabTitle(tabs);
    addPlainTab(tabs, "Basics");
}

// The map is made on first use, so childForms stays null for a document that never gets a child.
// Readers have to test for null as well as for an empty map.
ChildFormMap& childFormsOf(FormHeader& document)
{
    if (!document.childForms)
        document.childForms = std::make_shared<ChildFormMap>();
    return *document.childForms;
}

// The cache is keyed by menu path id, so a path without one is left alone. A hit replaces the
// path's own definition; a miss keeps it.
void useCachedDefinition(const DefinitionCaches& caches, MenuPath& menuPath)
{
    if (!menuPath.id)
        return;
    if (auto cached = caches.childDefinitionOf(*menuPath.id))
        menuPath.entityDefinition = std::move(cached);
}

// Has three outcomes: an error when the read fails, a null list when nothing is stored, or the
// list. Callers have to decide what null means for them; most of this code's tab builders either
// pass it on or put an empty list in its place.
Result<SharedList<MenuFormField>> storedFields(const LocalDataRepository& localTables,
                                               const std::optional<std::int64_t>& menuPathId)
{
    auto fields = localTables.getMenuFields(menuPathId);
    if (!fields)
        return Error{fields.error()};
    if (!*fields)
        return SharedList<MenuFormField>();
    return SharedList<MenuFormField>(std::make_shared<const std::vector<MenuFormField>>(std::move(**fields)));
}

// Module and type are taken from the parent, so backendSystemOf chooses the same system for the
// child. The allowed operations are not set here; withOperationsOf adds them.
std::shared_ptr<EntityDefinition> newChildDefinition(const EntityDefinition& parent,
                                                     const std::optional<std::string>& entityPath,
                                                     const std::optional<std::string>& entityName,
                                                     SharedList<MenuFormField> formFields)
{
    return std::make_shared<EntityDefinition>(EntityDefinition::noParams({
        .entityPath = entityPath,
        .entityModule = parent.entityModule,
        .entityType = parent.entityType,
        .entityName = entityName,
        .formFields = std::move(formFields),
        .entityHierarchyType = EntityHierarchyType::child,
    }));
}

bool hasFields(const std::shared_ptr<const EntityDefinition>& definition)
{
    return definition && definition->formFields && !definition->formFields->empty();
}

// Writes into the very object it is given and returns the same pointer, so pass a new definition
// or a copy, not one that a menu path or the cache still shares. All four flags are overwritten,
// whatever they held.
std::shared_ptr<EntityDefinition> withOperationsOf(const MenuPath& path, std::shared_ptr<EntityDefinition> child)
{
    child->allowGet = path.allowGet;
    child->allowPost = path.allowPost;
    child->allowPatch = path.allowPatch;
    child->allowDelete = path.allowDelete;
    return child;
}

// Builds on the best definition at hand: the cached one, else the one of the menu path, else a new
// one with the locally stored fields. `found` is changed on the way, as it takes over the cached
// definition.
Result<std::shared_ptr<const EntityDefinition>> childTabDefinition(const DefinitionCaches& definitions,
                                                                   const LocalDataRepository& localTables,
                                                                   MenuPath& found, const EntityDefinition& parent,
                                                                   const std::optional<std::string>& entityPath,
                                                                   const std::string& name)
{
    useCachedDefinition(definitions, found);
    std::shared_ptr<EntityDefinition> child;
    if (hasFields(found.entityDefinition)) {
        // A copy, because path, name and flags are overwritten below while the cache or a menu
        // path may share the original.
        child = std::make_shared<EntityDefinition>(EntityDefinition::withCopy(*found.entityDefinition));
    } else {
        SharedList<MenuFormField> fields;
        // An empty menu path has no id, so there is nothing to look up. The child then gets an
        // empty field list rather than a null one.
        if (found.id && *found.id > 0) {
            auto stored = storedFields(localTables, found.id);
            if (!stored)
                return Error{stored.error()};
            fields = std::move(*stored);
        }
        child = newChildDefinition(parent, entityPath, std::nullopt,
                                   fields ? fields : std::make_shared<std::vector<MenuFormField>>());
    }
    // Set after both branches, so that a copied definition also takes the address and name of this
    // tab instead of those it was stored with.
    child->entityPath = entityPath;
    child->entityHierarchyType = EntityHierarchyType::child;
    child->entityName = name;
    // Without an id no menu path was found, and the flags of an empty one must not overwrite those
    // of the definition.
    if (found.id)
        child = withOperationsOf(found, std::move(child));
    return std::shared_ptr<const EntityDefinition>(std::move(child));
}

// Returns a copy of the list for the caller to change; the document sees nothing of it until
// keepChildMenus. The copied paths still share their definitions with the original, so a
// definition has to be replaced, not edited.
std::shared_ptr<std::vector<MenuPath>> childMenusToChange(const FormHeader& document)
{
    if (!document.menuPath || !document.menuPath->childMenus)
        return nullptr;
    return std::make_shared<std::vector<MenuPath>>(*document.menuPath->childMenus);
}

// Counterpart of childMenusToChange: the list goes into a changed copy of the menu path, which the
// document then points to. A caller that returns early with an error leaves the document's menu
// path as it was.
void keepChildMenus(FormHeader& document, std::shared_ptr<std::vector<MenuPath>> childMenus)
{
    if (childMenus)
        document.menuPath = changedCopy(document.menuPath,
                                        [&](MenuPath& path) { path.childMenus = std::move(childMenus); });
}

// The names follow the order of the fields: fields "Number" and "Date" give {"Number", "Date"}.
// Without fields the definition keeps the names it has.
void setElementNames(EntityDefinition& definition, const SharedList<MenuFormField>& fields)
{
    if (!fields || fields->empty())
        return;
    auto names = std::make_shared<std::vector<std::string>>();
    for (const MenuFormField& field : *fields)
        names->push_back(field.name);
    definition.elementNames = std::move(names);
}

}  // namespace child_form_steps

namespace {

using namespace child_form_steps;

// The child's definition with `fields` and their names; a child without one gets one.
void giveFields(MenuPath& child, const SharedList<MenuFormField>& fields)
{
    // `child` is a copied menu path that still shares its definition with the original, hence the
    // copy before the fields are replaced.
    auto definition = child.entityDefinition ? std::make_shared<EntityDefinition>(*child.entityDefinition)
                                             : std::make_shared<EntityDefinition>();
    definition->formFields = fields;
    setElementNames(*definition, fields);
    child.entityDefinition = std::move(definition);
}

// Local entities defined by a menu path: "Basics" and the child menu tabs, no "Actions".
Result<> setTabTitlesFromLocalChildMenus(const ChildTabParts& parts, FormHeader& document,
                                         std::vector<FormTabTitle>& tabs)
{
    const EntityDefinition& definition = *document.entityDefinition;
    // Without a path code this returns before startTabs, so the caller's tabs stay untouched,
    // without even "Basics".
    if (!definition.entityPathCode)
        return {};
    startTabs(tabs);
    auto childMenus = childMenusToChange(document);
    if (!childMenus)
        return {};
    for (MenuPath& child : *childMenus) {
        // The record's own path can stand among the child menus. It is recognised by the path of
        // its definition or by its own URL, and would otherwise show the record as its own child.
        if ((child.entityDefinition && samePath(child.entityDefinition->entityPath, definition.entityPath)) ||
            samePath(child.pathUrl, definition.entityPath))
            continue;
        addChildTab(tabs,
                    StringExtension::isNotNull(child.restTableName) ? *child.restTableName
                                                                    : child.pathCode.value_or(""),
                    child.pathType);
        // A failed read ends the search here: child documents made so far stay in the document,
        // but the changed menus are not kept.
        auto stored = storedFields(parts.local, child.id);
        if (!stored)
            return Error{stored.error()};
        // Null becomes an empty list, so the menu path's definition and the child document's
        // definition both hold a list.
        SharedList<MenuFormField> fields = *stored ? *stored : std::make_shared<std::vector<MenuFormField>>();
        // Has to come before the child document is built: it makes sure that
        // child.entityDefinition exists, which the next statement dereferences.
        giveFields(child, fields);
        // The key is the path code, even when the tab is titled by the REST table name. A later
        // child with the same path code replaces the earlier document.
        childFormsOf(document)[child.pathCode.value_or("")] = FormHeader::withEntity(
            child.pathUrl, newChildDefinition(definition, child.pathUrl, child.entityDefinition->entityName, fields));
    }
    keepChildMenus(document, std::move(childMenus));
    return {};
}

// The address of a child menu path's rows under the record, as its system builds it.
std::optional<std::string> childMenuUrl(const GlobalSettings& settings, FormHeader& document, const MenuPath& child,
                                         const std::optional<AppInstance>& instance)
{
    const EntityDefinition& definition = *document.entityDefinition;
    // An unset full path is passed on as an empty text and an absent instance as a null pointer.
    return backendSystemOf(definition.entityType)
        .childUrl(settings, definition, document.fullEntityPath.value_or(""), child, document.formData,
                  instance ? &*instance : nullptr);
}

// Lists inside the record become tabs whose child documents hold the list as their lines.
Result<> setFormTabFromFormData(const ChildTabParts& parts, FormHeader& document, std::vector<FormTabTitle>& tabs)
{
    const EntityDefinition& definition = *document.entityDefinition;
    if (!document.formData || !document.formData->is_object())
        return {};
    // items() only refers to the object it walks, so the copy needs a name that lives as long as
    // the loop.
    const Json data = *document.formData;
    for (const auto& [key, value] : data.items()) {
        // Only lists make tabs; an empty list counts too and gives a tab without lines.
        if (!value.is_array())
            continue;
        auto found = findChildMenuPath(parts.local, key, definition.entityPath);
        if (!found)
            return Error{found.error()};
        // For a record of path type DATA a list needs a menu path of its own to be shown; for
        // other records it gets a tab anyway.
        if (definition.pathType == "DATA" && !found->id)
            continue;
        addChildTab(tabs, key, found->pathType);
        auto childDefinition = childTabDefinition(parts.definitions, parts.local, *found, definition, key, key);
        if (!childDefinition)
            return Error{childDefinition.error()};
        // The list becomes the child's lines: a record {"lines": [a, b]} gives the child "lines"
        // with formData {"items": [a, b]}. A child menu document already stored under the same key
        // is replaced.
        childFormsOf(document)[key] = FormHeader::allParams({.entityPath = key,
                                                             .formData = Json{{"items", value}},
                                                             .entityDefinition = std::move(*childDefinition),
                                                             .addedFromHeaderData = true});
    }
    return {};
}

// "Basics", child menu tabs, tabs of lists in the record, "Actions".
Result<> setTabTitlesFromChildMenusAndLists(const ChildTabParts& parts, FormHeader& document,
                                               const std::optional<AppInstance>& instance,
                                               std::vector<FormTabTitle>& tabs)
{
    const EntityDefinition& definition = *document.entityDefinition;
    startTabs(tabs);
    if (auto childMenus = childMenusToChange(document)) {
        for (MenuPath& child : *childMenus) {
            const auto& childDefinition = child.entityDefinition;
            // Only the definition's path is compared here, so a child menu without a definition is
            // not skipped.
            if (childDefinition && samePath(childDefinition->entityPath, definition.entityPath))
                continue;
            // A child menu path without a REST table name is titled by its path code.
            addChildTab(tabs, child.restTableName.value_or(child.pathCode.value_or("")), child.pathType);
            SharedList<MenuFormField> fields = childDefinition ? childDefinition->formFields : nullptr;
            // childDefinition refers to child.entityDefinition, so from here on it means the new
            // copy. The shared original keeps its element names.
            if (childDefinition)
                child.entityDefinition = changedCopy(childDefinition,
                                                     [&](EntityDefinition& copy) { setElementNames(copy, fields); });
            // One address serves both the child document and its definition.
            const auto url = childMenuUrl(parts.settings, document, child, instance);
            childFormsOf(document)[child.pathCode.value_or("")] = FormHeader::withEntity(
                url, withOperationsOf(child, newChildDefinition(definition, url,
                                                                childDefinition ? childDefinition->entityName
                                                                                : std::nullopt,
                                                                fields)));
        }
        // The menus are kept before the record's lists are searched, so a failure there no longer
        // loses them.
        keepChildMenus(document, std::move(childMenus));
    }
    // On failure "Actions" is not added; the tabs found so far remain in the list.
    if (auto fromData = setFormTabFromFormData(parts, document, tabs); !fromData)
        return fromData;
    addPlainTab(tabs, "Actions");
    return {};
}

// The ways of finding the child tabs, for the document being opened.
class DocumentChildTabs final : public ChildTabSources {
public:
    // Holds references only, so the parts, the document, the instance and the tabs have to outlive
    // this object. It lives for one findChildTabs call.
    DocumentChildTabs(const ChildTabParts& parts, FormHeader& document, const std::optional<AppInstance>& instance,
                      std::vector<FormTabTitle>& tabs)
        : _parts(parts), _document(document), _instance(instance), _tabs(tabs)
    {
    }

    Result<> tabsFromRecordLinks() override
    {
        return setTabTitlesFromRecordLinks(_parts.settings, _parts.definitions, _parts.local, _document, _tabs);
    }
    Result<> tabsFromNavigationProperties() override
    {
        return setTabTitlesFromNavigationProperties(_parts.definitions, _parts.local, _document, _tabs);
    }
    Result<> tabsFromLocalChildMenus() override { return setTabTitlesFromLocalChildMenus(_parts, _document, _tabs); }
    Result<> tabsFromChildMenusAndLists() override
    {
        return setTabTitlesFromChildMenusAndLists(_parts, _document, _instance, _tabs);
    }

private:
    const ChildTabParts& _parts;
    FormHeader& _document;
    const std::optional<AppInstance>& _instance;
    std::vector<FormTabTitle>& _tabs;
};

// Finding nothing is not an error: it gives a menu path without id, and callers test the id to
// tell a hit from a miss.
Result<MenuPath> firstOrEmpty(Result<std::vector<MenuPath>> found)
{
    if (!found)
        return Error{found.error()};
    return found->empty() ? MenuPath() : std::move(found->front());
}

// Keeps an absent text apart from an empty one in the search values: absent becomes JSON null.
Json textOrNull(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json();
}

}  // namespace

// Settings and definitions are references into the session, which therefore has to outlive the
// parts.
ChildTabParts ChildTabParts::of(Session& session)
{
    return {.settings = session.settings(), .definitions = session.definitions(), .local = localData(session)};
}

Result<> getChildFormsAndSetFormTabTitles(const ChildTabParts& parts, FormHeader& document,
                                          const std::optional<AppInstance>& instance, std::vector<FormTabTitle>& tabs)
{
    // Returns success with the tabs untouched. The tab builders dereference the definition without
    // a test of their own and rely on this one.
    if (!document.entityDefinition || !document.entityDefinition->entityType)
        return {};
    DocumentChildTabs sources(parts, document, instance, tabs);
    // The system decides which methods of `sources` to call; they write into the document and the
    // tabs, and their first error comes back as this result.
    return backendSystemOf(document.entityDefinition->entityType).findChildTabs(sources);
}

std::optional<std::string> loadedDocumentName(const FormHeader& document)
{
    // A document without a definition hands over a null pointer here.
    return backendSystemOf(document.entityType()).documentName(document.entityDefinition.get(), document.formData);
}

Result<MenuPath> findChildMenuPath(const LocalDataRepository& local, const std::string& path,
                                   const std::optional<std::string>& parentPath)
{
    auto found = local.searchRecordsAsObjects<MenuPath>(
        {{"path_url", path}, {"parent_path_url", textOrNull(parentPath)}}, "menu_path");
    // The path code is tried only after a successful search without hits; an error of the first
    // search is returned as it is.
    if (found && found->empty())
        found = local.searchRecordsAsObjects<MenuPath>(
            {{"path_code", path}, {"parent_path_url", textOrNull(parentPath)}}, "menu_path");
    return firstOrEmpty(std::move(found));
}

Result<MenuPath> findChildMenuPathExactly(const LocalDataRepository& localTables, const std::string& pathUrl,
                                         const std::optional<std::string>& parentPathUrl)
{
    auto found = firstOrEmpty(localTables.searchRecordsAsObjects<MenuPath>(
        {{"path_url", pathUrl}, {"parent_path_url", textOrNull(parentPathUrl)}}, "menu_path", {}, true));
    // An error and a hit both end the search here. The id is the sign of a hit, as firstOrEmpty
    // gives a path without one when nothing matched.
    if (!found || found->id)
        return found;
    return firstOrEmpty(localTables.searchRecordsAsObjects<MenuPath>(
        {{"path_url_as_child", pathUrl}, {"parent_path_url", textOrNull(parentPathUrl)}}, "menu_path", {}, true));
}

}  // namespace plexar
