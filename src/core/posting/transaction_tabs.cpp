/*
 * Adds the tabs and child forms of a new transaction that was started from search results. The
 * child menus come from the definition caches or, on a miss, from queries on the local menu_path
 * table, after which they are kept for the next time. For each menu, addChildForm builds a form
 * whose values come from the selection or from the lines an override fetched. Values taken over
 * are also recorded as changes, in the document and in the child. The document must arrive with
 * its entityDefinition, changedData and childForms set, since these are dereferenced.
 */
#include "posting/transaction_tabs.h"

#include <memory>
#include <string>

#include "backend/backend_system.h"
#include "definition/changed_copy.h"
#include "definition/local_data_repository.h"
#include "definition/parse_to_string.h"
#include "form/form_screen_utils.h"
#include "form/new_record.h"
#include "posting/transaction_lines.h"
#include "posting/transaction_target.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// A condition with "?" marks and the values for them in the same order; whoever adds a condition
// must add exactly as many values as it has marks.
struct Query {
    std::string where;
    std::vector<Json> args;
};

Json textOrNull(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json();
}

// The order text is appended as it stands, so it has to begin with a blank.
Result<std::vector<MenuPath>> menuPaths(const LocalDataRepository& local, const Query& query,
                                        std::string_view order = {})
{
    return local.getRecordsAsObjectsFromSQLForMenu(
        "SELECT * FROM menu_path WHERE " + query.where + std::string(order), query.args);
}

// Joins with a plain AND, so a condition containing OR must bring its own parentheses, or it would
// loosen the whole WHERE clause.
Query withCondition(Query query, std::string_view condition, std::vector<Json> args = {})
{
    query.where += " AND " + std::string(condition);
    query.args.insert(query.args.end(), args.begin(), args.end());
    return query;
}

// Picks how children are recognised: by the search's path code if it is a single code, otherwise
// by the target's path. A list such as "A,B" contains a comma and therefore goes by path, where a
// child may name no parent code or one of the target's two.
Query commonCondition(const EntityDefinition& search, const EntityDefinition& target)
{
    const Json path = textOrNull(target.entityPath);
    const auto& code = search.postPathCodeInDb;
    if (StringExtension::isNotNull(code) && code->find(',') == std::string::npos)
        return {"path_url <> parent_path_url AND parent_path_code = ? AND path_url <> ?", {*code, path}};
    return {"path_url <> parent_path_url AND parent_path_url = ? AND path_url <> ? AND (parent_path_code IS NULL OR "
            "parent_path_code = '' OR parent_path_code = 'null' OR parent_path_code = ? OR parent_path_code = ?)",
            {path, path, textOrNull(target.entityPathCode), textOrNull(target.parentEntityPath)}};
}

bool isInventoryTransactionType(const ValueListCache& caches, const std::optional<std::string>& postUrl)
{
    return StringExtension::isNotNull(postUrl) && caches.isTransactionType(*postUrl);
}

// Accepts a null map, which is how a child line without a mapped row is handled.
bool hasValue(const Json* map, const std::string& key)
{
    return map && map->contains(key) && !(*map)[key].is_null();
}

// Rejects JSON null and the text "null". An empty text passes, so an emptied cell of a row can
// replace a value copied earlier.
bool isPostableText(const Json& value)
{
    return !value.is_null() && textForm(value) != "null";
}

// One link per child menu; a path code "LINES" gives the href "menu_path/path_code/LINES".
Json childLineLinks(const std::vector<MenuPath>& childMenus)
{
    Json links = Json::array();
    for (const MenuPath& menu : childMenus)
        links.push_back({{"rel", "action"},
                         {"actionType", "LOCAL_GET"},
                         {"kind", "LOCAL_GET"},
                         {"name", textOrNull(menu.label)},
                         {"href", "menu_path/path_code/" + menu.pathCode.value_or("null")}});
    return links;
}

// One child line from a data row, by the copy rules: the mapped row and the parent line
// first, the data row last, so that its values win.
class ChildLine {
public:
    // Keeps a pointer and references, no copies, so the mapped row, the parent line and the data
    // row must outlive this object.
    ChildLine(const Json* mappedRow, const Json& parentLine, const Json& dataRow)
        : _mapped(mappedRow), _parent(parentLine), _row(dataRow)
    {}

