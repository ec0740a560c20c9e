/*
 * Covers both ends of a pick from a list of values: the request the dialog opens with, and the
 * writing of its result. The request settles the entity type first, because the instance depends
 * on it, and completes the record from its parent before the path is filled. The result is reduced
 * to a row and its code, or to none on cancel; the row is then copied into the other fields and
 * the code goes through the ordinary field edit. Both the request and the applied pick change the
 * record they are given.
 */
#include "lookup/lookup_pick.h"

#include "backend/backend_system.h"
#include "fields/field_dispatch.h"
#include "lookup/lookup_names.h"
#include "lookup/picked_row_copy.h"
#include "session/login_state.h"
#include "util/common_utils.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {
namespace {

std::optional<AppInstance> instanceFor(const LoginState& logins, const FieldDescription& description, EntityType type)
{
    // Comes before the other sources, so a local type gets no instance even when the description
    // names one.
    if (backendSystemOf(type).profile().address.localTable)
        return std::nullopt;
    if (description.appInstance)
        return description.appInstance;
    const auto& definition = description.entityFormField;
    const auto& loaded = logins.loadedAppInstanceList();
    if (definition && definition->applicationCode && loaded) {
        // Walks backwards so that the last loaded instance wins when several share the application
        // code. Without a match the type's own login is used below.
        for (auto instance = loaded->rbegin(); instance != loaded->rend(); ++instance)
            if (instance->applicationCode == definition->applicationCode)
                return *instance;
    }
    return logins.getAppInstance(type);
}

// Zero, false and empty arrays count as set, so a parent's value does not overwrite them.
bool isUnset(const Json& value)
{
    return value.is_null() || (value.is_string() && !StringExtension::isNotNull(value.get<std::string>()));
}

// The record's data takes what it lacks from its parent's.
void completeFromParent(FormHeader& record)
{
    // The lock keeps the parent alive while its data is read. If it is already gone, the record
    // stays as it was.
    const auto parent = record.parentFormCopy.lock();
    if (!parent || !parent->formData || !parent->formData->is_object())
        return;
    if (!record.formData || !record.formData->is_object())
        record.formData = Json::object();
    for (const auto& entry : parent->formData->items()) {
        // The record's own values win: {"Org": null, "Id": 5} under a parent with {"Org": "A",
        // "Id": 9} becomes {"Org": "A", "Id": 5}.
        const auto own = record.formData->find(entry.key());
        if (own == record.formData->end() || isUnset(*own))
            (*record.formData)[entry.key()] = entry.value();
    }
}

// The texts the record's fields hold, in field order.
std::vector<std::optional<std::string>> fieldTexts(const FormHeader& record)
{
    // A field without a text still takes a slot, which keeps the positions in line with the fields
    // for textsChangedSince.
    std::vector<std::optional<std::string>> texts;
    if (record.formFields)
        for (const MenuFormField& field : *record.formFields)
            texts.push_back(field.textEditingController);
    return texts;
}

// The fields other than `picking` whose texts differ from `before` (a field added since
// counts when it holds a text).
std::vector<std::pair<std::string, std::string>> textsChangedSince(
    const FormHeader& record, const std::vector<std::optional<std::string>>& before, const std::string& picking)
{
    std::vector<std::pair<std::string, std::string>> changed;
    if (!record.formFields)
        return changed;
    for (std::size_t index = 0; index < record.formFields->size(); ++index) {
        const MenuFormField& field = (*record.formFields)[index];
        // Fields are matched by position, so this holds only while the copy keeps their order. A
        // field past the old end is compared with none.
        const std::optional<std::string> was = index < before.size() ? before[index] : std::nullopt;
        // A text that was removed altogether is not reported, as there is no new text to show.
        if (field.name != picking && field.textEditingController && field.textEditingController != was)
            changed.emplace_back(field.name, *field.textEditingController);
    }
    return changed;
}

bool isCancel(const Json& value)
{
    return value.is_string() && value.get<std::string>() == kNoUserActionIsSelected;
}

}  // namespace

