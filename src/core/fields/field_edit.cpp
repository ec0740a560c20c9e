#include "fields/field_edit.h"

#include "form/user_edits.h"
#include "formula/formula_field.h"
#include "session/default_value_tokens.h"
#include "util/object_values.h"
#include "util/string_extension.h"

namespace plexar {

FieldEditParts FieldEditParts::of(Session& session)
{
    return {TokenSources::of(session), ItemLookupParts::of(session)};
}
namespace {

constexpr auto kMessageDuration = std::chrono::seconds(3);

// Every field of the document named like the edited definition shows the text and is
// marked changed; change tracking collects it from there at the next save, and the save
// first asks the field's kind whether it reads the text (form/unreadable_values.h).
void markDefinitions(FormHeader& document, const MenuFormField& edited, const std::string& text)
{
    if (!document.formFields)
        return;
    for (MenuFormField& field : *document.formFields) {
        if (field.name == edited.name) {
            field.textEditingController = text;
            field.isValueChanged = true;
            if (!field.inputType)
                field.inputType = edited.inputType;  // the kind the control drew it as
        }
    }
}

Json* dataMapOf(FormHeader& document)
{
    return document.formData && document.formData->is_object() ? &*document.formData : nullptr;
}

void writeDataAndChanges(FormHeader& document, const std::string& key, const std::string& text)
{
    if (Json* data = dataMapOf(document))
        (*data)[key] = withTypedText(data->value(key, Json()), text);
    if (!document.changedData)
        document.changedData = std::make_shared<Json>(Json::object());
    if (document.changedData->is_object())
        (*document.changedData)[key] = text;
}

MenuFormField definitionOf(const FieldEdit& edit)
{
    return edit.definition ? *edit.definition : MenuFormField(edit.fieldName);
}

// A text left in a field: into the field's definitions and, for a record that does not
// keep its rows under "items" (those the save walk writes), its data and change record.
void writeLeftText(FormHeader& document, const FieldEdit& edit, const std::string& text)
{
    markDefinitions(document, definitionOf(edit), text);
    const Json* data = dataMapOf(document);
    if (data && !data->contains("items"))
        writeDataAndChanges(document, edit.fieldName, text);
}

// A typed item or product of a record whose system looks items up needs an organisation
// chosen first; without one the field is emptied where its text was written, in the record
// it belongs to (a line of the form, or the form itself), so that a save sends what the
// field shows.
void checkOrganization(const ItemLookupParts& items, const FieldEdit& edit, const FieldDocuments& documents,
                       FieldEditOutcome& outcome)
{
    if (!documents.topLevelFormHeader)
        return;
    AssignFormValidation validation(items);
    validation.formHeader = documents.topLevelFormHeader;
    validation.fieldName = edit.fieldName;
    validation.fieldValue = edit.text;
    validation.formName = edit.formName ? Json(*edit.formName) : Json();
    validation.assignValidation();
    if (validation.validationStatus != false)
        return;
    outcome.text = "";
    outcome.message = SnackBarMessage{std::string(AssignFormValidation::kNoOrganization),
                                      AssignFormValidation::kNoOrganizationColor, kMessageDuration};
    if (documents.formHeader)
        writeLeftText(*documents.formHeader, edit, "");
}

bool changesByUser(const FieldEdit& edit)
{
    if (edit.readOnly || edit.kind == FieldEditKind::defaultShown)
        return false;
    return edit.kind != FieldEditKind::leftText || edit.valueChanged;
}

FieldEditOutcome leaveText(const FieldEditParts& parts, const FieldEdit& edit, const FieldDocuments& documents)
{
    FieldEditOutcome outcome;
    FormHeader* document = documents.formHeader.get();
    const bool written = edit.valueChanged && !edit.readOnly && document && edit.definition;
    if (written)
        writeLeftText(*document, edit, edit.text);
    if (edit.definition && StringExtension::isNotNull(edit.definition->fieldFormula)) {
        const auto applied = FormulaField{.menuFormField = edit.definition,
                                          .formHeader = documents.formHeader,
                                          .topLevelFormHeader = documents.topLevelFormHeader,
                                          .openForms = documents.openForms.get()}
                                 .getValueFromFieldFormula(parts.tokens, FormAction::onChange,
                                                           documents.formHeader, documents.topLevelFormHeader);
        if (!applied)
            outcome.error = applied.error();
    }
    // Only a typed item is checked: one the user passes by keeps its value.
    if (written && (edit.fieldName == "Item" || edit.fieldName == "Product"))
        checkOrganization(parts.items, edit, documents, outcome);
    return outcome;
}

}  // namespace

bool FieldEditOutcome::operator==(const FieldEditOutcome& other) const
{
    const auto sameMessage = [](const auto& a, const auto& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->text == b->text && a->color == b->color && a->duration == b->duration));
    };
    return text == other.text && error == other.error && sameMessage(message, other.message) &&
           otherTexts == other.otherTexts;
}

FieldEditOutcome applyFieldEdit(const FieldEditParts& parts, const FieldEdit& edit, const FieldDocuments& documents)
{
    // What the field held is what the user's change is measured against.
    if (documents.formHeader && changesByUser(edit))
        noteUserEdit(*documents.formHeader, definitionOf(edit).name);
    if (edit.kind == FieldEditKind::leftText)
        return leaveText(parts, edit, documents);
    FormHeader* document = documents.formHeader.get();
    if (!document || edit.readOnly)
        return {};
    markDefinitions(*document, definitionOf(edit), edit.text);
    if (edit.kind == FieldEditKind::picked)
        writeDataAndChanges(*document, edit.fieldName, edit.text);
    else if (edit.kind == FieldEditKind::defaultShown) {
        if (Json* data = dataMapOf(*document))
            (*data)[definitionOf(edit).name] = edit.text;
    }
    return {};
}

}  // namespace plexar