    // Runs in three passes, each able to replace the value before it: first the plain and "vv"
    // names in the mapped row and parent line, then the mapped row's source field, then the data
    // row.
    void copyField(const MenuFormField& field)
    {
        const std::string& name = field.name;
        if (name == "links")
            return;
        const bool vvField = name.starts_with("vv");
        // Both spellings are derived whichever one the field uses: quantity and vvQuantity each
        // give the pair quantity, vvQuantity.
        const std::string plain = vvField ? *plainNameOf(name) : name;
        const std::string vv = vvField ? name : vvNameOf(name);
        // The plain name goes before the "vv" name, and within each name the mapped row before the
        // parent line.
        if (hasValue(_mapped, plain))
            copy(field, (*_mapped)[plain]);
        else if (hasValue(&_parent, plain))
            copy(field, _parent[plain]);
        else if (hasValue(_mapped, vv))
            copy(field, (*_mapped)[vv]);
        else if (hasValue(&_parent, vv) && StringExtension::isNotNull(textForm(_parent[vv])))
            copy(field, _parent[vv]);
        const auto& source = field.sourceFieldName;
        // Not part of the chain above: a value under the source field name replaces what the chain
        // found.
        if (source && hasValue(_mapped, *source))
            copy(field, (*_mapped)[*source]);
        // The first name that the row contains ends the search, even without a usable value. With
        // {"quantity": null, "vvQuantity": 5} the 5 is not used, and a value copied before stays.
        for (const std::string* key : {&plain, &vv, source ? &*source : nullptr}) {
            if (key && _row.contains(*key)) {
                if (isPostableText(_row[*key]))
                    copy(field, _row[*key]);
                return;
            }
        }
        // Leaves an explicit null, because copyFromColumns fills only keys that are present and
        // null.
        if (!line.contains(name))
            line[name] = nullptr;
    }

    // The fields that the system takes from a selected row's column (column -> field).
    void copyFromColumns(const KeyRenames& fromColumns)
    {
        for (const auto& [column, field] : fromColumns) {
            const std::string key(field);
            const std::string from(column);
            if (!line.contains(key) || !line[key].is_null() || !_row.contains(from))
                continue;
            // The line takes the column's value as it is, but only a usable one is recorded as
            // copied.
            line[key] = _row[from];
            if (isPostableText(_row[from]))
                copied[key] = _row[from];
        }
    }

    Json line = Json::object();
    // The subset of the line that was really taken over; it becomes the document's changed data,
    // whereas nulls set as placeholders stay out of it.
    Json copied = Json::object();

private:
    void copy(const MenuFormField& field, const Json& value)
    {
        // The single gate for fields that must not be copied: they reach neither the line nor the
        // recorded changes.
        if (field.isNotCopied == true)
            return;
        line[field.name] = value;
        copied[field.name] = value;
    }

    const Json* _mapped;
    const Json& _parent;
    const Json& _row;
};

// Returns a copy, empty when there is no definition or it has no form fields, so callers can loop
// without a test.
std::vector<MenuFormField> fieldsOf(const EntityDefinition* definition)
{
    return definition && definition->formFields ? *definition->formFields : std::vector<MenuFormField>{};
}

void _findAndSetOtherTabsLineData(const Json& dataRows, FormHeader& child, FormHeader& document,
                                  const std::vector<MenuPath>& childMenus, const Json* mappedRowData)
{
    // The parent line is the first of the document's items, or an empty record when there is none,
    // in which case the parent adds nothing to the child lines.
    const Json parentLine = document.formData && document.formData->contains("items") &&
                                    (*document.formData)["items"].is_array() && !(*document.formData)["items"].empty()
                                ? (*document.formData)["items"][0]
                                : Json::object();
    const std::vector<MenuFormField> fields = fieldsOf(child.entityDefinition.get());
    const KeyRenames& fromColumns = backendSystemOf(child.entityType()).lineFieldsFromSelectedRows();
    Json lines = Json::array();
    Json copiedByLine = Json::object();
    for (const Json& dataRow : dataRows) {
        const Json row = dataRow.is_object() ? dataRow : Json::object();
        ChildLine built(mappedRowData, parentLine, row);
        for (const MenuFormField& field : fields)
            built.copyField(field);
        built.copyFromColumns(fromColumns);
        if (row.contains("qorRowHeader"))
            built.line["qorRowHeader"] = row["qorRowHeader"];
        built.line["links"] = childLineLinks(childMenus);
        // Keyed by the line's zero-based position, read before the line is appended. If the second
        // of three lines copied nothing, the keys are "0" and "2".
        if (!built.copied.empty())
            copiedByLine[std::to_string(lines.size())] = built.copied;
        lines.push_back(std::move(built.line));
    }
    (*child.formData)["items"] = std::move(lines);
    // Goes into the document's changes, under the child's entity path, and replaces an entry
    // already there.
    if (!copiedByLine.empty() && child.entityDefinition && child.entityDefinition->entityPath)
        (*document.changedData)[*child.entityDefinition->entityPath] = std::move(copiedByLine);
}

