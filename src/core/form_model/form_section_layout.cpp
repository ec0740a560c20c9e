/*
 * Turns one row of a document into the sections and cells of a form. sectionsOf lets
 * EntityFormUtils group the fields, then makes each cell through cellKeeping; cellOf does the same
 * for a single field. Making a cell also changes its input: the field gets its input type, options
 * or default, and the document may gain fields. Fields to be registered are therefore collected in
 * a list and join the document's formFields after the cells are made.
 */
#include "form_model/form_section_layout.h"

#include <algorithm>

#include "backend/rest_replies.h"
#include "backend/backend_system.h"
#include "definition/changed_copy.h"
#include "form_model/entity_form_utils.h"
#include "form_model/field_cells.h"
#include "form_model/select_inputs.h"
#include "session/default_value_tokens.h"
#include "session/global_settings.h"
#include "util/date_texts.h"
#include "util/identifier_labels.h"
#include "util/object_values.h"
#include "util/placeholder_text.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Creates the list on first use. Names are unique in it: a field whose name is already there is
// dropped, and the earlier entry stays as it was.
void registerField(FormHeader& formHeader, const MenuFormField& field)
{
    if (!formHeader.formFields)
        formHeader.formFields = std::make_shared<std::vector<MenuFormField>>();
    auto& fields = *formHeader.formFields;
    const bool known = std::any_of(fields.begin(), fields.end(),
                                   [&](const MenuFormField& existing) { return existing.name == field.name; });
    if (!known)
        fields.push_back(field);
}

bool isLinkList(const std::string& name, CellKind kind)
{
    const std::string lower = lowered(name);
    // "links" matches in any letter case, "FileUrl" only exactly as written, and "attachments" in
    // any case but only for cells with field details.
    return lower == "links" || name == "FileUrl" || (kind == CellKind::withFieldDetails && lower == "attachments");
}

// Child collections of SAP records and the reference maps of ServiceNow records are
// drawn as link buttons too.
bool isRecordReference(const std::string& name, const Json& value, std::optional<EntityType> type)
{
    const LinkRules& links = backendSystemOf(type).profile().links;
    // The test for an empty prefix is needed because every name starts with the empty text;
    // without it, a back end that has no prefix would show each field as a link.
    return (!links.referencePrefix.empty() && name.starts_with(links.referencePrefix)) ||
           (value.is_object() && links.objectsAreReferences);
}

Json linksOf(const Json& value)
{
    if (value.is_array())
        return value;
    // A single value is wrapped, so the links of a cell are an array in either case: an object X
    // becomes [X].
    return Json::array({value});
}

// An empty list counts as having no options, so such a field does not become a select.
bool hasOptions(const std::optional<Json>& options)
{
    return options && !options->empty();
}

// A definition's default replaces the record's value in a cell that has no details.
std::optional<Json> appliedDefault(const TokenSources& sources, MenuFormField& field)
{
    // A default that holds a placeholder is left alone here, and the record's value stays in the
    // cell.
    if (!field.defaultValue || !StringExtension::isNotNull(*field.defaultValue) || holdsPlaceholder(*field.defaultValue))
        return std::nullopt;
    // Trimming serves only the token lookup: " abc \n" is looked up as "abc", while the override
    // receives the default as it was written. A text of blanks alone becomes empty, as erasing up
    // to npos removes everything and npos + 1 wraps to 0.
    std::string trimmed = *field.defaultValue;
    trimmed.erase(0, trimmed.find_first_not_of(" \t\n"));
    trimmed.erase(trimmed.find_last_not_of(" \t\n") + 1);
    const auto& tokens = DefaultValueTokens::kDefaultValueTokens;
    if (std::find(tokens.begin(), tokens.end(), trimmed) != tokens.end())
        field.defaultValue = DefaultValueTokens::getDefaultValueOverride(sources, *field.defaultValue);
    field.isValueChanged = true;
    // If the override leaves no default, nothing is returned and the caller keeps the record's
    // value.
    return field.defaultValue ? std::optional<Json>(*field.defaultValue) : std::nullopt;
}

