// The pre-fills that build their lines from the selected rows alone: inventory,
// receiving, shipment and cycle-count transactions.
#include <stdexcept>

#include "backend/oracle/oracle_cloud_transactions.h"
#include "definition/entity_definition.h"
#include "session/global_settings.h"
#include "util/value_text.h"

namespace plexar::oracle_cloud {
namespace {

// Shared by inventoryTransactionLine and receiptDeliveryLine, so a change here alters both kinds
// of line.
const KeyRenames kInventoryRenames = {{"ItemNumber", "Item"}, {"PrimaryUOMValue", "TransactionUnitOfMeasure"}};
const KeyRenames kReceiptRequestRenames = {{"PrimaryUOMValue", "UnitOfMeasure"}};
const KeyRenames kShipmentRenames = {{"OrganizationCode", "ShipFromOrganizationCode"},
                                     {"ShippingCarrier", "CarrierPartyName"},
                                     {"ShippingServiceLevel", "ServiceLevel"},
                                     {"ShippingMode", "ModeOfTransport"}};
const KeyRenames kCycleCountRenames = {{"ItemNumber", "Item"},
                                       {"OrganizationCode", "ShipFromOrganizationCode"},
                                       {"CycleCountName", "CountName"},
                                       {"CountUOM", "CountUnitOfMeasure"}};

// A JSON null and the literal text "null" both count as no value, so a row whose null was already
// turned into text adds no serial rule.
bool holdsText(const Json& value)
{
    return !value.is_null() && textForm(value) != "null";
}

// The date and the employee are written after the renaming, so they replace whatever the row
// brought under those keys. The two employee keys are set independently, each only when its
// default exists.
Json cycleCountLine(const TransactionPrefill& prefill, const Json& source)
{
    Json line = renamedCopy(source, kCycleCountRenames);
    line["CountDate"] = prefill.today();
    if (const auto employee = prefill.defaultEmployeeName())
        line["CountedByEmployeeName"] = *employee;
    if (const auto& id = prefill.settings().defaultEmployeeId())
        line["CountedByEmployeeId"] = *id;
    return line;
}

}  // namespace

Result<> inventoryTransactionLine(TransactionPrefill& prefill)
{
    Json line = Json::object();
    // The row is walked key by key, since the two control values need more than a rename: they
    // also register a serial rule for the item.
    for (const auto& [key, value] : prefill.row().items()) {
        if (key == "SerialGenerationValue" || key == "LotControlValue") {
            if (holdsText(value)) {
                // The item is looked up in the line built so far, so it is known only if
                // "ItemNumber" was visited before this key; otherwise the rule is added without an
                // item.
                const auto item = line.contains("Item") ? std::optional(textForm(line["Item"])) : std::nullopt;
                // The rule for "LotControlValue" keeps the key as it is, while the one for
                // "SerialGenerationValue" is registered with a lower-case first letter.
                prefill.addSerialRule("ItemNumber", item,
                                      key == "LotControlValue" ? key : std::string("serialGenerationValue"), value);
            }
            // The control value stays on the line under its own key, even when it is null and gave
            // no rule.
            line[key] = value;
            continue;
        }
        line.update(renamedCopy(Json{{key, value}}, kInventoryRenames));
    }
    line["TransactionDate"] = prefill.today();
    const EntityDefinition* searched = prefill.searchedDefinition();
    // The transaction type is the post URL of the searched entity; without a definition or a post
    // URL the key is still present, with null.
    line["TransactionType"] = searched && searched->postUrl ? Json(*searched->postUrl) : Json();
    prefill.setLines(Json::array({std::move(line)}));
    return {};
}

Result<> receiptDeliveryLine(TransactionPrefill& prefill)
{
    Json line = renamedCopy(prefill.row(), kInventoryRenames);
    line["TransactionDate"] = prefill.today();
    // Only the exact text "NOT INSPECTED" leads to "ACCEPT"; a missing, null or different status,
    // such as "ACCEPTED", leads to "DELIVER".
    const bool notInspected = line.contains("InspectionStatusCode") && line["InspectionStatusCode"] == "NOT INSPECTED";
    line["TransactionType"] = notInspected ? "ACCEPT" : "DELIVER";
    prefill.setLines(Json::array({std::move(line)}));
    return {};
}

Result<> receiptLine(TransactionPrefill& prefill)
{
    Json line = renamedCopy(prefill.row(), kReceiptRequestRenames);
    line["TransactionDate"] = prefill.today();
    if (const auto employee = prefill.defaultEmployeeName())
        line["EmployeeName"] = *employee;
    line["TransactionType"] = "RECEIVE";
    line["AutoTransactCode"] = "RECEIVE";
    prefill.setLines(Json::array({std::move(line)}));
    return {};
}

Result<> shipmentLine(TransactionPrefill& prefill)
{
    Json line = renamedCopy(prefill.row(), kShipmentRenames);
    line["ActualShipDate"] = prefill.today();
    // The flag is the text "false", not a JSON boolean.
    line["AutomaticallyPackFlag"] = "false";
    prefill.setLines(Json::array({std::move(line)}));
    return {};
}

// One line per selected row.
Result<> cycleCountLines(TransactionPrefill& prefill)
{
    Json lines = Json::array();
    // An array gives one line per row, and an empty array therefore sets an empty list of lines. A
    // selection of another kind falls back to the single current row.
    const Json& selected = prefill.selection();
    if (selected.is_array()) {
        for (const Json& row : selected) {
            // Thrown before setLines is reached, so one bad row leaves the pre-fill without lines
            // from this call instead of with part of them.
            if (!row.is_object())
                throw std::runtime_error("A selected cycle count row is no record");
            lines.push_back(cycleCountLine(prefill, row));
        }
    } else {
        lines.push_back(cycleCountLine(prefill, prefill.row()));
    }
    prefill.setLines(std::move(lines));
    return {};
}

}  // namespace plexar::oracle_cloud