// The child's lines from the fetched lines, with the mapped row filling their gaps.
void linesFromFetchedData(const Json& fetchedData, const Json& mappedRow, FormHeader& child, FormHeader& document,
                          const std::vector<MenuPath>& childMenus)
{
    _findAndSetOtherTabsLineData(fetchedData, child, document, childMenus, &mappedRow);
    // The gaps are filled after the document's changes were recorded, so these values appear in
    // the child's lines and the child's own changes, but not in the document's.
    for (Json& line : (*child.formData)["items"]) {
        for (auto& [key, value] : line.items())
            if (value.is_null() && hasValue(&mappedRow, key))
                value = mappedRow[key];
        // Must follow the filling above, which could otherwise put a value back into a field that
        // is not posted or not copied.
        for (const MenuFormField& field : fieldsOf(child.entityDefinition.get()))
            if (field.isNotPosted == true || field.isNotCopied == true)
                line[field.name] = nullptr;
    }
}

// Rebuilds the child's changes from its finished lines: each line gets an entry under its position
// holding its keys that are not null, links included. A line without values still gets an empty
// entry. A child without items or entity path is left alone.
void recordChildChanges(FormHeader& child)
{
    if (!child.formData || !child.formData->contains("items") || !child.entityPath)
        return;
    Json byLine = Json::object();
    const Json& lines = (*child.formData)["items"];
    for (std::size_t position = 0; position < lines.size(); ++position) {
        Json entries = Json::object();
        for (const auto& [key, value] : lines[position].items())
            if (!value.is_null())
                entries[key] = value;
        byLine[std::to_string(position)] = std::move(entries);
    }
    (*child.changedData)[*child.entityPath] = std::move(byLine);
}

void addChildForm(MenuPath& menu, const Json& selection, const std::optional<Json>& fetchedData, FormHeader& document,
                  const std::vector<MenuPath>& childMenus, std::vector<FormTabTitle>& tabs)
{
    const std::string tabName = NewRecord::childTabName(menu);
    // Such a child gets no tab title of its own, but its form is still built below.
    if (menu.asChildShowInMain != 1)
        FormScreenUtils::addFormTabTitle(tabs, tabName, std::nullopt);
    if (!menu.entityDefinition)
        return;
    // The document's selected action goes into a changed copy of the definition, which replaces
    // the one in this menu entry.
    menu.entityDefinition = changedCopy(menu.entityDefinition, [&](EntityDefinition& copy) {
        copy.selectedAction = document.entityDefinition->selectedAction;
    });
    FormHeaderPtr child = FormHeader::withEntity(menu.pathUrl, menu.entityDefinition);
    child->formData = Json::object();
    // The selection is used unless it has fewer rows than were fetched: 3 rows against 2 fetched
    // lines use the selection, 1 row against 4 uses the fetched lines. A single row map gives way
    // to fetched data whenever there is some.
    const bool fromSelection =
        !fetchedData || (selection.is_array() && selection.size() >= fetchedData->size());
    // A single row map without fetched data gives no lines, only the child's fields as nulls.
    if (fromSelection && selection.is_object()) {
        for (const MenuFormField& field : fieldsOf(menu.entityDefinition.get()))
            (*child->formData)[field.name] = nullptr;
    } else if (fromSelection) {
        _findAndSetOtherTabsLineData(selection, *child, document, childMenus, nullptr);
    } else {
        // A list with fewer rows than fetched lines maps its first row onto them, as the
        // override that fetched them did.
        const Json mapped = selection.is_array() ? (selection.empty() ? Json::object() : selection[0]) : selection;
        linesFromFetchedData(*fetchedData, mapped.is_object() ? mapped : Json::object(), *child, document, childMenus);
    }
    recordChildChanges(*child);
    (*document.childForms)[tabName] = child;
}

}  // namespace