FieldDescription describe(const FormHeader& formHeader, const MenuFormField& field, const std::string& text,
                          bool readOnly, const std::optional<AppInstance>& appInstance)
{
    FieldDescription description;
    description.entityFormField = field;
    description.eName = field.name;
    // A label from the definition is taken as it is; only a missing one is made from the field's
    // name.
    description.eLabel = field.label ? field.label : getCapitalWords(field.name);
    description.eValue = Json(text);
    description.isReadOnly = readOnly;
    description.isRequired = field.isRequired;
    description.isHidden = field.isHidden;
    description.maxLength = field.maxLength;
    description.inputType = field.inputType;
    description.selectList = field.selectList;
    description.rowIndex = 0;
    description.buttonPath = formHeader.entityPath;
    description.entityType = formHeader.entityType();
    description.appInstance = appInstance;
    return description;
}

void addMarkerField(std::vector<MenuFormField>& fields, const std::string& name, const std::string& defaultValue,
                    const std::string& label)
{
    // The check by name keeps a marker from being added twice when the same document is drawn
    // again.
    const bool known =
        std::any_of(fields.begin(), fields.end(), [&](const MenuFormField& field) { return field.name == name; });
    if (!known)
        fields.push_back(MenuFormField(name, {.label = label, .inputType = InputType::textField,
                                              .defaultValue = defaultValue, .isReadonly = true}));
}

// A row that stands for a new entity of a parent record: the document becomes that new
// record, its change record names the parent key, and its fields show both markers. The
// markers join a changed copy of the document's definition; the definition it shares with
// other documents and the caches stays as it is.
void applyNewEntityMarker(FormHeader& formHeader, const Json& row)
{
    // The row's marker has to be the boolean true; a missing marker or a text "true" leaves the
    // document unchanged.
    if (!row.is_object() || row.value("qorvaneNewEntityDefinition", Json()) != Json(true))
        return;
    formHeader.formViewMode = FormViewMode::create;
    // Without a parent key the document is still switched to create mode, but it gets neither a
    // change record nor marker fields.
    const auto parentKey = row.find("qorvaneParentPrimaryKeyValue");
    if (parentKey == row.end())
        return;
    (*formHeader.changedData)[formHeader.entityPath.value_or("")] =
        Json{{"0", {{"qorvaneParentPrimaryKeyValue", *parentKey}, {"qorvaneNewEntityDefinition", 1}}}};
    const auto& definition = formHeader.entityDefinition;
    if (!definition || !definition->formFields || definition->formFields->empty())
        return;
    // A copy of the list, since the definition's fields are shared and must not grow in place.
    auto fields = *definition->formFields;
    addMarkerField(fields, "qorvaneNewEntityDefinition", "true", "New Entity");
    addMarkerField(fields, "qorvaneParentPrimaryKeyValue", parentKey->get<std::string>(), "Parent Key");
    // The definition is replaced only if a marker was really added. With 5 fields the first
    // drawing gives 7 and makes a copy; the next one starts from 7, adds nothing and keeps the
    // definition.
    if (fields.size() != definition->formFields->size())
        formHeader.entityDefinition = changedCopy(definition, [&](EntityDefinition& copy) {
            copy.formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
        });
}

}  // namespace

std::optional<CellLayout> FormSectionLayout::cellOf(const CellSources& sources, FormHeader& formHeader, MenuFormField& field,
                                                    const Json& row, const std::string& tabName,
                                                    const std::optional<AppInstance>& appInstance)
{
    // The field passed in may be an element of the document's own list, and adding to a vector can
    // move its elements. Registration therefore waits until the cell is finished.
    std::vector<MenuFormField> shown;
    auto cell = cellKeeping(sources, formHeader, field, row, tabName, appInstance, shown);
    for (const MenuFormField& kept : shown)
        registerField(formHeader, kept);
    return cell;
}

