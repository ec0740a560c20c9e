/*
 * Sorts the fields of a form into named sections, keeping the display order in one member and the
 * fields of each section in the other. Each public fill starts with a reset and adds fields
 * through section(), which keeps the two members in step. For a record or row, the fields that
 * have a value are placed first, and the data keys left over are then sorted by key. Sections hold
 * pointers either into the document's own list or to copies, and this decides whether a change
 * reaches the document.
 */
#include "form_model/entity_form_utils.h"

#include <algorithm>
#include <set>

#include "backend/backend_system.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// The field at `index` of a document's own list, keeping the list alive.
SectionField fieldIn(const DocumentFields& list, std::size_t index)
{
    // The pointer shares ownership of the whole list but points at one element. It stays valid
    // only while the list does not reallocate, so do not add fields to a list that sections point
    // into. The index is not checked.
    return SectionField(list, &(*list)[index]);
}

SectionField copyOf(const MenuFormField& field)
{
    // The definition's fields are copied because the fills below write a group into the field they
    // place.
    return std::make_shared<MenuFormField>(MenuFormField::withCopy(field));
}

std::optional<std::size_t> indexOfName(const std::vector<MenuFormField>* list, const std::string& name)
{
    if (!list)
        return std::nullopt;
    auto found = std::find_if(list->begin(), list->end(), [&](const MenuFormField& f) { return f.name == name; });
    if (found == list->end())
        return std::nullopt;
    return static_cast<std::size_t>(found - list->begin());
}

// A field of a document that has a value in a row, with the row's key it matched.
struct FieldWithValue {
    SectionField field;
    std::string key;
    bool fromDefinition;
};

// The document's fields that have a value in `entries`: its own fields, or its
// definition's (copies, matched by name or camel-case name) when it has fewer of its own.
std::vector<FieldWithValue> fieldsWithValues(const FormHeader& formHeader, const Json& entries)
{
    std::vector<FieldWithValue> found;
    const auto& ownFields = formHeader.formFields;
    const auto& definition = formHeader.entityDefinition;
    const SharedList<MenuFormField> definitionFields = definition ? definition->formFields : nullptr;
    // The document's own list is used only when it is at least as long as the definition's: with 5
    // defined fields, 5 own fields are used, but 4 give way to the definition.
    const bool useDefinition = !ownFields || !definitionFields || ownFields->size() < definitionFields->size();
    if (useDefinition && definitionFields) {
        for (const MenuFormField& field : *definitionFields)
            if (auto key = field.memberIn(entries))
                found.push_back({copyOf(field), *key, true});
    } else if (!useDefinition) {
        // Own fields match by exact name only, so here the key equals the field name.
        for (std::size_t i = 0; i < ownFields->size(); ++i)
            if (entries.contains((*ownFields)[i].name))
                found.push_back({fieldIn(ownFields, i), (*ownFields)[i].name, false});
    }
    return found;
}

std::string sectionOfKey(const std::string& key)
{
    const std::string lower = toLowerText(key);
    if (lower == "links")
        return EntityFormUtils::kLinksSection;
    if (lower == "attachments")
        return EntityFormUtils::kAttachmentsSection;
    return EntityFormUtils::kReferenceSection;
}

}  // namespace

void EntityFormUtils::reset()
{
    fieldGroupNames.clear();
    mappedFormFields.clear();
    // Creating "DEFAULT" at once keeps it first in the order and present even when no field joins
    // it.
    section(kDefaultSection);
}

// Finds the section or creates it at the end of the display order. Use the returned reference at
// once: ordered_map keeps its entries in a vector, so adding another section may move them.
std::vector<SectionField>& EntityFormUtils::section(const std::string& name)
{
    auto found = mappedFormFields.find(name);
    if (found != mappedFormFields.end())
        return found->second;
    fieldGroupNames.push_back(name);
    return mappedFormFields[name];
}

void EntityFormUtils::createMappedEntityFormFields(const EntityDefinition& entityDefinition)
{
    reset();
    const auto& fields = entityDefinition.formFields;
    if (!fields)
        return;
    const auto grouped = withSearchGroups(*fields);
    // Every field has a group by now, either its own or the one withSearchGroups gave it, so the
    // group is read without a check.
    for (const MenuFormField& defined : grouped ? *grouped : *fields)
        section(*defined.fieldGroup).push_back(std::make_shared<MenuFormField>(defined));
}