Result<> findTransactionChildMenus(const ValueListCache& valueLists, const LocalDataRepository& local, const EntityDefinition& searchDefinition,
                                   const EntityDefinition& targetDefinition, std::vector<MenuPath>& all,
                                   std::vector<MenuPath>& lastChildren)
{
    // Each query in turn until one finds menu paths.
    const auto firstFound = [&](std::initializer_list<std::pair<Query, std::string_view>> queries) -> Result<> {
        // Stops at the first query that finds something, and a failing query ends the search with
        // its error. When none finds anything, `all` ends up empty.
        for (const auto& [query, order] : queries) {
            auto found = menuPaths(local, query, order);
            if (!found)
                return Error{found.error()};
            all = std::move(*found);
            if (!all.empty())
                break;
        }
        return {};
    };
    const Query common = commonCondition(searchDefinition, targetDefinition);
    const auto& postUrl = searchDefinition.postUrl;
    // The transaction type is compared as stored and also without blanks, so a type "Misc Receipt"
    // matches "MiscReceipt" as well.
    const Query transaction =
        isInventoryTransactionType(valueLists, postUrl)
            ? withCondition(common, "(default_trnx = ? OR default_trnx = ? OR path_code = ?)",
                            {*postUrl, StringExtension::removeAllSpaces(*postUrl),
                             StringExtension::removeAllSpaces(*postUrl)})
            : withCondition(common, "(default_trnx IS NULL OR default_trnx = 'null')");
    // Ordered from strict to loose: the last query drops the common condition and asks only for
    // children of the target's path.
    if (auto found = firstFound(
            {{transaction, " ORDER BY description ASC"},
             {withCondition(common, "(default_trnx IS NULL OR default_trnx = 'null' OR default_trnx = '')"), ""},
             {{"parent_path_url = ? AND parent_path_url <> path_url", {textOrNull(targetDefinition.entityPath)}}, ""}});
        !found)
        return found;
    lastChildren.clear();
    // Fixed before the loop because the loop appends to `all`; testing all.size() instead would
    // search the added children for children too.
    const std::size_t firstLevel = all.size();
    for (std::size_t index = 0; index < firstLevel; ++index) {
        const Json url = textOrNull(all[index].pathUrl);
        auto children = menuPaths(local, {"parent_path_url = ? AND path_url <> ?", {url, url}});
        if (!children)
            return Error{children.error()};
        // Replaced on every pass, so after the loop it holds the children of the last first-level
        // menu alone, while `all` collects those of every one.
        lastChildren = std::move(*children);
        all.insert(all.end(), lastChildren.begin(), lastChildren.end());
    }
    return {};
}

Result<> findAndSetOtherTabsForNewEntityAction(DefinitionCaches& definitions, const ValueListCache& valueLists, const LocalDataRepository& data, const EntityDefinition& searchDefinition,
                                               const EntityDefinition& targetDefinition, FormHeader& document,
                                               const Json& selection, const std::optional<Json>& fetchedData,
                                               std::vector<FormTabTitle>& tabs)
{
    std::vector<MenuPath> allMenus;
    std::vector<MenuPath> childMenus;
    // Entity type and menu path code together, since the cached child menus belong to that pair; a
    // missing code gives a key ending in "_null".
    const std::string key = ParseToString::toValue(targetDefinition.entityType) + "_" +
                            targetDefinition.menuPathCode.value_or("null");
    const MenuPath* cached = definitions.menuPathOf(key);
    // A cached path with an empty child list counts as a miss, so a target without children is
    // queried again each time.
    if (cached && cached->allChildMenus && !cached->allChildMenus->empty()) {
        allMenus = *cached->allChildMenus;
        childMenus = cached->childMenus ? *cached->childMenus : std::vector<MenuPath>{};
    } else {
        if (auto found = findTransactionChildMenus(valueLists, data, searchDefinition, targetDefinition, allMenus, childMenus);
            !found)
            return found;
        // The fields are loaded before the menus are kept, so that a later hit needs no loading.
        // An error up to here returns before a tab is added.
        for (MenuPath& menu : allMenus)
            if (auto loaded = loadMenuFields(data, menu); !loaded)
                return loaded;
        // Without a menu path on the document there is nothing to attach the children to, and the
        // next call queries again.
        if (document.menuPath) {
            document.menuPath = changedCopy(document.menuPath, [&](MenuPath& copy) {
                copy.allChildMenus = std::make_shared<std::vector<MenuPath>>(allMenus);
                copy.childMenus = std::make_shared<std::vector<MenuPath>>(childMenus);
            });
            definitions.keepMenuPath(key, *document.menuPath);
        }
    }
    // Added ahead of the loop so that it precedes the child tabs.
    FormScreenUtils::addFormTabTitle(tabs, "Basics", std::nullopt);
    for (MenuPath& menu : allMenus)
        addChildForm(menu, selection, fetchedData, document, childMenus, tabs);
    return {};
}

// A child form entry that is null still gets its link, with a null href; a document without child
// forms gives an empty list.
Json getChildButtonLinks(const FormHeader& document)
{
    Json links = Json::array();
    if (!document.childForms)
        return links;
    for (const auto& [tabName, child] : *document.childForms)
        links.push_back({{"href", child ? textOrNull(child->entityPath) : Json()},
                         {"kind", "collection"},
                         {"name", tabName},
                         {"rel", "child"}});
    return links;
}

}  // namespace plexar
