// The overrides that fetch records of the selected row: the work order's
// operation with its materials and resources, and the lines of a sales order.
#include <algorithm>
#include <stdexcept>

#include "posting/form_override_controller.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// In these tables the left name is the key in the fetched record and the right name is the key the
// transaction line uses.
const KeyRenames kOperationRenames = {{"OperationSequenceNumber", "WoOperationSequenceNumber"},
                                      {"ReadyQuantity", "TransactionQuantity"},
                                      {"UnitOfMeasure", "TransactionUnitOfMeasure"},
                                      {"UOMCode", "TransactionUOMCode"}};
// The transaction quantity starts from the material's Quantity, whereas operations take it from
// ReadyQuantity and resources from RequiredUsage.
const KeyRenames kMaterialRenames = {{"OperationSequenceNumber", "WoOperationSequenceNumber"},
                                     {"ItemNumber", "InventoryItemNumber"},
                                     {"Quantity", "TransactionQuantity"},
                                     {"UnitOfMeasure", "TransactionUnitOfMeasure"},
                                     {"UOMCode", "TransactionUOMCode"},
                                     {"SupplySubinventory", "Subinventory"},
                                     {"SupplyLocator", "Locator"}};
const KeyRenames kResourceRenames = {{"OperationSequenceNumber", "WoOperationSequenceNumber"},
                                     {"ItemNumber", "InventoryItemNumber"},
                                     {"RequiredUsage", "TransactionQuantity"},
                                     {"UnitOfMeasure", "TransactionUnitOfMeasure"},
                                     {"UOMCode", "TransactionUOMCode"},
                                     {"SupplySubinventory", "Subinventory"},
                                     {"SupplyLocator", "Locator"}};
// Two source columns lead to ShipFromOrganizationCode. When both hold a value, the one visited
// later in pickWaveLine replaces the other.
const KeyRenames kPickWaveRenames = {{"SourceTransactionSystem", "SourceSystemName"},
                                     {"ProductNumber", "ItemNumber"},
                                     {"SourceTransactionNumber", "OrderNumber"},
                                     {"RequestedFulfillmentOrganizationCode", "ShipFromOrganizationCode"},
                                     {"RequisitionInventoryOrganizationCode", "ShipFromOrganizationCode"},
                                     {"ShippingCarrier", "CarrierPartyName"},
                                     {"ShippingServiceLevel", "ServiceLevel"},
                                     {"ShippingMode", "ModeOfTransport"},
                                     {"ProductCategoryName", "CategoryName"},
                                     {"Subinventory", "PickFromSubinventory"}};
// Sales order columns copied only when they hold a value.
constexpr std::string_view kPickWaveKeysWhenSet[] = {"SourceTransactionNumber",
                                                     "RequestedFulfillmentOrganizationCode",
                                                     "RequisitionInventoryOrganizationCode"};

// A missing key yields the text "null" instead of failing, so a URL built from such a row contains
// the segment "/null".
std::string textOf(const Json& row, const char* key)
{
    return row.contains(key) ? textForm(row[key]) : "null";
}

// A missing or null value counts as not different. With other = "ORDER", an absent key and "ORDER"
// both give false, while "RETURN" gives true.
bool isSetOtherThan(const Json& row, const char* key, std::string_view other)
{
    return row.contains(key) && !row[key].is_null() && textForm(row[key]) != other;
}

// Works in two passes: the first drops the empty columns that must not overwrite others, the
// second renames what is left and turns single dates into ranges.
Json pickWaveLine(const Json& salesOrderLine)
{
    Json source = Json::object();
    for (const auto& [key, value] : salesOrderLine.items()) {
        const bool onlyWhenSet =
            std::find(std::begin(kPickWaveKeysWhenSet), std::end(kPickWaveKeysWhenSet), key) != std::end(kPickWaveKeysWhenSet);
        // Without this filter a null could erase a good value:
        // RequestedFulfillmentOrganizationCode "M1" and RequisitionInventoryOrganizationCode null
        // must leave ShipFromOrganizationCode at "M1". Nulls in other columns are still copied.
        if (!(onlyWhenSet && value.is_null()))
            source[key] = value;
    }
    Json line = Json::object();
    for (const auto& [key, value] : source.items()) {
        // The line holds a date range where the order has one date, so both bounds get the same
        // value.
        if (key == "ScheduleShipDate") {
            line["FromScheduledShipDate"] = value;
            line["ToScheduledShipDate"] = value;
        } else if (key == "RequestedShipDate") {
            line["FromRequestedDate"] = value;
            line["ToRequestedDate"] = value;
        } else {
            // Each pair is renamed as an object of its own and merged, so a key that is already in
            // the line is overwritten by the later one.
            line.update(FormOverrideController::renamedCopy(Json{{key, value}}, kPickWaveRenames));
        }
    }
    return line;
}

}  // namespace

// Operations, materials and resources hang below a work order, pick waves below a sales order;
// other types have no URL here.
std::optional<std::string> FormOverrideController::_getChildEntityUrl(FormOverrideTransactionType type) const
{
    switch (type) {
    case FormOverrideTransactionType::materialTransactions:
    case FormOverrideTransactionType::resourceTransactions:
    case FormOverrideTransactionType::operationTransactions:
        return _getChildEntityUrlForManufacturing(type);
    case FormOverrideTransactionType::pickWaves:
        return _getChildEntityUrlForOrderManagement(type);
    default:
        return std::nullopt;
    }
}