// Decides in order whether the field is hidden, a set of links, a plain text line or an input
// cell, and returns as soon as one applies. Nothing is returned for a hidden field. Fields to
// register go into `shown`; the caller has to register them once it no longer uses `field`.
std::optional<CellLayout> FormSectionLayout::cellKeeping(const CellSources& sources, FormHeader& formHeader,
                                                         MenuFormField& field, const Json& row,
                                                         const std::string& tabName,
                                                         const std::optional<AppInstance>& appInstance,
                                                         std::vector<MenuFormField>& shown)
{
    const CellKind kind = FieldCells::kindFor(formHeader, tabName);
    const EntityDefinition* definition = formHeader.entityDefinition.get();
    const AppInstance* instance = appInstance ? &*appInstance : nullptr;
    // The copy is made before the hide test and before the input type is settled, so with field
    // details a hidden field is registered too, in the state the definition gave it.
    if (kind == CellKind::withFieldDetails)
        shown.push_back(field);
    std::optional<Json> value = FieldCells::cellValue(row, field.name);
    if (RestReplies::hideField(field.name, formHeader.entityDefinition.get()))
        return std::nullopt;
    // A value the service keeps itself shows as a value of its kind and takes no typing;
    // nor does an object that is no one value (an address), which shows its words.
    const std::optional<InputType> serviceOnly = backendSystemOf(formHeader.entityType()).serviceOnlyMember(field.name);
    const bool readOnly = FieldCells::isReadOnly(formHeader, field, kind) || (value && isReadAsWords(*value));

    CellLayout cell;
    // A field without a value is never drawn as links, whatever its name; it goes on as an
    // ordinary cell. A link cell returns before options and defaults are looked up and carries no
    // description.
    if (value && (isLinkList(field.name, kind) || isRecordReference(field.name, *value, formHeader.entityType()))) {
        cell.kind = CellLayout::Kind::links;
        cell.links = linksOf(*value);
        cell.key = field.name;
        cell.value = *value;
        return cell;
    }

    std::optional<std::string> deferredSource;
    // Only a cell with field details passes its instance and field to the lookup; otherwise the
    // field's name and the definition have to be enough.
    std::optional<Json> options = kind == CellKind::withFieldDetails
                                      ? SelectInputs::checkIfSelectInput(sources.lists, field.name, instance,
                                                                         definition, &field)
                                      : SelectInputs::checkIfSelectInput(sources.lists, field.name, nullptr,
                                                                         definition, nullptr);
    if (kind == CellKind::withFieldDetails) {
        // The field's own list comes first, then the options found, and both turn the field into a
        // select whatever type it had. A type set by the definition comes next, and a guess from
        // the service or the name is the last resort.
        if (field.selectList && !field.selectList->empty())
            field.inputType = InputType::select;
        else if (hasOptions(options)) {
            field.inputType = InputType::select;
            field.selectList = options;
        } else if (!field.inputType)
            field.inputType = serviceOnly.value_or(FieldCells::inputTypeFromName(field.name, kind));
        // The type has to be settled before this, because only a deferred select or a text field
        // can take its values from a deferred source.
        if (definition && (field.inputType == InputType::defferedSelect || field.inputType == InputType::textField))
            deferredSource =
                SelectInputs::checkDeferredSelectInput(sources.tokens.settings, instance, row, *definition, field);
        // This result replaces the record's value even when it is empty, so it is given the
        // current text to work from. Inside this block the name stands for the value's text, not
        // for the list of fields to register.
        const auto shown = SelectInputs::updateDefaultValueOverride(
            sources.tokens, formHeader, field, value ? std::optional<std::string>(FieldCells::valueText(value)) : std::nullopt,
            instance);
        value = shown ? std::optional<Json>(*shown) : std::nullopt;
        // A field can be declared a select without any list to choose from; it becomes a text
        // field so that a value can still be typed.
        if (field.inputType == InputType::select && !hasOptions(options) &&
            !(field.selectList && !field.selectList->empty()))
            field.inputType = InputType::textField;
    } else {
        field.inputType = hasOptions(options) ? InputType::select
                                              : serviceOnly.value_or(FieldCells::inputTypeFromName(field.name, kind));
        field.isReadonly = readOnly;
        field.label = getCapitalWords(field.name);
        // Registered with its type, read-only mark and label already set, but before a default or
        // a list of options is put on it.
        shown.push_back(field);
        // Follows the registration and replaces the record's value only when a default applies.
        if (auto applied = appliedDefault(sources.tokens, field))
            value = std::move(applied);
        // The field's own list wins over the options found; the winner is then stored on the
        // field, so that the cell's description and the check below see the same list.
        if (field.selectList && !field.selectList->empty())
            options = field.selectList;
        field.selectList = options;
        if (definition && field.inputType == InputType::textField)
            deferredSource =
                SelectInputs::checkDeferredSelectInput(sources.tokens.settings, instance, row, *definition, field);
        if (field.inputType == InputType::select && !hasOptions(options))
            field.inputType = InputType::textField;
    }
    const std::string text = FieldCells::valueText(value);
    // In this mode a field such as city with the value Paris is drawn as the line "city :  Paris",
    // without an input. With an empty text the line ends after the separator, and the value is not
    // read at all.
    if (formHeader.formViewMode == FormViewMode::noFormReadOnly && kind == CellKind::withFieldDetails) {
        cell.kind = CellLayout::Kind::textLine;
        cell.text = field.name + " :  " + (text.empty() ? text : shownValueText(*value));
        return cell;
    }
    // Made last, as it copies the field with the type, list and default settled above.
    cell.description = describe(formHeader, field, text, readOnly, appInstance);
    cell.description.lovHrefPath = deferredSource;
    return cell;
}

