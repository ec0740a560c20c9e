// The overrides that build their lines from the selected rows alone: inventory,
// receiving, shipment and cycle-count transactions, material documents.
#include <stdexcept>

#include "form/validation_rules.h"
#include "posting/form_override_controller.h"
#include "session/global_settings.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// Used by the inventory override and by the receiving transaction override, so a pair added here
// changes both kinds of line.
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

// The text "null" counts as no value, like a JSON null. An empty text does pass, which is why the
// serial number profile below is tested for that separately.
bool holdsText(const Json& value)
{
    return !value.is_null() && textForm(value) != "null";
}

}  // namespace

// Starts a validation on the form of formHeaderService: the field pair names the item concerned,
// the control pair the attribute and its value as text.
void FormOverrideController::assignSerialValidation(std::string fieldName, std::optional<std::string> fieldValue,
                                                    std::string attributeName, const Json& value)
{
    AssignFormValidation validation({_parts.logins, _parts.clients, _parts.log});
    validation.formHeader = formHeaderService->formHeader;
    validation.fieldName = std::move(fieldName);
    validation.fieldValue = std::move(fieldValue);
    validation.controlName = std::move(attributeName);
    validation.controlValue = textForm(value);
    validation.assignValidation();
}

void FormOverrideController::_inventoryTransactionsOverride()
{
    Json line = Json::object();
    for (const auto& [key, value] : row().items()) {
        if (key == "SerialGenerationValue" || key == "LotControlValue") {
            if (holdsText(value)) {
                // The item is read from the line built so far, so it is found only when the row's
                // item key was visited before this one. Otherwise the validation gets no field
                // value.
                const auto item = line.contains("Item") ? std::optional(textForm(line["Item"])) : std::nullopt;
                assignSerialValidation("ItemNumber", item,
                                       key == "LotControlValue" ? key : std::string("serialGenerationValue"), value);
            }
            line[key] = value;
            continue;
        }
        // Renames one pair at a time. update() overwrites, so when two row keys lead to the same
        // name, the one visited later wins.
        line.update(renamedCopy(Json{{key, value}}, kInventoryRenames));
    }
    // Set after the loop, so that a date or type carried by the row cannot replace these values.
    line["TransactionDate"] = today();
    line["TransactionType"] = entityDefinition && entityDefinition->postUrl ? Json(*entityDefinition->postUrl) : Json();
    fetchedData = Json::array({std::move(line)});
}

void FormOverrideController::_receivingReceiptTransactionRequestsOverride()
{
    Json line = renamedCopy(row(), kInventoryRenames);
    line["TransactionDate"] = today();
    // Only the exact text "NOT INSPECTED" gives ACCEPT; any other status, or a row without one,
    // gives DELIVER.
    const bool notInspected = line.contains("InspectionStatusCode") && line["InspectionStatusCode"] == "NOT INSPECTED";
    line["TransactionType"] = notInspected ? "ACCEPT" : "DELIVER";
    fetchedData = Json::array({std::move(line)});
}

void FormOverrideController::_receivingReceiptRequestsOverride()
{
    Json line = renamedCopy(row(), kReceiptRequestRenames);
    line["TransactionDate"] = today();
    // Without a default employee, a name that came with the row stays in the line.
    if (const auto employee = defaultEmployeeName())
        line["EmployeeName"] = *employee;
    line["TransactionType"] = "RECEIVE";
    line["AutoTransactCode"] = "RECEIVE";
    fetchedData = Json::array({std::move(line)});
}

void FormOverrideController::_shipmentTransactionRequestsOverride()
{
    Json line = renamedCopy(row(), kShipmentRenames);
    line["ActualShipDate"] = today();
    // Written as the text "false", not as a JSON boolean.
    line["AutomaticallyPackFlag"] = "false";
    fetchedData = Json::array({std::move(line)});
}

// A list gives one line per selected row, anything else a single line from row(). The lines are
// collected first and assigned at the end, so a row that is no record throws before fetchedData is
// touched.
void FormOverrideController::_cycleCountTransactionsOverride()
{
    Json lines = Json::array();
    if (selectedRows.is_array()) {
        for (const Json& selected : selectedRows) {
            if (!selected.is_object())
                throw std::runtime_error("A selected cycle count row is no record");
            lines.push_back(_cycleCountTransactionsOverrideItems(selected));
        }
    } else {
        lines.push_back(_cycleCountTransactionsOverrideItems(row()));
    }
    fetchedData = std::move(lines);
}

Json FormOverrideController::_cycleCountTransactionsOverrideItems(const Json& source) const
{
    Json line = renamedCopy(source, kCycleCountRenames);
    line["CountDate"] = today();
    // The defaults, where set, replace an employee name or id of the row; where they are not, the
    // row's own values stay.
    if (const auto employee = defaultEmployeeName())
        line["CountedByEmployeeName"] = *employee;
    if (const auto& id = _parts.settings.defaultEmployeeId())
        line["CountedByEmployeeId"] = *id;
    return line;
}

// Unlike the other overrides, this one starts from an empty line and takes over only the keys
// named here; the rest of the row is dropped.
void FormOverrideController::_materialDocumentHeaderOverride()
{
    Json line = Json::object();
    for (const auto& [key, value] : row().items()) {
        if (key == "Product") {
            line["Material"] = value;
        } else if (key == "BaseUnit" || key == "MaterialBaseUnit") {
            // Several keys write EntryUnit and the last one visited wins. An empty base unit is
            // skipped so that it cannot wipe out a unit already set: "BOX" followed by an empty
            // BaseUnit stays "BOX".
            if (!value.is_null() && value != "")
                line["EntryUnit"] = value;
        } else if (key == "PurchaseOrderQuantityUnit") {
            // Written even when null or empty, unlike the base units.
            line["EntryUnit"] = value;
        } else if (key == "OrderQuantity") {
            line["QuantityInEntryUnit"] = value;
        } else if (key == "SerialNumberProfile") {
            // No field value is passed for the product, only the profile. The profile itself is
            // kept in the line whether or not a validation was started.
            if (holdsText(value) && textForm(value) != "")
                assignSerialValidation("Product", std::nullopt, key, value);
            line[key] = value;
        }
    }
    line["PostingDate"] = today() + "T00:00:00";
    fetchedData = Json::array({std::move(line)});
}

}  // namespace plexar
