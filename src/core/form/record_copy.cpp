#include "form/record_copy.h"

#include <algorithm>

#include "backend/backend_system.h"
#include "form/child_member.h"
#include "util/object_values.h"
#include "util/uri.h"

namespace plexar {
namespace {

const std::vector<MenuFormField>* fieldsOf(const FormHeader& document)
{
    const auto& definition = document.entityDefinition;
    return definition && definition->formFields && !definition->formFields->empty() ? definition->formFields.get()
                                                                                      : nullptr;
}

// How the rows of one document are copied: by its fields' flags where it has field
// definitions, else by what its system says each member is; a child row also without the
// keys the service gave the record it belongs to, which the new record gets anew.
struct RowCopy {
    const BackendSystem& system;
    const std::vector<MenuFormField>* fields = nullptr;
    std::vector<std::string> recordKeys;
    CopiedValues values = CopiedValues::copied;

    bool isRecordKey(const std::string& member) const
    {
        return std::ranges::find(recordKeys, member) != recordKeys.end();
    }
    // A copy keeps what the user chooses: not what the service keeps itself (read-only
    // fields, keys among them), not what the configuration marks "not copied", nothing
    // that names the record or the record the row belongs to.
    bool keeps(const MenuFormField& field, const Json& value, const Json& row) const
    {
        return values == CopiedValues::copied && field.isReadonly != true && field.isNotCopied != true &&
               !isRecordKey(field.name) &&
               system.recordMember(field.name, value, row) != RecordMember::identity;
    }

    // One row of the new document: each field of the definition with its value where it is
    // kept; without field definitions, the row's own values (none of the service's
    // bookkeeping), those it does not keep empty.
    Json newRow(const Json& row) const
    {
        Json made = Json::object();
        if (!row.is_object())
            return made;
        if (!fields) {
            for (const auto& [member, value] : row.items())
                if (system.recordMember(member, value, row) == RecordMember::value)
                    made[member] = values == CopiedValues::copied && !isRecordKey(member) ? value : Json();
            return made;
        }
        for (const MenuFormField& field : *fields) {
            const auto found = row.find(field.name);
            made[field.name] = found != row.end() && keeps(field, *found, row) ? *found : Json();
        }
        return made;
    }
};

// The keys of the record that its service gave it (read-only ones): a copied row names the
// new record's instead. A key the user gives (a company) stays the row's.
std::vector<std::string> givenKeysOf(const FormHeader& record)
{
    std::vector<std::string> keys;
    if (const auto* fields = fieldsOf(record))
        for (const MenuFormField& field : *fields)
            if (field.isPrimaryKey == true && field.isReadonly == true)
                keys.push_back(field.name);
    return keys;
}

// The rows a child form of the new record starts with: the source's rows made new (a
// copy), else one empty row to type into.
Json newRows(const FormHeader& child, const FormHeader& record, CopiedValues values)
{
    const RowCopy copy{backendSystemOf(child.entityType()), fieldsOf(child), givenKeysOf(record), values};
    Json rows = Json::array();
    const Json* items = child.formData && child.formData->is_object() && child.formData->contains("items")
                            ? &(*child.formData)["items"]
                            : nullptr;
    if (values == CopiedValues::copied && items && items->is_array())
        for (const Json& row : *items)
            rows.push_back(copy.newRow(row));
    if (rows.empty())
        rows.push_back(RowCopy{copy.system, copy.fields, {}, CopiedValues::none}.newRow(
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
                           ? lastPathSegment(address)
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
        const auto member = field.memberIn(data);
        field.textEditingController = member ? fieldText(data.at(*member)) : std::string();
    }
    made.formFields = std::move(fields);
}

FormHeaderPtr newRecordFrom(const FormHeader& source, CopiedValues values)
{
    auto made = newDocument(source);
    made->menuPath = source.menuPath;
    const Json data = source.formData ? *source.formData : Json::object();
    made->formData = RowCopy{backendSystemOf(source.entityType()), fieldsOf(source), {}, values}.newRow(data);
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
