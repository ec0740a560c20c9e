// Tabs and child documents that a record announces: its links of kind collection, its
// navigation properties, and the child menu paths both ways add.
#include <algorithm>
#include <functional>
#include <map>

#include "backend/backend_system.h"
#include "form/child_forms.h"
#include "form/child_forms_steps.h"
#include "definition/local_data_repository.h"
#include "session/global_settings.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar::child_form_steps {
namespace {

// A missing key and a JSON null both give no value; a value that is not a string is turned into
// text.
std::optional<std::string> optionalText(const Json& item, std::string_view key)
{
    const auto found = item.find(key);
    if (found == item.end() || found->is_null())
        return std::nullopt;
    return textForm(*found);
}

// Comparing as JSON lets a "kind" or "rel" of another type, or a missing one, count as no match
// instead of throwing. The link has to be an object, which walkLinks has checked.
bool isChildCollection(const Json& link)
{
    return link.value("kind", Json()) == "collection" && link.value("rel", Json()) == "child";
}

// An action link of the record, added unless an action of that name is there.
void collectAction(FormHeader& document, const Json& link)
{
    FormEntityAction action{optionalText(link, "name"), optionalText(link, "href"), optionalText(link, "kind"),
                            std::nullopt, optionalText(link, "actionType")};
    if (!document.formEntityActions)
        document.formEntityActions = std::make_shared<std::vector<FormEntityAction>>();
    // Names are compared trimmed and in lower case, so " Submit" and "submit" are one action and
    // the first stays. The check is needed because the links are walked once for each child menu
    // that asks for its address, and each walk meets the same actions again.
    const auto key = [](const std::optional<std::string>& name) { return toLowerText(trimText(name.value_or(""))); };
    for (const FormEntityAction& known : *document.formEntityActions)
        if (key(known.name) == key(action.name))
            return;
    document.formEntityActions->push_back(std::move(action));
}

// Every item of the record's "links" that has a "kind", in list order: child collections
// go to `onChild`, action links are collected into the document's actions.
void walkLinks(FormHeader& document, const std::function<void(const Json&)>& onChild)
{
    if (!document.formData || !document.formData->is_object())
        return;
    const Json links = document.formData->value("links", Json());
    if (!links.is_array())
        return;
    for (const Json& link : links) {
        if (!link.is_object() || !link.contains("kind"))
            continue;
        // A link that is neither a child collection nor an action is passed over.
        if (isChildCollection(link))
            onChild(link);
        else if (link.value("rel", Json()) == "action")
            collectAction(document, link);
    }
}

// `name` has to be in lower case already, since only the link's name is converted. The walk does
// not stop at a match, so the last matching link decides. As a side effect it collects the
// record's actions.
std::optional<std::string> childLinkHref(FormHeader& document, const std::string& name)
{
    std::optional<std::string> href;
    walkLinks(document, [&](const Json& link) {
        if (toLowerText(textForm(link.value("name", Json()))) == name)
            href = optionalText(link, "href");
    });
    return href;
}

// The child menu paths under the record's menu path (the record's own one skipped, and
// those it reaches through a member already shown as a tab: `shownMembers`, each member to
// its tab, whose rows then offer what that path allows).
void addChildMenuTabs(DefinitionCaches& caches, FormHeader& document, std::vector<FormTabTitle>& tabs,
                      const std::map<std::string, std::string>& shownMembers = {})
{
    auto childMenus = childMenusToChange(document);
    if (!childMenus)
        return;
    const EntityDefinition& definition = *document.entityDefinition;
    for (MenuPath& child : *childMenus) {
        if (child.entityDefinition && samePath(child.entityDefinition->entityPath, definition.entityPath))
            continue;
        // Example: the member "to_Item" is already shown as tab "Item". A child menu whose
        // pathUrlAsChild is "to_Item" then adds no second tab but gives its allowed operations to
        // the existing one.
        if (const auto shown = child.pathUrlAsChild ? shownMembers.find(*child.pathUrlAsChild) : shownMembers.end();
            shown != shownMembers.end()) {
            // A reference to the map's entry, so that the definition is replaced in the stored
            // document.
            FormHeaderPtr& tab = childFormsOf(document)[shown->second];
            if (tab && tab->entityDefinition)
                tab->entityDefinition = withOperationsOf(
                    child, std::make_shared<EntityDefinition>(EntityDefinition::withCopy(*tab->entityDefinition)));
            continue;
        }
        // Has to precede the test for fields, so that a definition kept when an earlier record was
        // opened is used.
        useCachedDefinition(caches, child);
        // The value 1 only suppresses the tab title; the child document is still built below.
        if (child.asChildShowInMain != 1)
            addChildTab(tabs, child.pathCode.value_or(""), child.pathType);
        std::shared_ptr<EntityDefinition> childDefinition;
        if (hasFields(child.entityDefinition)) {
            childDefinition = withOperationsOf(
                child, std::make_shared<EntityDefinition>(EntityDefinition::withCopy(*child.entityDefinition)));
            childDefinition->entityHierarchyType = EntityHierarchyType::child;
        } else {
            // Without fields a new definition is made that carries over the name and field list,
            // which may be null. The local tables are not read here.
            const auto& own = child.entityDefinition;
            childDefinition = withOperationsOf(
                child, newChildDefinition(definition, child.pathUrl, own ? own->entityName : std::nullopt,
                                          own ? own->formFields : nullptr));
        }
        const std::string pathUrl = child.pathUrl.value_or("");
        const auto dash = pathUrl.rfind('-');
        // The part after the last dash names the link to look for: "orders-Lines" gives "lines". A
        // path without a dash is used whole.
        const std::string childName = toLowerText(dash == std::string::npos ? pathUrl : pathUrl.substr(dash + 1));
        // The full path stays empty when no child link of the record has that name.
        childFormsOf(document)[child.pathCode.value_or("")] =
            FormHeader::allParams({.entityPath = child.pathUrl,
                                   .fullEntityPath = childLinkHref(document, childName),
                                   .entityDefinition = childDefinition});
        // Kept for useCachedDefinition the next time this menu path is met. The cache and the
        // child document now share one definition, so later changes need a copy.
        if (child.id)
            caches.keepChildDefinition(*child.id, childDefinition);
    }
    keepChildMenus(document, std::move(childMenus));
}

// The child collections among the record's links become tabs; with `showOnlyDefined`
// (or for a record of path type DATA) only those with a child menu path.
Result<> addTabsOfChildLinks(const DefinitionCaches& definitions, const LocalDataRepository& localTables,
                             FormHeader& document, bool showOnlyDefined, std::vector<FormTabTitle>& tabs)
{
    const EntityDefinition& definition = *document.entityDefinition;
    // The callback cannot return an error, so the first one is held here and later child links are
    // skipped. The walk itself goes on and still collects actions.
    Result<> outcome;
    walkLinks(document, [&](const Json& link) {
        if (!outcome)
            return;
        const std::string name = textForm(link.value("name", Json()));
        const auto href = optionalText(link, "href");
        // The profile decides how child menu paths are looked up: for the record path "invoices"
        // and the link "lines" it is either "invoices-lines" or just "lines".
        const std::string lookup = backendSystemOf(definition.entityType).profile().links.childMenuByParentPath
                                       ? definition.entityPath.value_or("") + "-" + name
                                       : name;
        auto found = findChildMenuPath(localTables, lookup, definition.entityPath);
        if (!found) {
            outcome = Error{found.error()};
            return;
        }
        // No error: the collection is just not shown.
        if (!found->id && (showOnlyDefined || definition.pathType == "DATA"))
            return;
        addChildTab(tabs, name, found->pathType);
        auto childDefinition = childTabDefinition(definitions, localTables, *found, definition, href, name);
        if (!childDefinition) {
            outcome = Error{childDefinition.error()};
            return;
        }
        childFormsOf(document)[name] =
            FormHeader::allParams({.entityPath = href, .entityDefinition = std::move(*childDefinition)});
    });
    return outcome;
}

}  // namespace

