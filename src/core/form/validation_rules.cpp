// Serial-number rules of transaction documents.
#include "form/validation_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "backend/backend_system.h"
#include "backend/default_systems.h"
#include "backend/rest_service.h"
#include "session/login_state.h"
#include "util/log.h"
#include "util/percent_encoding.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// Oracle's serial number control: code and text.
constexpr std::array<std::pair<int, std::string_view>, 4> kSerialGenerations = {{
    {1, "No Serial Number Control"},
    {2, "Predefined serial numbers"},
    {5, "Dynamic entry at inventory receipt"},
    {6, "Dynamic entry at sales order issue"},
}};

bool sameWord(const std::optional<std::string>& text, std::string_view word)
{
    return text && equalsIgnoringCase(*text, word);
}

bool isOrganizationKey(std::string_view key)
{
    return key == "OrganizationId" || key == "OrganizationCode";
}

}  // namespace

void AssignFormValidation::assignValidation()
{
    const bool fromTyping = !controlValue || !controlName;
    if (fieldName == "Item" || fieldName == "ItemNumber") {
        if (fromTyping)
            runOrganizationCheck();
        else if (sameWord(controlName, "SerialGenerationValue"))
            _addSerialFormValidation(controlValue);
    } else if (fieldName == "Product") {
        if (fromTyping)
            runOrganizationCheck();
        else if (sameWord(controlName, "SerialNumberProfile"))
            _addSerialProfileValidation(controlValue);
    }
}

void AssignFormValidation::runOrganizationCheck()
{
    const Json organization = _validateAjxSelectFieldForItem();
    if (!organization.empty()) {
        _createFormValidationConditionForItems(organization);
        validationStatus = true;
        return;
    }
    if (context)
        context({std::string(kNoOrganization), kNoOrganizationColor, std::chrono::seconds(3)});
    validationStatus = false;
}

Json AssignFormValidation::_validateAjxSelectFieldForItem() const
{
    if (!formHeader || !formHeader->changedData || !formHeader->changedData->is_object())
        return Json::object();
    const auto entry = formHeader->changedData->find(textForm(formName));
    if (entry == formHeader->changedData->end() || !entry->is_object())
        return Json::object();
    for (const auto& [key, value] : entry->items()) {
        if (isOrganizationKey(key))
            return {{key, textForm(value)}};
        if (!value.is_object())
            continue;
        for (const auto& [rowKey, rowValue] : value.items())
            if (isOrganizationKey(rowKey))
                return {{rowKey, textForm(rowValue)}};
    }
    return Json::object();
}

std::optional<Json> AssignFormValidation::fetchCloudEntityDetails(const std::string& query) const
{
    const EntityType lookup = typePlaying(&SystemRoles::reachesErp);
    const auto instance = _clients.logins().getAppInstance(lookup);
    if (!instance) {
        _clients.log().write("AssignFormValidation: no " + systemNameOf(lookup) + " login to look the item up");
        return std::nullopt;
    }
    const auto& definition = formHeader ? formHeader->entityDefinition : nullptr;
    const std::optional<std::string> module = definition ? definition->entityModule : std::nullopt;
    auto found = _clients.clientOf(*instance)->fetchEntityDetails(module, "itemsV2", query);
    if (!found) {
        _clients.log().write("AssignFormValidation: " + found.error());
        return std::nullopt;
    }
    return *found;
}

void AssignFormValidation::_createFormValidationConditionForItems(const Json& organization)
{
    formHeader->formValidationConditions = std::make_shared<std::vector<FormValidationCondition>>();
    // Values are encoded once here; "=" and ";" stay the query's separators.
    std::string query = "ItemNumber=" + percentEncode(fieldValue.value_or("null")) + ";";
    for (const auto& [key, value] : organization.items())
        query += key + "=" + percentEncode(textForm(value)) + ";";
    const auto data = fetchCloudEntityDetails(query);
    if (!data || !data->is_object())
        return;
    const Json items = data->value("items", Json());
    if (!items.is_array() || items.empty() || !items.front().is_object() ||
        !items.front().contains("SerialGenerationValue"))
        return;
    const Json& serialGeneration = items.front()["SerialGenerationValue"];
    _addSerialFormValidation(serialGeneration.is_null() ? std::nullopt
                                                        : std::optional<std::string>(textForm(serialGeneration)));
}

void AssignFormValidation::_addSerialFormValidation(const std::optional<std::string>& serialGeneration)
{
    const std::string text = serialGeneration.value_or("null");
    const auto code = std::find_if(kSerialGenerations.begin(), kSerialGenerations.end(),
                                   [&](const auto& entry) { return entry.second == text; });
    if (code == kSerialGenerations.end() || code->first <= 1)
        return;
    addCondition({FormValidationConditionCode::INV_SERIAL_CONTROL, std::to_string(code->first),
                  std::string(code->second), false});
}

void AssignFormValidation::_addSerialProfileValidation(const std::optional<std::string>& profile)
{
    if (!profile)
        return;
    addCondition({kSerialProfileControl, profile,
                  "Serial profile is enabled for the product", false});
}

void AssignFormValidation::addCondition(FormValidationCondition condition)
{
    if (!formHeader)
        return;
    auto& conditions = formHeader->formValidationConditions;
    if (!conditions)
        conditions = std::make_shared<std::vector<FormValidationCondition>>();
    const bool known = std::any_of(conditions->begin(), conditions->end(),
                                   [&](const FormValidationCondition& held) { return held.code == condition.code; });
    if (!known)
        conditions->push_back(std::move(condition));
}

FormValidationType GenericFormValidation::findFormValidationType(const std::optional<std::string>& path)
{
    if (!path)
        return FormValidationType::none;
    const auto holds = [&](std::string_view word) { return path->find(word) != std::string::npos; };
    if (!holds("Transactions"))
        return holds("receivingReceipt") ? FormValidationType::receivingReceipt : FormValidationType::none;
    if (holds("inventoryTransactions"))
        return FormValidationType::inventoryTransaction;
    if (holds("resourceTransactions"))
        return FormValidationType::wipTransaction;
    if (holds("pickTransactions"))
        return FormValidationType::salesTransaction;
    return FormValidationType::none;
}

}  // namespace plexar
