// Oracle Cloud's supply chain transactions: each path once, with the rewrite of its data
// before a post (fields the resource refuses removed, or only those it accepts kept) and
// the pre-fill of a new transaction from selected rows.
#include "backend/oracle/oracle_cloud_transactions.h"

#include <algorithm>
#include <array>
#include <map>

#include "backend/oracle/oracle_cloud_system.h"
#include "definition/value_list_cache.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr std::array<std::string_view, 9> kCycleCountLineFields = {
    "OrganizationCode", "CountName",           "Item",         "CountQuantity", "CountUnitOfMeasure",
    "CountDate",        "CountedByEmployeeId", "Subinventory", "CountSequence"};

constexpr std::array<std::string_view, 11> kRefusedShipmentFields = {
    "AutomaticallyPackFlag", "CarrierNumber", "EnableAutoshipFlag",  "PlannedFlag",
    "ShipToPartySiteNumber", "SoldToCustomer", "SoldToCustomerNumber", "CreatedBy",
    "CreationDate",          "LastUpdateDate", "LastUpdatedBy"};

// Every line map of the list under `key`, when there is one.
template <class Change>
void forEachLineUnder(Json& data, const char* key, Change change)
{
    if (!data.contains(key) || !data[key].is_array())
        return;
    for (Json& line : data[key]) {
        if (line.is_object())
            change(line);
    }
}

// A work order transaction's source system code, copied into every line of its lists.
Json workOrderTransactionAsSent(Json data, const TransactionPost&)
{
    if (!data.contains("SourceSystemCode"))
        return data;
    const std::string code = textForm(data["SourceSystemCode"]);
    for (auto& [key, value] : data.items()) {
        if (!value.is_array())
            continue;
        for (Json& line : value) {
            if (line.is_object())
                line["SourceSystemCode"] = code;
        }
    }
    return data;
}

Json shipmentRequestAsSent(Json data, const TransactionPost&)
{
    data.erase("errors");
    forEachLineUnder(data, "shipments", [](Json& shipment) {
        for (const std::string_view field : kRefusedShipmentFields)
            shipment.erase(std::string(field));
    });
    return data;
}

Json cycleCountAsSent(Json data, const TransactionPost&)
{
    forEachLineUnder(data, "countLines", [](Json& line) {
        Json kept = Json::object();
        for (const auto& [key, value] : line.items()) {
            if (std::ranges::find(kCycleCountLineFields, key) != kCycleCountLineFields.end())
                kept[key] = value;
        }
        line = std::move(kept);
    });
    return data;
}

Json pickAsSent(Json data, const TransactionPost&)
{
    data.erase("PickSlip");
    return data;
}

// A result list posting inventory transactions offers each inventory transaction type,
// or the path itself while none are known.
PostedTypes inventoryTypes(const ValueListCache& lists, std::string_view path)
{
    const auto& types = lists.inventoryTransactionTypes();
    return {.types = types.empty() ? std::vector<std::string>{std::string(path)} : types};
}

}  // namespace

std::optional<TransactionPath> OracleCloudSystem::transactionOf(std::string_view entityPath) const
{
    using namespace oracle_cloud;
    // Every one but the lines of a cycle count is posted as one single-form post.
    static const std::map<std::string_view, TransactionPath, std::less<>> kTransactions = {
        {"inventoryTransactions",
         {.postsAsOneForm = true, .prefill = inventoryTransactionLine, .postedTypes = inventoryTypes}},
        {"inventoryTransactions-transactionLines",
         {.postsAsOneForm = true, .prefill = inventoryTransactionLine, .postedTypes = inventoryTypes}},
        {"receivingReceiptRequests", {.postsAsOneForm = true, .prefill = receiptLine}},
        {"receivingReceiptTransactionRequests", {.postsAsOneForm = true, .prefill = receiptDeliveryLine}},
        {"operationTransactions",
         {.rewrite = workOrderTransactionAsSent, .postsAsOneForm = true, .prefill = operationLine}},
        {"materialTransactions", {.postsAsOneForm = true, .prefill = materialLines}},
        {"resourceTransactions", {.postsAsOneForm = true, .prefill = resourceLines}},
        {"operationStartStops", {.postsAsOneForm = true}},
        {"pickWaves", {.postsAsOneForm = true, .refusesAuditValues = true, .prefill = pickWaveLines}},
        {"pickTransactions", {.rewrite = pickAsSent, .postsAsOneForm = true}},
        {"shipmentTransactionRequests",
         {.rewrite = shipmentRequestAsSent, .postsAsOneForm = true, .refusesAuditValues = true,
          .prefill = shipmentLine, .unsentTab = "ShipmentTransactionRequests Errors"}},
        {"cycleCountTransactions", {.rewrite = cycleCountAsSent, .postsAsOneForm = true, .prefill = cycleCountLines}},
        {"cycleCountTransactions-countLines", {.linesNamedByPath = true}},
    };
    const auto found = kTransactions.find(entityPath);
    return found != kTransactions.end() ? found->second : BackendSystem::transactionOf(entityPath);
}

const KeyRenames& OracleCloudSystem::lineFieldsFromSelectedRows() const
{
    static const KeyRenames kOrganisation = {{"ToOrganizationId", "OrganizationId"},
                                             {"ToOrganizationCode", "OrganizationCode"}};
    return kOrganisation;
}

}  // namespace plexar