std::optional<std::vector<MenuFormField>> EntityFormUtils::withSearchGroups(const std::vector<MenuFormField>& fields)
{
    const auto ungrouped = [](const MenuFormField& field) { return !StringExtension::isNotNull(field.fieldGroup); };
    if (std::none_of(fields.begin(), fields.end(), ungrouped))
        return std::nullopt;
    std::vector<MenuFormField> grouped = fields;
    for (MenuFormField& field : grouped)
        if (ungrouped(field))
            field.fieldGroup = kDefaultSection;
    return grouped;
}

void EntityFormUtils::createMappedEntityFormFieldsList(FormHeader& formHeader, const Json& data)
{
    reset();
    // Anything but an object counts as a row without values, so the key lookups and the loop below
    // need no further check.
    const Json entries = data.is_object() ? data : Json::object();
    std::set<std::string> placed;
    const auto& ownFields = formHeader.formFields;
    const auto& definition = formHeader.entityDefinition;
    const SharedList<MenuFormField> definitionFields = definition ? definition->formFields : nullptr;

    for (const auto& [field, key, fromDefinition] : fieldsWithValues(formHeader, entries)) {
        // A field without group is not marked as placed, so the loop over the data below files its
        // key under a section chosen by the key.
        if (!field->fieldGroup)
            continue;
        placed.insert(key);
        section(*field->fieldGroup).push_back(field);
    }

    mappedFormFields[kAttachmentsSection].clear();
    // The section is listed even when the data has no attachments. The name is added only if
    // missing, since a field group may already have brought it in.
    if (std::find(fieldGroupNames.begin(), fieldGroupNames.end(), kAttachmentsSection) == fieldGroupNames.end())
        fieldGroupNames.push_back(kAttachmentsSection);

    // The back-end's bookkeeping (versions, metadata, links to data not read) is no field.
    const BackendSystem& system = backendSystemOf(formHeader.entityType());
    for (const auto& [key, value] : entries.items()) {
        // `placed` holds data keys, not field names: a field "due_date" matched through "dueDate"
        // marks "dueDate", so the value is not drawn twice.
        if (placed.contains(key) || system.isBookkeeping(key, value))
            continue;
        SectionField field;
        // The document's own field comes first so that edits reach the document, then a copy of
        // the defined field, and last a plain field labelled from the key.
        if (auto own = indexOfName(ownFields.get(), key)) {
            field = fieldIn(ownFields, *own);
        } else if (auto defined = indexOfName(definitionFields.get(), key)) {
            field = copyOf((*definitionFields)[*defined]);
        } else {
            field = std::make_shared<MenuFormField>(
                key, MenuFormFieldAttributes{.label = getCapitalWords(key)});
        }
        const std::string name = sectionOfKey(key);
        // For an own field this also sets the group in the document's list; for a copy or a new
        // field only the section sees it.
        field->fieldGroup = name;
        placed.insert(key);
        section(name).push_back(std::move(field));
    }
}

void EntityFormUtils::createNonFormPageFields(FormHeader& formHeader, const Json& row)
{
    reset();
    section(kDefaultSection);
    const Json entries = row.is_object() ? row : Json::object();
    std::set<std::string> covered;
    for (const auto& [field, key, fromDefinition] : fieldsWithValues(formHeader, entries)) {
        if (!field->fieldGroup) {
            // An own field without group is left alone, since setting a group would change the
            // document; its value is picked up by the loop below. A copy can take "DEFAULT"
            // freely.
            if (!fromDefinition)
                continue;
            field->fieldGroup = kDefaultSection;
        }
        covered.insert(field->name);
        section(*field->fieldGroup).push_back(field);
    }
    // Every other value of the row, as a reference or, for "links", as the links; the
    // back-end's bookkeeping (versions, metadata, links to data not read) is not shown.
    const BackendSystem& system = backendSystemOf(formHeader.entityType());
    for (const auto& [key, value] : entries.items()) {
        const bool named = !key.empty() && toLowerText(key) != "null";
        // `covered` holds field names, so the key is tried as it stands and in snake case:
        // "dueDate" counts as covered by the field "due_date". An empty key or one reading "null"
        // skips this test.
        if (named && (covered.contains(key) || covered.contains(StringExtension::camelToSnake(key))))
            continue;
        if (system.isBookkeeping(key, value))
            continue;
        // Only links get a section of their own here; a leftover "attachments" key goes under
        // "REFERENCE", unlike in sectionOfKey.
        const std::string name = toLowerText(key) == "links" ? kLinksSection : kReferenceSection;
        auto field = std::make_shared<MenuFormField>(
            key, MenuFormFieldAttributes{.label = getCapitalWords(key), .fieldGroup = name});
        covered.insert(key);
        section(name).push_back(std::move(field));
    }
}

}  // namespace plexar
