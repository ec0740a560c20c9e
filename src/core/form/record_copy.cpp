#include "form/record_copy.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "util/value_text.h"

namespace plexar {
namespace {

// Members of a back-end record that name the record, its place or its version rather than
// values of its fields.
constexpr std::array<std::string_view, 12> kRecordIdentity = {
    "__metadata", "@odata.etag", "@odata.id", "@odata.context", "@odata.editLink", "links",
    "attributes", "SyncToken",   "sparse",    "id",             "Id",              "sys_id"};

bool namesTheRecord(std::string_view member)
{
    return std::ranges::find(kRecordIdentity, member) != kRecordIdentity.end();
}

const std::vector<MenuFormField>* fieldsOf(const FormHeader& document)
{
    const auto& definition = document.entityDefinition;
    return definition && definition->formFields && !definition->formFields->empty() ? definition->formFields.get()
                                                                                      : nullptr;
}

bool keepsValue(const MenuFormField& field, CopiedValues values)
{
    return values == CopiedValues::copied && field.isPrimaryKey != true && field.isNotCopied != true;
}

// One row of the new record: each field of the definition with its value where it is
// kept; without field definitions, the row's own members but those that name the record.
Json newRow(const Json& row, const std::vector<MenuFormField>* fields, CopiedValues values)
{
    Json made = Json::object();
    if (!row.is_object())
        return made;
    if (!fields) {
        for (const auto& [member, value] : row.items())
            if (!namesTheRecord(member))
                made[member] = values == CopiedValues::copied ? value : Json();
        return made;
    }
    for (const MenuFormField& field : *fields) {
        const auto found = row.find(field.name);
        made[field.name] = found != row.end() && keepsValue(field, values) ? *found : Json();
    }
    return made;
}

// The rows a child form of the new record starts with: the source's rows made new (a
// copy), else one empty row to type into.
Json newRows(const FormHeader& child, CopiedValues values)
{
    const std::vector<MenuFormField>* fields = fieldsOf(child);
    Json rows = Json::array();
    const Json* items = child.formData && child.formData->is_object() && child.formData->contains("items")
                            ? &(*child.formData)["items"]
                            : nullptr;
    if (values == CopiedValues::copied && items && items->is_array())
        for (const Json& row : *items)
            rows.push_back(newRow(row, fields, values));
    if (rows.empty())
        rows.push_back(newRow(items && items->is_array() && !items->empty() ? items->front() : Json::object(),
                              fields, CopiedValues::none));
    return rows;
}

bool isAddress(const std::optional<std::string>& path)
{
    return path && path->starts_with("http");
}

// The definition of a new document: the source's, unless that names an address of the
// source (a child collection read under the source record, whose new rows would be added
// there): then a copy at the collection's own path.
std::shared_ptr<EntityDefinition> unaddressed(const std::shared_ptr<EntityDefinition>& definition)
{
    if (!definition || !isAddress(definition->entityPath))
        return definition;
    auto made = std::make_shared<EntityDefinition>(EntityDefinition::withCopy(*definition));
    const std::string& address = *definition->entityPath;
    made->entityPath = isAddress(definition->initialEntityPath) || !definition->initialEntityPath
                           ? address.substr(address.rfind('/') + 1)
                           : *definition->initialEntityPath;
    made->initialEntityPath = made->entityPath;
    return made;
}

// The parts every new document shares: no address, no version, nothing sent yet.
FormHeaderPtr newDocument(const FormHeader& source)
{
    auto made = FormHeader::withCopy(source);
    made->entityDefinition = unaddressed(source.entityDefinition);
    made->entityPath = made->entityDefinition ? made->entityDefinition->entityPath : std::nullopt;
    made->fullEntityPath.reset();
    made->formHeaderData.reset();
    made->statusMessage.reset();
    made->formViewMode = FormViewMode::create;
    made->changedData = std::make_shared<Json>(Json::object());
    made->changedDataForSingleForm = std::make_shared<Json>(Json::object());
    made->formLines = std::make_shared<FormHeaderList>();  // drawn anew from the rows
    made->childForms = std::make_shared<ChildFormMap>();
    return made;
}

// The form's fields show the new record's values, none of them typed yet.
void showValues(FormHeader& made, const SharedList<MenuFormField>& sourceFields)
{
    if (!sourceFields)
        return;
    const Json& data = made.formData && made.formData->is_object() ? *made.formData : Json::object();
    auto fields = std::make_shared<std::vector<MenuFormField>>(*sourceFields);
    for (MenuFormField& field : *fields) {
        field.isValueChanged = false;
        if (!field.textEditingController)
            continue;
        const auto value = data.find(field.name);
        field.textEditingController = value == data.end() || value->is_null() ? std::string() : textForm(*value);
    }
    made.formFields = std::move(fields);
}

FormHeaderPtr newChild(const FormHeader& source, const FormHeaderPtr& parent, CopiedValues values)
{
    auto made = newDocument(source);
    made->formData = Json{{"items", newRows(source, values)}};
    showValues(*made, source.formFields);
    made->parentFormCopy = parent;
    return made;
}

}  // namespace

FormHeaderPtr newRecordFrom(const FormHeader& source, CopiedValues values)
{
    auto made = newDocument(source);
    made->menuPath = source.menuPath;
    const Json data = source.formData ? *source.formData : Json::object();
    made->formData = newRow(data, fieldsOf(source), values);
    showValues(*made, source.formFields);
    if (source.childForms)
        for (const auto& [name, child] : *source.childForms)
            if (child)
                (*made->childForms)[name] = newChild(*child, made, values);
    return made;
}

}  // namespace plexar
