// Serial-number rules of transaction documents.
#include "form/validation_rules.h"

#include <algorithm>
#include <span>
#include <utility>

#include "backend/backend_system.h"
#include "backend/rest_service.h"
#include "form/document_system.h"
#include "services/core_services.h"
#include "session/session.h"
#include "util/log.h"
#include "util/value_text.h"

namespace plexar {

ItemLookupParts ItemLookupParts::of(Session& session)
{
    return {BackendParts::of(session)};
}
namespace {

FormValidationCondition conditionOf(SerialRule rule)
{
    return {rule.code, std::move(rule.name), std::move(rule.description), false};
}

// Whether one of `fields` lets the user choose one of the `members`: shown and not read-only.
bool choosesOneOf(const std::vector<MenuFormField>* fields, std::span<const std::string_view> members)
{
    if (!fields)
        return false;
    return std::ranges::any_of(*fields, [&](const MenuFormField& field) {
        // A flag that is not set counts as false, so a field is open to the user unless it is
        // marked otherwise.
        return !field.isHidden.value_or(false) && !field.isReadonly.value_or(false) &&
               std::ranges::find(members, field.name) != members.end();
    });
}

// Whether the document, one of its child forms or one of its lines offers a field that
// chooses one of the `members`.
bool offersFieldOf(const FormHeader& document, std::span<const std::string_view> members)
{
    // The document's own fields and its definition's are both asked, so a field found in only one
    // of the lists is enough.
    if (choosesOneOf(document.formFields.get(), members) ||
        (document.entityDefinition && choosesOneOf(document.entityDefinition->formFields.get(), members)))
        return true;
    if (document.childForms)
        for (const auto& [key, child] : *document.childForms)
            if (child && offersFieldOf(*child, members))
                return true;
    if (document.formLines)
        for (const FormHeaderPtr& line : *document.formLines)
            if (line && offersFieldOf(*line, members))
                return true;
    return false;
}

}  // namespace

// Splits by where the value came from. With both a control name and a control value, the rule is
// read from that member; with either missing, the value counts as typed and goes through the
// organization check. An unset fieldName equals none of the three names and ends the run at once.
void AssignFormValidation::assignValidation()
{
    if (fieldName != "Item" && fieldName != "ItemNumber" && fieldName != "Product")
        return;
    if (!controlValue || !controlName) {
        // When this check is skipped, validationStatus keeps the value it had, so unset must be
        // told apart from false.
        if (looksUpTypedItems() && offersOrganization())
            runOrganizationCheck();
        return;
    }
    if (auto rule = backendSystemOf(formHeader.get()).serialRuleOfMember(*controlName, *controlValue))
        addCondition(conditionOf(std::move(*rule)));
}

bool AssignFormValidation::looksUpTypedItems() const
{
    return backendSystemOf(formHeader.get()).profile().lookup.looksUpItems;
}

bool AssignFormValidation::offersOrganization() const
{
    return formHeader &&
           offersFieldOf(*formHeader, backendSystemOf(formHeader.get()).profile().lookup.itemOrganizationMembers);
}

// validationStatus speaks of the organization only: it turns true once one is found, even if the
// item then has no rule or its look-up fails.
void AssignFormValidation::runOrganizationCheck()
{
    const Json organization = _validateAjxSelectFieldForItem();
    if (!organization.empty()) {
        _createFormValidationConditionForItems(organization);
        validationStatus = true;
        return;
    }
    // The message is optional but the status is not: a run without a context still ends with
    // false.
    if (context)
        context({std::string(kNoOrganization), kNoOrganizationColor, std::chrono::seconds(3)});
    validationStatus = false;
}

// Searches the changedData entry whose key is the text of formName. If "Org" is one of the
// system's members, an entry {"row1": {"Org": 5}} gives {"Org": "5"}. An empty object stands for
// every way of finding nothing: no document, no changes, no entry or no such member.
Json AssignFormValidation::_validateAjxSelectFieldForItem() const
{
    if (!formHeader || !formHeader->changedData || !formHeader->changedData->is_object())
        return Json::object();
    const auto entry = formHeader->changedData->find(textForm(formName));
    if (entry == formHeader->changedData->end() || !entry->is_object())
        return Json::object();
    const auto members = backendSystemOf(formHeader.get()).profile().lookup.itemOrganizationMembers;
    const auto isOrganization = [&](const std::string& key) {
        return std::ranges::find(members, key) != members.end();
    };
    // Each object member is searched before the next member is tried, so an organization inside an
    // earlier row wins over one at the top level that comes later. The search goes one level deep
    // and does not enter arrays.
    for (const auto& [key, value] : entry->items()) {
        if (isOrganization(key))
            return {{key, textForm(value)}};
        if (!value.is_object())
            continue;
        for (const auto& [rowKey, rowValue] : value.items())
            if (isOrganization(rowKey))
                return {{rowKey, textForm(rowValue)}};
    }
    return Json::object();
}

// Needs a document: formHeader is used unchecked, which holds because runOrganizationCheck calls
// this only with an organization that was found in the document's changes.
void AssignFormValidation::_createFormValidationConditionForItems(const Json& organization)
{
    // A typed item starts a new list, so conditions left by the item before it do not linger. The
    // search row path does not do this and adds to what is there.
    formHeader->formValidationConditions = std::make_shared<std::vector<FormValidationCondition>>();
    const std::string number = fieldValue.value_or("null");
    const std::optional<std::string> module =
        formHeader->entityDefinition ? formHeader->entityDefinition->entityModule : std::nullopt;
    const auto rule = backendSystemOf(formHeader.get())
                          .serialRuleOfItem(_items.backend.logins, _items.backend.clients,
                                            {.number = number, .organization = organization, .module = module});
    // The result has two layers: the outer one tells whether the look-up worked, the inner one
    // whether the item has a rule. A failure is only logged and leaves the new list empty; an item
    // without a rule adds nothing.
    if (!rule)
        _items.backend.log->write("AssignFormValidation: " + rule.error());
    else if (*rule)
        addCondition(conditionOf(std::move(**rule)));
}

void AssignFormValidation::addCondition(FormValidationCondition condition)
{
    if (!formHeader)
        return;
    auto& conditions = formHeader->formValidationConditions;
    if (!conditions)
        conditions = std::make_shared<std::vector<FormValidationCondition>>();
    // The first condition with a code stays; a later one with the same code is dropped, even if
    // its name or description differs.
    const bool known = std::any_of(conditions->begin(), conditions->end(),
                                   [&](const FormValidationCondition& held) { return held.code == condition.code; });
    if (!known)
        conditions->push_back(std::move(condition));
}

}  // namespace plexar