Result<> setTabTitlesFromRecordLinks(const GlobalSettings& settings, DefinitionCaches& definitions,
                                     const LocalDataRepository& localTables, FormHeader& document,
                                     std::vector<FormTabTitle>& tabs)
{
    startTabs(tabs);
    const bool showOnlyDefined =
        backendSystemOf(document.entityDefinition->entityType).showsOnlyDefinedTabs(settings);
    // Runs first because its outcome decides whether the links are turned into tabs at all.
    addChildMenuTabs(definitions, document, tabs);
    // Links serve only when the document has no child documents yet. One built without a tab title
    // counts as well, and so does one the document already had.
    if (!document.childForms || document.childForms->empty())
        if (auto fromData = addTabsOfChildLinks(definitions, localTables, document, showOnlyDefined, tabs); !fromData)
            return fromData;
    addPlainTab(tabs, "Actions");
    return {};
}

Result<> setTabTitlesFromNavigationProperties(DefinitionCaches& definitions,
                                              const LocalDataRepository& localTables, FormHeader& document,
                                              std::vector<FormTabTitle>& tabs)
{
    startTabs(tabs);
    const EntityDefinition& definition = *document.entityDefinition;
    // A navigation property is a reference member whose data was not read with the record.
    const BackendSystem& system = backendSystemOf(definition.entityType);
    const std::string_view prefix = system.profile().links.referencePrefix;
    std::map<std::string, std::string> shownMembers;  // member to its tab
    // An empty prefix would match every member, so a system without one gets no tabs from members.
    if (document.formData && document.formData->is_object() && !prefix.empty()) {
        const Json data = *document.formData;
        for (const auto& [key, value] : data.items()) {
            // A member whose data came with the record is not deferred and makes no tab here.
            if (!key.starts_with(prefix) || !system.isDeferredLink(value))
                continue;
            // With the prefix "to_" the member "to_Item" gives the tab "Item". The menu path
            // search below still uses the full member name.
            const std::string name = key.substr(prefix.size());
            const auto uri = system.deferredLinkAddress(value);
            auto read = findChildMenuPathExactly(localTables, key, definition.entityPath);
            if (!read)
                return Error{read.error()};
            const MenuPath& found = *read;
            auto stored = storedFields(localTables, found.id);
            if (!stored)
                return Error{stored.error()};
            const SharedList<MenuFormField>& fields = *stored;
            addChildTab(tabs, name, found.pathType);
            // The tab is made even when no menu path was found; its operations then come from the
            // empty path.
            childFormsOf(document)[name] =
                FormHeader::withEntity(uri, withOperationsOf(found, newChildDefinition(definition, uri, name, fields)));
            // Keyed by the full member name, because addChildMenuTabs looks it up by
            // pathUrlAsChild.
            shownMembers[key] = name;
        }
    }
    // Has to follow the loop: only the finished map keeps a child menu from showing the same
    // member twice.
    addChildMenuTabs(definitions, document, tabs, shownMembers);
    addPlainTab(tabs, "Actions");
    return {};
}

}  // namespace plexar::child_form_steps