LookupRequest lookupRequestFor(const LoginState& logins, const FieldDescription& description, FormHeader* record)
{
    LookupRequest request;
    request.entityType = description.entityType.value_or(typePlaying(&SystemRoles::typesUntypedLists));
    request.appInstance = instanceFor(logins, description, request.entityType);
    if (const auto& definition = description.entityFormField) {
        for (const auto& name : {definition->selectPathCodeFieldLabel, definition->selectPathCodeFieldName})
            if (name)
                request.searchFields.emplace_back(*name, getCapitalWords(*name).value_or(*name));
    }
    const std::optional<std::string> path = lovHrefPathOf(description);
    if (record) {
        completeFromParent(*record);
        // A record still without data gets an empty object, because the replacement works on a
        // reference to it.
        Json& data = record->formData ? *record->formData : record->formData.emplace(Json::object());
        request.entityPath = CommonUtils::replacePathParamsWithValue(path, data, linkQueryForms());
    } else {
        // Without a record there are no values to fill in, so placeholders stay in the path.
        request.entityPath = path;
    }
    return request;
}

// An object here means that the code column was not found; the caller then leaves the field's text
// alone.
std::optional<std::string> PickedValue::text() const
{
    if (value.is_object())
        return std::nullopt;
    return textForm(value);
}

std::optional<PickedValue> pickedValueOf(const Json& dialogResult, const std::optional<MenuFormField>& definition)
{
    if (dialogResult.is_null() || isCancel(dialogResult))
        return std::nullopt;
    // The value starts as the whole result and is narrowed to the code when the row holds that
    // column: {"Code": "A1", "Name": "Alpha"} with code column "Code" gives "A1". A plain result
    // such as "A1" is both row and value.
    PickedValue picked{dialogResult, dialogResult};
    if (dialogResult.is_object() && definition && definition->selectPathCodeFieldName
        && dialogResult.contains(*definition->selectPathCodeFieldName))
        picked.value = dialogResult[*definition->selectPathCodeFieldName];
    // The cancel marker may also arrive inside the code column, which shows only after the value
    // has been taken out.
    if (isCancel(picked.value))
        return std::nullopt;
    return picked;
}

FieldEditOutcome applyLookupPick(const FieldEditParts& parts, LookupPick pick, const FieldDocuments& documents)
{
    const auto& definition = pick.leave.definition;
    std::vector<std::pair<std::string, std::string>> otherTexts;
    // The copy needs a record and label columns; without them the pick fills its own field alone.
    // When it runs, documents.page must be set, as it is dereferenced.
    if (documents.formHeader && definition && definition->selectPathCodeFieldLabel) {
        FormHeader& record = *documents.formHeader;
        // Must be taken before the copy, which changes these texts in place; afterwards no
        // difference would be left to report.
        const std::vector<std::optional<std::string>> before = fieldTexts(record);
        copyPickedRow(record, *definition, pick.picked.row,
                      copyNamesOf(*definition->selectPathCodeFieldLabel, pick.picked.row), *documents.page);
        otherTexts = textsChangedSince(record, before, definition->name);
    }
    if (const auto text = pick.picked.text()) {
        // A read-only lookup field is filled by its pick alone, so the pick is written.
        pick.leave.text = *text;
        pick.leave.readOnly = false;
        // Marks the edit as changed, and the definition's text is set to match, so that
        // applyFieldEdit sees the picked text in both places.
        pick.leave.valueChanged = true;
        if (pick.leave.definition)
            pick.leave.definition->textEditingController = *text;
    }
    FieldEditOutcome outcome = applyFieldEdit(parts, pick.leave, documents);
    // The edit may return no text of its own; the field then shows the text it was left with.
    if (!outcome.text)
        outcome.text = pick.leave.text;
    // Set last, since the outcome comes from applyFieldEdit and this replaces the list it carries.
    outcome.otherTexts = std::move(otherTexts);
    return outcome;
}

}  // namespace plexar
