#include "form/record_copy.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "form/child_member.h"
#include "util/object_values.h"
#include "util/uri.h"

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

// How the rows of one document are copied: by its fields' flags where it has field
// definitions; a child row also without the keys of the record it belongs to, which the
// new record gives it.
struct RowCopy {
    const std::vector<MenuFormField>* fields = nullptr;
    std::vector<std::string> recordKeys;
    CopiedValues values = CopiedValues::copied;

    // A copy keeps what the user chooses: not what the service keeps itself (read-only
    // fields, keys among them), not what the configuration marks "not copied", nothing
    // that names the record or the record the row belongs to.
    bool keeps(const std::string& member) const
    {
        return values == CopiedValues::copied && !namesTheRecord(member) &&
               std::ranges::find(recordKeys, member) == recordKeys.end();
    }
    bool keeps(const MenuFormField& field) const
    {
        return keeps(field.name) && field.isReadonly != true && field.isNotCopied != true;
    }

    // One row of the new document: each field of the definition with its value where it is
    // kept; without field definitions, the row's own members where they are kept.
    Json newRow(const Json& row) const
    {
        Json made = Json::object();
        if (!row.is_object())
            return made;
        if (!fields) {
            for (const auto& [member, value] : row.items())
                if (!namesTheRecord(member))
                    made[member] = keeps(member) ? value : Json();
            return made;
        }
        for (const MenuFormField& field : *fields) {
            const auto found = row.find(field.name);
            made[field.name] = found != row.end() && keeps(field) ? *found : Json();
        }
        return made;
    }
};

std::vector<std::string> keysOf(const FormHeader& record)
{
    std::vector<std::string> keys;
    if (const auto* fields = fieldsOf(record))
        for (const MenuFormField& field : *fields)
            if (field.isPrimaryKey == true)
                keys.push_back(field.name);
    return keys;
}

// The rows a child form of the new record starts with: the source's rows made new (a
// copy), else one empty row to type into.
Json newRows(const FormHeader& child, const FormHeader& record, CopiedValues values)
{
    const RowCopy copy{fieldsOf(child), keysOf(record), values};
    Json rows = Json::array();
    const Json* items = child.formData && child.formData->is_object() && child.formData->contains("items")
                            ? &(*child.formData)["items"]
                            : nullptr;
    if (values == CopiedValues::copied && items && items->is_array())
        for (const Json& row : *items)
            rows.push_back(copy.newRow(row));
    if (rows.empty())
        rows.push_back(RowCopy{copy.fields, {}, CopiedValues::none}.newRow(
            items && items->is_array() && !items->empty() ? items->front() : Json::object()));
    return rows;
}

// The definition of a new document: the source's, unless that names an address of the
// source (a child collection read under the source record, whose new rows would be added
// there): then a copy at the collection's own path.
std::shared_ptr<const EntityDefinition> unaddressed(const std::shared_ptr<const EntityDefinition>& definition)
{
    if (!definition || !isWholeAddress(definition->entityPath))
        return definition;
    auto made = std::make_shared<EntityDefinition>(EntityDefinition::withCopy(*definition));
    const std::string& address = *definition->entityPath;
    made->entityPath = isWholeAddress(definition->initialEntityPath) || !definition->initialEntityPath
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

FormHeaderPtr newChild(const FormHeader& source, const FormHeader& record, const FormHeaderPtr& parent,
                       CopiedValues values)
{
    auto made = newDocument(source);
    made->formData = Json{{"items", newRows(source, record, values)}};
    showNewRecordValues(*made, source.formFields);
    made->parentFormCopy = parent;
    return made;
}

}  // namespace

void showNewRecordValues(FormHeader& made, const DocumentFields& sourceFields)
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
        field.textEditingController = value == data.end() ? std::string() : fieldText(*value);
    }
    made.formFields = std::move(fields);
}

FormHeaderPtr newRecordFrom(const FormHeader& source, CopiedValues values)
{
    auto made = newDocument(source);
    made->menuPath = source.menuPath;
    const Json data = source.formData ? *source.formData : Json::object();
    made->formData = RowCopy{fieldsOf(source), {}, values}.newRow(data);
    showNewRecordValues(*made, source.formFields);
    // The records opened from the source's links (a reference, a lines button: kept under
    // their address) belong to the source, not to the new record.
    if (source.childForms)
        for (const auto& [name, child] : *source.childForms)
            if (child && !name.starts_with("http"))
                (*made->childForms)[name] = newChild(*child, source, made, values);
    nameChildMembers(*made);
    return made;
}

}  // namespace plexar
