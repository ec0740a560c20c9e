// The tabs of a new record: "Basics" and one per child menu path, found once per
// back-end type and path code and then kept for the rest of the run.
#include <map>

#include "definition/changed_copy.h"
#include "definition/local_data_repository.h"
#include "definition/parse_to_string.h"
#include "form/form_screen_utils.h"
#include "form/new_record.h"
#include "definition/definition_caches.h"
#include "definition/value_list_cache.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

// Takes one argument, the parent's path code, so whoever uses it has to add that code to the
// arguments at the matching place. A parent code stored as the text 'null' counts as empty, just
// like a missing one.
constexpr std::string_view kEmptyParentCode =
    "(parent_path_code IS NULL OR parent_path_code = '' OR parent_path_code = 'null' OR parent_path_code = ?)";
constexpr std::string_view kNoTransaction = "(default_trnx IS NULL OR default_trnx = 'null')";

// A condition and the values of its placeholders. The values stand in the order of the question
// marks, so a change to the text of one needs the same change in the other.
struct Query {
    std::string where;
    std::vector<Json> args;
};

// Picks the children of the definition's path, leaving out the path itself and the paths that are
// their own parent. With a post path code the code alone names the parent (two arguments). Without
// one the address does, and the parent code must then be empty or equal to the definition's own
// (three arguments, the entity path twice).
Query firstLevelCondition(const EntityDefinition& definition)
{
    const Json entityPath = definition.entityPath ? Json(*definition.entityPath) : Json();
    if (StringExtension::isNotNull(definition.postPathCodeInDb))
        return {"path_url <> parent_path_url AND parent_path_code = ? AND path_url <> ?",
                {*definition.postPathCodeInDb, entityPath}};
    return {"path_url <> parent_path_url AND parent_path_url = ? AND path_url <> ? AND " +
                std::string(kEmptyParentCode),
            {entityPath, entityPath,
             definition.entityPathCode ? Json(*definition.entityPathCode) : Json()}};
}

// For a transaction type this accepts the post address as written or without its spaces, and also
// a menu whose own path code is the spaceless form: "Sales Order" binds "Sales Order",
// "SalesOrder", "SalesOrder". Any other definition gets the menus that name no transaction, with
// nothing to bind.
Query transactionCondition(const ValueListCache& caches, const EntityDefinition& definition)
{
    const std::optional<std::string>& postUrl = definition.postUrl;
    if (!postUrl || !caches.isTransactionType(*postUrl))
        return {std::string(kNoTransaction), {}};
    const std::string spaceless = StringExtension::removeAllSpaces(*postUrl);
    return {"(default_trnx = ? OR default_trnx = ? OR path_code = ?)", {*postUrl, spaceless, spaceless}};
}

// The order text is appended directly to the condition, so it has to start with a space.
Result<std::vector<MenuPath>> menuPaths(const LocalDataRepository& local, const std::string& where,
                                        const std::vector<Json>& args, std::string_view order = {})
{
    return local.getRecordsAsObjectsFromSQLForMenu(
        "SELECT * FROM menu_path WHERE " + where + std::string(order), args);
}

std::vector<Json> joined(std::vector<Json> first, const std::vector<Json>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Reads the menu's form fields and puts them in two places, its definition and the menu path
// itself. An answer without a list counts as an empty list. The definition is replaced by a
// changed copy, so others that hold the old one don't see the new fields.
Result<> loadFields(const LocalDataRepository& local, MenuPath& menuPath)
{
    if (!menuPath.entityDefinition)
        return Error{"The child menu path " + menuPath.pathCode.value_or("") + " has no definition"};
    auto read = local.getMenuFields(menuPath.id);
    if (!read)
        return Error{read.error()};
    auto fields = read->value_or(std::vector<MenuFormField>{});
    // The definition takes its copy of the list before the list is moved into the menu path. The
    // other way round it would copy a list already moved from.
    menuPath.entityDefinition = changedCopy(menuPath.entityDefinition, [&](EntityDefinition& copy) {
        copy.formFields = std::make_shared<std::vector<MenuFormField>>(fields);
    });
    menuPath.menuFormFields = std::move(fields);
    return {};
}

// Adds the child's document to the record's child forms under its tab name. The record must have
// its definition and its child form map by now, since both are used here without a check.
Result<> addChildMenuTab(MenuPath& child, FormHeader& document, std::vector<FormTabTitle>& tabs)
{
    const std::string name = NewRecord::childTabName(child);
    // A child marked 1 gets no tab title of its own, but its document still joins the child forms
    // below.
    if (child.asChildShowInMain != 1)
        FormScreenUtils::addFormTabTitle(tabs, name, std::nullopt);
    if (!child.entityDefinition)
        return Error{"The child menu path " + name + " has no definition"};
    // The child takes over the record's selected action in a copy of its definition, so a
    // definition shared with the kept menu paths doesn't carry the action of one document into the
    // next.
    child.entityDefinition = changedCopy(child.entityDefinition, [&](EntityDefinition& copy) {
        copy.selectedAction = document.entityDefinition->selectedAction;
    });
    (*document.childForms)[name] = FormHeader::withEntity(child.pathUrl, child.entityDefinition);
    return {};
}

}  // namespace

// The name is what follows the last underscore of the path code, else the last hyphen, else the
// last hyphen of the address. "A_B-C" gives "B-C" because the underscore is tried first. A code
// with neither separator is passed over, and an address without a hyphen is used whole.
std::string NewRecord::childTabName(const MenuPath& child)
{
    const std::string code = child.pathCode.value_or("");
    if (const auto at = code.rfind('_'); at != std::string::npos)
        return code.substr(at + 1);
    if (const auto at = code.rfind('-'); at != std::string::npos)
        return code.substr(at + 1);
    const std::string url = child.pathUrl.value_or("");
    const auto at = url.rfind('-');
    return at == std::string::npos ? url : url.substr(at + 1);
}

