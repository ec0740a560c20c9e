// The pre-fills that fetch records of the selected row: the work order's operation with
// its materials and resources, and the lines of a sales order.
#include <algorithm>
#include <stdexcept>

#include "backend/oracle/oracle_cloud_transactions.h"
#include "util/value_text.h"

namespace plexar::oracle_cloud {
namespace {

// The three work order tables fill the same "TransactionQuantity" from different sources: the
// ready quantity of an operation, the quantity of a material and the required usage of a resource.
const KeyRenames kOperationRenames = {{"OperationSequenceNumber", "WoOperationSequenceNumber"},
                                      {"ReadyQuantity", "TransactionQuantity"},
                                      {"UnitOfMeasure", "TransactionUnitOfMeasure"},
                                      {"UOMCode", "TransactionUOMCode"}};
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
// Two organisation columns share the target "ShipFromOrganizationCode", so pickWaveLine must drop
// a null one before renaming, or it could overwrite the value of the other.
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

// A missing key gives the text "null" instead of an error, so a URL built from it still has all
// its segments, one of them being "null".
std::string textOf(const Json& row, const char* key)
{
    return row.contains(key) ? textForm(row[key]) : "null";
}

// A missing key and a null value both answer false: the row must hold a value, and its text must
// differ from `other`.
bool isSetOtherThan(const Json& row, const char* key, std::string_view other)
{
    return row.contains(key) && !row[key].is_null() && textForm(row[key]) != other;
}

// Works in two passes: the first drops null values of the columns in kPickWaveKeysWhenSet, the
// second renames what is left and spreads the dates. Columns outside that list keep their nulls.
Json pickWaveLine(const Json& salesOrderLine)
{
    Json source = Json::object();
    for (const auto& [key, value] : salesOrderLine.items()) {
        const bool onlyWhenSet = std::ranges::find(kPickWaveKeysWhenSet, key) != std::end(kPickWaveKeysWhenSet);
        if (!(onlyWhenSet && value.is_null()))
            source[key] = value;
    }
    Json line = Json::object();
    // With "RequestedFulfillmentOrganizationCode" at "M1" and
    // "RequisitionInventoryOrganizationCode" at null, only the first is still here, and
    // "ShipFromOrganizationCode" becomes "M1". When both hold values, the one visited later wins.
    for (const auto& [key, value] : source.items()) {
        // The order line has one date where the pick wave takes a range, so the same value becomes
        // both ends: a ship date of 5 May selects from 5 May to 5 May.
        if (key == "ScheduleShipDate") {
            line["FromScheduledShipDate"] = value;
            line["ToScheduledShipDate"] = value;
        } else if (key == "RequestedShipDate") {
            line["FromRequestedDate"] = value;
            line["ToRequestedDate"] = value;
        } else {
            line.update(renamedCopy(Json{{key, value}}, kPickWaveRenames));
        }
    }
    return line;
}

// The URL of the selected row's record `record` ("workOrders", "salesOrdersForOrderHub")
// under the module of the pre-fill's records.
std::string recordRoot(const TransactionPrefill& prefill, std::string_view record, std::string_view what)
{
    // A missing URL is thrown as an exception, while a failed fetch comes back as an Error, so
    // callers of these pre-fills meet both kinds of failure. `what` serves only the message.
    const auto root = prefill.sourceUrl(prefill.sourceModule(), record);
    if (!root)
        throw std::runtime_error("No " + prefill.sourceName() + " login to fetch the " + std::string(what) + " from");
    return *root;
}

// The selected work order's operation, and its `child` collection ("" for the operation).
std::string operationUrl(const TransactionPrefill& prefill, std::string_view child)
{
    // With "WorkOrderId" 300, "OperationId" 12 and the materials as child, the result is the root
    // followed by "/300/child/WorkOrderOperation/12/child/WorkOrderOperationMaterial". The child
    // is appended as it stands, so it must bring its own leading slash.
    const std::string root = recordRoot(prefill, "workOrders", "work order");
    const Json& row = prefill.row();
    return root + "/" + textOf(row, "WorkOrderId") + "/child/WorkOrderOperation/" + textOf(row, "OperationId") +
           std::string(child);
}

// The record of the operation (when `child` is empty) or the items of its child, each
// renamed and given the fixed values.
Result<> workOrderLines(TransactionPrefill& prefill, std::string_view child, const KeyRenames& renames,
                        const Json& fixed)
{
    // Two outcomes end early: a failed fetch passes its error on, and a fetch that succeeds
    // without a record returns success without calling setLines, which leaves the pre-fill's lines
    // as they were.
    const auto fetched = prefill.fetchRecord(operationUrl(prefill, child));
    if (!fetched)
        return Error{fetched.error()};
    const std::optional<Json>& record = *fetched;
    if (!record)
        return {};
    // The fixed values are merged last, so they win over a fetched value of the same name. The
    // index is there for the shape linesOfItems calls with and is not used. A line is returned for
    // every source, which is what allows the operation's case below to dereference the result
    // unchecked.
    const auto lineOf = [&](const Json& source, std::size_t) -> std::optional<Json> {
        Json line = renamedCopy(source, renames);
        line.update(fixed);
        return line;
    };
    // The operation is the record itself; materials and resources are its items.
    prefill.setLines(child.empty() ? Json::array({*lineOf(*record, 0)}) : linesOfItems(*record, lineOf));
    return {};
}

}  // namespace

// The empty child makes workOrderLines treat the fetched record itself as the one line. The fixed
// dispatch states describe the move from "READY" to "COMPLETE", whatever state the fetched
// operation holds.
Result<> operationLine(TransactionPrefill& prefill)
{
    return workOrderLines(
        prefill, "", kOperationRenames,
        {{"FromDispatchState", "READY"}, {"ToDispatchState", "COMPLETE"}, {"TransactionDate", prefill.today()}});
}

// One line per material of the operation, each marked as an issue and dated today; the type and
// the date replace fetched values of the same name.
Result<> materialLines(TransactionPrefill& prefill)
{
    return workOrderLines(prefill, "/child/WorkOrderOperationMaterial", kMaterialRenames,
                          {{"TransactionDate", prefill.today()}, {"TransactionTypeCode", "MATERIAL_ISSUE"}});
}

// Follows the same path as materialLines, but reads the resource collection and marks each line as
// a charge.
Result<> resourceLines(TransactionPrefill& prefill)
{
    return workOrderLines(prefill, "/child/WorkOrderOperationResource", kResourceRenames,
                          {{"TransactionDate", prefill.today()}, {"TransactionTypeCode", "RESOURCE_CHARGE"}});
}

// Combines two sources: the selected row is the order's header and supplies the key for the URL
// and the customer, while the fetched items supply the lines.
Result<> pickWaveLines(TransactionPrefill& prefill)
{
    const Json& header = prefill.row();
    // With "OrderKey" at "A7" the address is the sales order root followed by "/A7/child/lines",
    // the collection whose items become the pick wave lines.
    const auto fetched = prefill.fetchRecord(recordRoot(prefill, "salesOrdersForOrderHub", "sales order") + "/" +
                                             textOf(header, "OrderKey") + "/child/lines");
    if (!fetched)
        return Error{fetched.error()};
    const std::optional<Json>& record = *fetched;
    // An absent record is no failure: the call succeeds and the lines are left untouched.
    if (!record)
        return {};
    // The callback captures the header by reference, which holds because the lines are built
    // within this call, before the header goes out of scope.
    prefill.setLines(linesOfItems(*record, [&](const Json& item, std::size_t) -> std::optional<Json> {
        Json line = pickWaveLine(item);
        // Set after pickWaveLine, so a release status carried by the order line is replaced.
        line["ReleaseStatus"] = "Unreleased";
        if (isSetOtherThan(header, "TransactionTypeCode", "ORDER"))
            line["OrderType"] = "Sales order";
        if (isSetOtherThan(header, "TransactionBusinessCategory", "SALES_TRANSACTION"))
            line["OrderType"] = "Sales order";
        // The customer is known from the header, so every line gets the same one. A null name is
        // skipped, which keeps any "Customer" the item itself brought.
        if (header.contains("BuyingPartyName") && !header["BuyingPartyName"].is_null())
            line["Customer"] = header["BuyingPartyName"];
        return line;
    }));
    return {};
}

}  // namespace plexar::oracle_cloud
