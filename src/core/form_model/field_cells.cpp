/*
 * Decides how one cell of a form behaves: its control, its value, whether it can be typed into and
 * how wide it is. The functions keep no state and work from the record, the field and the cell
 * kind passed in. kindFor picks that kind, and the control and typing rules depend on it. The
 * typing rules build on each other: takesNoTyping is the base, isReadOnly adds the form's mode,
 * and isTypedOnNewRecord adds whether the field is drawn.
 */
#include "form_model/field_cells.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "backend/backend_system.h"
#include "backend/rest_replies.h"
#include "util/audit_fields.h"
#include "util/object_values.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

constexpr std::array<std::string_view, 21> kFlagNames{
    "isReadonly",     "isHidden",     "isRequired",    "allow_get",         "allow_post",
    "allow_delete",   "allow_patch",  "isConfirmationRequired", "isNotPosted", "isNotCopied",
    "isPostedOnPatch", "isRequiredInSearch", "isPrimaryKey", "isIntransient", "isNotSelectable",
    "isUniqueKey",    "isForeignKey", "isReadonlyAfterInsert", "isDisabled", "isPrintable",
    "enable_flag"};

template <std::size_t N>
bool nameIsAmong(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Returns a view into the caller's text, so the result must not outlive that text.
std::string_view trimmed(std::string_view text)
{
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether `name` is longer than `longerThan` and ends in `ending`, letter case ignored.
bool endsInLonger(std::string_view name, std::string_view ending, std::size_t longerThan)
{
    // The length limit keeps a bare "date" from counting as a date field: with a limit of 4,
    // "date" fails and "due_date" passes. The second test keeps the subtraction below from
    // wrapping around.
    if (name.size() <= longerThan || name.size() < ending.size())
        return false;
    const auto tail = name.substr(name.size() - ending.size());
    // Only the name is lowered, so `ending` must be given in lower case.
    return std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace

bool FieldCells::isAuditName(std::string_view name)
{
    return isAuditField(name);
}

bool FieldCells::isFlagName(std::string_view name)
{
    // After trimming, the comparison is exact, letter case included.
    return nameIsAmong(kFlagNames, trimmed(name));
}

InputType FieldCells::inputTypeFromName(std::string_view name, CellKind kind)
{
    if (endsInLonger(name, "date", 4))
        return InputType::date;
    // A cell with details needs the longer ending, so "startTime" stays a text field there but
    // becomes a date and time in a cell without details. "orderDateTime" is a date and time in
    // both.
    const bool dateTime = kind == CellKind::withFieldDetails ? endsInLonger(name, "datetime", 8)
                                                             : endsInLonger(name, "time", 4);
    if (dateTime)
        return InputType::dateTime;
    if (isFlagName(name))
        return InputType::checkBox;
    return InputType::textField;
}

std::optional<Json> FieldCells::cellValue(const Json& formData, const std::string& name)
{
    if (!formData.is_object())
        return std::nullopt;
    const std::string pascal = StringExtension::snakeToPascalCase(name);
    std::string camel = pascal;
    if (!camel.empty())
        camel[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(camel[0])));
    // The order matters because a null ends the search: with "due_date" null and "dueDate" filled,
    // the field "due_date" has no value.
    for (const std::string& key : {name, pascal, camel}) {
        const auto found = formData.find(key);
        if (found != formData.end())
            return found->is_null() ? std::nullopt : std::optional<Json>(*found);
    }
    return std::nullopt;
}

bool FieldCells::takesNoTyping(const MenuFormField& field, std::optional<EntityType> type, CellKind kind)
{
    if (isAuditName(field.name) || backendSystemOf(type).serviceOnlyMember(field.name))
        return true;
    // Flags that are not set count as false. A cell without details ignores both flags.
    return kind == CellKind::withFieldDetails && (field.isReadonly.value_or(false) || field.isDisabled.value_or(false));
}

bool FieldCells::isReadOnly(const FormHeader& formHeader, const MenuFormField& field, CellKind kind)
{
    return takesNoTyping(field, formHeader.entityType(), kind) ||
           (kind == CellKind::withFieldDetails && formHeader.formViewMode == FormViewMode::readOnly);
}

bool FieldCells::isTypedOnNewRecord(const FormHeader& record, const MenuFormField& field)
{
    const bool drawn = !field.isHidden.value_or(false) && !RestReplies::hideField(field.name, record.entityDefinition.get());
    // The empty tab name leaves the "Actions" exception out, so the kind depends only on how many
    // fields the definition describes. The form's view mode plays no part here.
    return drawn && !takesNoTyping(field, record.entityType(), kindFor(record, {}));
}

CellKind FieldCells::kindFor(const FormHeader& formHeader, const std::string& tabName)
{
    const auto& definition = formHeader.entityDefinition;
    const bool described = definition && definition->formFields && definition->formFields->size() >= 2;
    return described && tabName != "Actions" ? CellKind::withFieldDetails : CellKind::withoutFieldDetails;
}

double FieldCells::width(const std::string& sectionName, const FormHeader& formHeader, const DeviceDetails& device,
                         double unnamedWidth)
{
    std::string lower = sectionName;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Without a known device width, the full width falls back to the field width.
    const double full = device.deviceWidth.value_or(device.fieldWidth);
    // This test comes before the one for an empty name, so a section without name on a
    // noFormReadOnly page gets the full width. With a device width of 400 and a field width of
    // 180, "LINKS" gets 400 and an ordinary named section 180.
    if (lower == "links" || lower == "attachments" || formHeader.formViewMode == FormViewMode::noFormReadOnly)
        return full;
    if (sectionName.empty())
        return unnamedWidth;
    return device.fieldWidth;
}

std::string FieldCells::valueText(const std::optional<Json>& value)
{
    if (!value)
        return {};
    const std::string text = fieldText(*value);
    return StringExtension::isNotNull(text) ? text : std::string();
}

}  // namespace plexar