// Finds the first-level children, then the children of each of those, and goes no deeper. `all`
// receives the whole first level followed by the second level, parent by parent. `lastChildren` is
// replaced for each parent, so it ends with the children of the last one, and it stays as it was
// when there is no first level.
Result<> NewRecord::getAllChildMenus(const ValueListCache& lists, const LocalDataRepository& local,
                                     std::vector<MenuPath>& all, std::vector<MenuPath>& lastChildren,
                                     const EntityDefinition& definition)
{
    const Query first = firstLevelCondition(definition);
    const Query transaction = transactionCondition(lists, definition);
    const Json entityPath = definition.entityPath ? Json(*definition.entityPath) : Json();
    // Tried in this order until one finds rows: the definition's transaction, then menus with no
    // transaction (here an empty text counts too), then the parent address alone. The joined
    // arguments follow the joined conditions: a transaction type with a post path code binds two
    // and then three values.
    const std::vector<Query> tried = {
        {first.where + " AND " + transaction.where, joined(first.args, transaction.args)},
        {first.where + " AND (" + std::string(kNoTransaction) + " OR default_trnx = '')", first.args},
        {"parent_path_url = ? AND parent_path_url <> path_url", {entityPath}}};
    std::vector<MenuPath> found;
    // An empty answer leads to the next condition, but a failed read ends the search at once.
    for (std::size_t index = 0; index < tried.size() && found.empty(); ++index) {
        auto read = menuPaths(local, tried[index].where, tried[index].args,
                              index == 0 ? " ORDER BY description ASC" : "");
        if (!read)
            return Error{read.error()};
        found = std::move(*read);
    }
    all.insert(all.end(), found.begin(), found.end());
    for (const MenuPath& parent : found) {
        const Json url = parent.pathUrl ? Json(*parent.pathUrl) : Json();
        const Json code = parent.pathCode ? Json(*parent.pathCode) : Json();
        // The address is bound twice, as the parent and as the path to leave out. The code fills
        // the placeholder inside the empty-parent condition.
        auto children = menuPaths(local,
                                  "parent_path_url = ? AND path_url <> ? AND " + std::string(kEmptyParentCode) +
                                      " AND " + std::string(kNoTransaction),
                                  {url, url, code});
        if (!children)
            return Error{children.error()};
        lastChildren = std::move(*children);
        all.insert(all.end(), lastChildren.begin(), lastChildren.end());
    }
    return {};
}

// Takes the menus from the kept menu path, else from the document's own, else from a search, and
// turns each into a child form with its tab. A failed read or a menu without a definition ends it
// with an error, and titles and child forms added before that stay.
Result<> NewRecord::findAndSetOtherTabsForNewEntityAction(DefinitionCaches& definitions, const ValueListCache& lists,
                                                         const LocalDataRepository& localTables, FormHeader& document,
                                                         std::vector<FormTabTitle>& tabs)
{
    if (!document.childForms)
        document.childForms = std::make_shared<ChildFormMap>();
    // Child forms already present mean the tabs were made, so a second call adds nothing. Without
    // a definition not even "Basics" is added.
    if (!document.childForms->empty() || !document.entityDefinition)
        return {};
    const EntityDefinition& definition = *document.entityDefinition;
    // The post path code goes before the entity path code, and with neither the key ends in
    // "_null". The search result is kept under this same key.
    const std::string key = ParseToString::toValue(definition.entityType) + "_" +
                            (StringExtension::isNotNull(definition.postPathCodeInDb)
                                 ? *definition.postPathCodeInDb
                                 : definition.entityPathCode.value_or("null"));
    std::vector<MenuPath> menus;
    bool fieldsLoaded = false;  // a fresh search loads them before it is kept
    if (const MenuPath* cached = definitions.menuPathOf(key);
        cached && cached->childMenus && !cached->childMenus->empty()) {
        // A copy, so what is done to the menus below leaves the kept list alone.
        menus = cached->allChildMenus ? *cached->allChildMenus : std::vector<MenuPath>{};
    } else if (document.menuPath && document.menuPath->childMenus) {
        menus = *document.menuPath->childMenus;
    } else {
        std::vector<MenuPath> lastChildren;
        if (auto found = getAllChildMenus(lists, localTables, menus, lastChildren, definition); !found)
            return found;
        // All fields are read before anything is kept, so a failed read leaves no half-filled
        // menus for later records.
        for (MenuPath& menu : menus)
            if (auto loaded = loadFields(localTables, menu); !loaded)
                return loaded;
        fieldsLoaded = true;
        // Without a menu path on the document there is nothing to keep the menus in; they then
        // serve this document only.
        if (document.menuPath) {
            document.menuPath = changedCopy(document.menuPath, [&](MenuPath& copy) {
                copy.allChildMenus = std::make_shared<std::vector<MenuPath>>(menus);
                copy.childMenus = std::make_shared<std::vector<MenuPath>>(lastChildren);
            });
            definitions.keepMenuPath(key, *document.menuPath);
        }
    }
    FormScreenUtils::addFormTabTitle(tabs, "Basics", std::nullopt);
    // Runs after the menus were kept, so the child definitions changed here are not those in the
    // kept copy.
    for (MenuPath& menu : menus) {
        if (!fieldsLoaded)
            if (auto loaded = loadFields(localTables, menu); !loaded)
                return loaded;
        if (auto added = addChildMenuTab(menu, document, tabs); !added)
            return added;
    }
    return {};
}

}  // namespace plexar
