/*
 * Runs the load of one child tab in a fixed order: the instance, the child's definition, the path,
 * the read, then the corrections to the answer. The definition has to be settled first, because
 * the path, the blank answers and the row order are all derived from it. With a child document
 * present, the loader and that document share one definition object, so element names written late
 * in the load show up in the document too. A failure to read the menu paths or the data ends the
 * load at once with its error.
 */
#include "form/rest_cloud.h"

#include <utility>

#include "backend/entity_urls.h"
#include "backend/backend_system.h"
#include "definition/local_data_repository.h"
#include "definition/table_repository.h"
#include "form/child_forms_steps.h"
#include "form/rest_cloud_support.h"
#include "session/local_data.h"
#include "session/session.h"
#include "util/common_utils.h"

namespace plexar {

namespace {

// The rows in form order: the definition's form fields the row holds, in field order,
// then the row's other members in their own order. Elements that are no maps are left
// out; when no row could be built the rows stay as they were.
void putRowsInFormOrder(const EntityDefinition* child, Json& answer)
{
    // An answer without a filled list, such as the flat blank map of a new form, passes through
    // untouched.
    if (!answer.contains("items") || !answer["items"].is_array() || answer["items"].empty())
        return;
    Json rows = Json::array();
    for (const auto& element : answer["items"]) {
        if (!element.is_object())
            continue;
        Json row = Json::object();
        // The order relies on Json keeping keys as they are inserted: with form fields B, A and a
        // row {A, B, C}, the new row is B, A, C.
        if (child && child->formFields)
            for (const auto& field : *child->formFields)
                if (element.contains(field.name))
                    row[field.name] = element[field.name];
        for (const auto& [key, value] : element.items())
            if (!row.contains(key))
                row[key] = value;
        rows.push_back(std::move(row));
    }
    if (!rows.empty())
        answer["items"] = std::move(rows);
}

}  // namespace

RestCloudParts RestCloudParts::of(Session& session)
{
    return RestCloudParts{BackendParts::of(session), localData(session)};
}

// Both documents are held by reference or pointer and written to during the load, so they must
// outlive the loader. childFormHeader may be null.
RestCloud::RestCloud(RestCloudParts parts, RestCloudDocument& formHeader, RestCloudDocument* childFormHeader,
                     std::string childLinkPath, std::optional<AppInstance> appInstance)
    : _parts(std::move(parts)),
      _formHeader(formHeader),
      _childFormHeader(childFormHeader),
      _childLinkPath(std::move(childLinkPath)),
      _appInstance(std::move(appInstance))
{
}

std::optional<EntityType> RestCloud::parentType() const
{
    const auto* parent = parentDefinition();
    return parent ? parent->entityType : std::nullopt;
}

// True when the child document already brings a definition with fields; the menu path is then not
// looked up, and a new form can be built without a read.
bool RestCloud::hasChildFields() const
{
    if (!_childFormHeader)
        return false;
    const auto& definition = _childFormHeader->header.entityDefinition;
    return definition && definition->formFields && !definition->formFields->empty();
}

Result<Json> RestCloud::getAndSetCloudEntityDataAsMap()
{
    if (!_appInstance)
        _findAppInstance();

    const auto line = _getFormLineEntity();
    if (!line)
        return Error{line.error()};
    const std::shared_ptr<EntityDefinition>& child = *line;
    // Answered as a flat map without "items"; the steps below, which record element names and the
    // child's path, do not run for it.
    if (child && child->allowGet == 0 && child->pathType == "ONLY_FORM")
        return blankFieldMap(child.get());

    auto path = _getPathLinkForChildData(child.get());
    // The placeholders are filled from this map, so it must exist before it is dereferenced; the
    // empty map stays in the parent document.
    if (!_formHeader.header.formData)
        _formHeader.header.formData = Json::object();
    path = CommonUtils::replacePathParamsWithValue(path, *_formHeader.header.formData, linkQueryForms());

    // This is the parent's mode. hasChildFields() also guarantees the child document and
    // definition that _getReturnDataForNewForm dereferences unchecked.
    auto read = (_formHeader.header.formViewMode == FormViewMode::create && hasChildFields())
                    ? _getReturnDataForNewForm()
                    : _getFormData(path, child.get());
    if (!read)
        return read;
    Json answer = std::move(*read);

    // Tested only after the read, since a read under the parent record that finds no rows switches
    // the child to create mode; its pre-filled row then loses the fields that are not copied as
    // well.
    if (_childFormHeader && _childFormHeader->header.formViewMode == FormViewMode::create && child)
        _updateNotCopiedFields(*child, answer);
    // Runs before the rows are rebuilt, so the element names follow the first row as it was read,
    // not the form order.
    _updateEntityDefinition(child.get(), answer);
    _updateChildFormEntityPath(answer);
    putRowsInFormOrder(child.get(), answer);
    return answer;
}

// Leaves the instance unset when the menu path or the loaded list is absent, or nothing matches.
void RestCloud::_findAppInstance()
{
    const auto& menuPath = _formHeader.header.menuPath;
    const auto& loaded = _parts.backend.logins.loadedAppInstanceList();
    if (!menuPath || !loaded)
        return;
    for (const auto& instance : *loaded)
        if (instance.applicationCode == menuPath->applicationCode)
            _appInstance = instance;  // the last one that matches stays
}

Result<std::shared_ptr<EntityDefinition>> RestCloud::_getFormLineEntity()
{
    const auto* parent = parentDefinition();
    const auto parentInstanceCode = parent ? parent->entityInstanceCode : std::nullopt;
    if (hasChildFields()) {
        // Copied before it is changed, so that other holders of the former definition do not see
        // this load's instance code and element names.
        auto definition = std::make_shared<EntityDefinition>(*_childFormHeader->header.entityDefinition);
        definition->entityInstanceCode = parentInstanceCode;
        _childFormHeader->header.entityDefinition = definition;
        return definition;
    }

    std::string sql = "SELECT * FROM menu_path WHERE parent_path_url = ? AND (path_url = ? OR path_code = ?)";
    std::vector<Json> args = {parent && parent->entityPath ? Json(*parent->entityPath) : Json(), _childLinkPath,
                              _childLinkPath};
    // Narrows the search to the parent's own code when it has one; the argument goes last, to
    // match its placeholder.
    if (parent && parent->entityPathCode) {
        sql += " AND parent_path_code = ?";
        args.emplace_back(*parent->entityPathCode);
    }
    const auto found = _parts.localTables.repository<MenuPath>().getRecordsAsObjectsFromSQL(sql, args);
    if (!found)
        return Error{"The menu path of the lines could not be read: " + found.error()};
    // No menu path is not a failure: the load goes on with a null definition, which the later
    // steps check for.
    if (found->empty() || !found->front().entityDefinition)
        return std::shared_ptr<EntityDefinition>();
    const MenuPath& menuPath = found->front();
    auto definition =
        child_form_steps::withOperationsOf(menuPath, std::make_shared<EntityDefinition>(*menuPath.entityDefinition));
    // Replaces the path the definition came with; _getPathLinkForChildData falls back to this one
    // when the child document has no path.
    definition->entityPath = menuPath.pathUrl;
    definition->entityInstanceCode = parentInstanceCode;
    if (_childFormHeader)
        _childFormHeader->header.entityDefinition = definition;
    return definition;
}

// The child document's full path wins, then its entity path, then the definition's. Only the
// entity path can get the page size: "lines" is extended with "?", "lines?x=1" with "&", then the
// limit's name and "=1000".
std::optional<std::string> RestCloud::_getPathLinkForChildData(const EntityDefinition* child) const
{
    if (_childFormHeader) {
        if (_childFormHeader->fullEntityPath)
            return _childFormHeader->fullEntityPath;
        if (const auto& path = _childFormHeader->entityPath) {
            const auto type = child ? child->entityType : std::nullopt;
            if (!backendSystemOf(type).profile().links.childPathTakesPageSize)
                return path;
            const char* joint = path->find('?') == std::string::npos ? "?" : "&";
            return *path + joint + EntityUrls::getQueryLimit(type) + "=" + std::string(kChildPageSize);
        }
    }
    return child ? child->entityPath : std::nullopt;
}

Result<Json> RestCloud::_getReturnDataForNewForm() const
{
    const auto* child = _childFormHeader->header.entityDefinition.get();
    Json answer = blankFieldMap(child);
    const auto& path = child->entityPath;
    // "orders(12)" gives "orders"; without a bracket find returns npos and substr keeps the whole
    // path.
    const Json pathBeforeKey = path ? Json(path->substr(0, path->find('('))) : Json();
    // IS NOT leaves out entries that are their own parent, yet, unlike <>, keeps those where just
    // one of the two URLs is NULL.
    const auto rows = _parts.localTables.runSQL(
        "SELECT * FROM menu_path WHERE path_url IS NOT parent_path_url AND parent_path_code IN (?, ?)",
        {child->menuPathCode ? Json(*child->menuPathCode) : Json(), pathBeforeKey});
    if (!rows)
        return Error{rows.error()};
    if (rows->empty())
        return answer;
    Json links = Json::array();
    for (const auto& row : *rows)
        links.push_back({{"href", row.value("path_url", Json())},
                         {"kind", "collection"},
                         {"name", row.value("path_code", Json())},
                         {"rel", "child"}});
    answer["links"] = std::move(links);
    return answer;
}

// Sets the fields to null instead of removing them, so the row keeps its keys. "items" may be a
// single map or a list of rows; an unset isNotCopied counts as copied.
void RestCloud::_updateNotCopiedFields(const EntityDefinition& child, Json& answer) const
{
    if (!child.formFields || !answer.is_object() || !answer.contains("items"))
        return;
    Json& items = answer["items"];
    for (const auto& field : *child.formFields) {
        if (field.isNotCopied != true)
            continue;
        if (items.is_object() && items.contains(field.name))
            items[field.name] = nullptr;
        if (items.is_array())
            for (auto& row : items)
                if (row.is_object() && row.contains(field.name))
                    row[field.name] = nullptr;
    }
}

void RestCloud::_updateEntityDefinition(EntityDefinition* child, Json& answer) const
{
    // Without a child document the caller gets the rows alone; other members beside "items" are
    // dropped.
    if (!_childFormHeader) {
        if (answer.contains("items"))
            answer = Json{{"items", std::move(answer["items"])}};
        return;
    }
    if (!child)
        return;
    const auto* parent = parentDefinition();
    child->entityInstanceCode = parent ? parent->entityInstanceCode : std::nullopt;
    // Names already known are kept; an empty list counts as unknown.
    if (child->elementNames && !child->elementNames->empty())
        return;
    std::vector<std::string> names;
    const auto items = answer.find("items");
    if (items != answer.end() && items->is_array() && !items->empty() && items->front().is_object())
        for (const auto& [key, value] : items->front().items())
            names.push_back(key);
    child->elementNames = std::make_shared<const std::vector<std::string>>(std::move(names));
}

// Only an answer of exactly one row moves the child document to that record's own address, since
// with several rows no single link stands for the tab. Should a row carry more than one "self"
// link, the last one stays.
void RestCloud::_updateChildFormEntityPath(const Json& answer)
{
    if (!backendSystemOf(parentType()).profile().links.childTakesSelfLink || !_childFormHeader)
        return;
    const auto items = answer.find("items");
    if (items == answer.end() || !items->is_array() || items->size() != 1 || !items->front().is_object())
        return;
    const auto links = items->front().find("links");
    if (links == items->front().end() || !links->is_array())
        return;
    for (const auto& link : *links)
        if (link.is_object() && link.value("rel", Json()) == "self" && link.contains("href") &&
            link["href"].is_string())
            _childFormHeader->entityPath = link["href"].get<std::string>();
}

}  // namespace plexar