std::vector<SectionLayout> FormSectionLayout::sectionsOf(const CellSources& sources, FormHeader& formHeader, const Json& row,
                                                         const std::string& tabName,
                                                         const std::optional<AppInstance>& appInstance,
                                                         const DeviceDetails& device, bool nonFormPage)
{
    EntityFormUtils builder;
    if (nonFormPage) {
        // Comes before the fields are made, because it can switch the document to create mode and
        // give it a new definition that holds the marker fields.
        applyNewEntityMarker(formHeader, row);
        builder.createNonFormPageFields(formHeader, row);
    } else {
        builder.createMappedEntityFormFieldsList(formHeader, row);
    }
    const bool basics = lowered(tabName) == "basics";
    const bool expandAll = formHeader.formExpanded.value_or(false);
    // An unknown width counts as 0, so the form is laid out as on a narrow device.
    const double deviceWidth = device.deviceWidth.value_or(0);

    // The section fields may point into the document's own field list: the fields the cells
    // show join that list only once every cell is made, so that no pointer is left dangling.
    std::vector<MenuFormField> shown;
    std::vector<SectionLayout> sections;
    for (std::size_t index = 0; index < builder.fieldGroupNames.size(); ++index) {
        const std::string& name = builder.fieldGroupNames[index];
        SectionLayout section;
        section.name = name;
        // A group without a usable name gets a fixed title. Trailing blanks are cut off below,
        // whichever way the title was made.
        section.title = StringExtension::isNotNull(name) ? getCapitalWords(name).value_or(name)
                                                         : "Default Elements";
        while (!section.title.empty() && section.title.back() == ' ')
            section.title.pop_back();
        section.untitled = basics && index == 0 && deviceWidth > 600;
        // On the "Basics" tab the first three groups start open, index 0 to 2. With five groups, 3
        // and 4 stay folded unless the document is marked as expanded. The index counts groups
        // that are later dropped for having no cells.
        section.openAtStart = section.untitled || expandAll || (basics && index <= 2);
        // Worked out once for the group, so all its cells are equally wide.
        const double width = FieldCells::width(name, formHeader, device, device.fieldWidth);
        for (const SectionField& field : builder.mappedFormFields[name]) {
            auto cell = cellKeeping(sources, formHeader, *field, row, tabName, appInstance, shown);
            if (!cell)
                continue;
            cell->width = width;
            section.cells.push_back(std::move(*cell));
        }
        // A group whose fields are all hidden leaves no empty heading behind.
        if (!section.cells.empty())
            sections.push_back(std::move(section));
    }
    // Fields are registered even if their group was dropped, since the list is filled while the
    // cells are made.
    for (const MenuFormField& kept : shown)
        registerField(formHeader, kept);
    return sections;
}

}  // namespace plexar