std::string FormOverrideController::_getChildEntityUrlForManufacturing(FormOverrideTransactionType type) const
{
    const auto root = sourceUrl(sourceModule(), "workOrders");
    // This is thrown, not returned as a Result, and fetchWorkOrderLines does not catch it, so it
    // reaches the caller of the override.
    if (!root)
        throw std::runtime_error("No " + sourceName() + " login to fetch the work order from");
    // With WorkOrderId 12 and OperationId 34 the URL ends in "/12/child/WorkOrderOperation/34". An
    // operation transaction stops there and fetches that single record, while materials and
    // resources add a child collection.
    std::string url = *root + "/" + textOf(row(), "WorkOrderId") + "/child/WorkOrderOperation/" +
                      textOf(row(), "OperationId");
    if (type == FormOverrideTransactionType::materialTransactions)
        url += "/child/WorkOrderOperationMaterial";
    else if (type == FormOverrideTransactionType::resourceTransactions)
        url += "/child/WorkOrderOperationResource";
    return url;
}

std::string FormOverrideController::_getChildEntityUrlForOrderManagement(FormOverrideTransactionType type) const
{
    const auto root = sourceUrl(sourceModule(), "salesOrdersForOrderHub");
    if (!root)
        throw std::runtime_error("No " + sourceName() + " login to fetch the sales order from");
    // With OrderKey "K1" a pick wave URL ends in "/K1/child/lines", which addresses the lines of
    // the order and not the order itself.
    std::string url = *root + "/" + textOf(row(), "OrderKey");
    if (type == FormOverrideTransactionType::pickWaves)
        url += "/child/lines";
    return url;
}

// Shared by the three work order overrides, which differ only in the type, the rename table and
// the fixed values they pass.
Result<> FormOverrideController::fetchWorkOrderLines(FormOverrideTransactionType type, const KeyRenames& renames,
                                                     const Json& fixed)
{
    const auto fetched = fetchRecord(_getChildEntityUrl(type));
    if (!fetched)
        return Error{fetched.error()};
    const std::optional<Json>& record = *fetched;
    // A fetch that succeeds without a record is no error; fetchedData simply stays as it was.
    if (!record)
        return {};
    // The optional return suits linesFromItems. This lambda never returns an empty one, which is
    // why its result can be dereferenced directly for the operation.
    const auto lineOf = [&](const Json& source, std::size_t) -> std::optional<Json> {
        Json line = renamedCopy(source, renames);
        // The fixed values go in after the renaming, so they win over fetched ones: a
        // TransactionDate in the record is replaced by today's date.
        line.update(fixed);
        return line;
    };
    // The operation is the record itself; materials and resources are its items.
    if (type == FormOverrideTransactionType::operationTransactions)
        fetchedData = Json::array({*lineOf(*record, 0)});
    else
        linesFromItems(*record, lineOf);
    return {};
}

Result<> FormOverrideController::_operationTransactionsOverride()
{
    // A ReadyQuantity of 5 thus becomes a line that moves a TransactionQuantity of 5 from READY to
    // COMPLETE.
    return fetchWorkOrderLines(FormOverrideTransactionType::operationTransactions, kOperationRenames,
                        {{"FromDispatchState", "READY"}, {"ToDispatchState", "COMPLETE"}, {"TransactionDate", today()}});
}

Result<> FormOverrideController::_materialTransactionsOverride()
{
    return fetchWorkOrderLines(FormOverrideTransactionType::materialTransactions, kMaterialRenames,
                        {{"TransactionDate", today()}, {"TransactionTypeCode", "MATERIAL_ISSUE"}});
}

Result<> FormOverrideController::_resourceTransactionsOverride()
{
    return fetchWorkOrderLines(FormOverrideTransactionType::resourceTransactions, kResourceRenames,
                        {{"TransactionDate", today()}, {"TransactionTypeCode", "RESOURCE_CHARGE"}});
}

Result<> FormOverrideController::_pickWavesOverride()
{
    const Json& header = row();
    const auto fetched = fetchRecord(_getChildEntityUrl(FormOverrideTransactionType::pickWaves));
    if (!fetched)
        return Error{fetched.error()};
    const std::optional<Json>& record = *fetched;
    if (!record)
        return {};
    // Each line combines two sources: the item comes from the fetched order lines, the header is
    // the selected result row, whose values are the same for all lines.
    linesFromItems(*record, [&](const Json& item, std::size_t) -> std::optional<Json> {
        Json line = pickWaveLine(item);
        // Set after the mapping, so it replaces a ReleaseStatus copied from the order line.
        line["ReleaseStatus"] = "Unreleased";
        if (isSetOtherThan(header, "TransactionTypeCode", "ORDER"))
            line["OrderType"] = "Sales order";
        if (isSetOtherThan(header, "TransactionBusinessCategory", "SALES_TRANSACTION"))
            line["OrderType"] = "Sales order";
        // Without a buying party in the selected row, Customer is left as the mapping produced it
        // and is not set to null.
        if (header.contains("BuyingPartyName") && !header["BuyingPartyName"].is_null())
            line["Customer"] = header["BuyingPartyName"];
        return line;
    });
    return {};
}

}  // namespace plexar
