/*
 * Hands outgoing data to the one rewrite its transaction path names, and defines the rewrites for
 * supply chain transactions, material documents and reports. Each takes the data by value, changes
 * it in place and returns it, so nothing is kept between calls. Lines inside the data are changed
 * only where their member is a list and the line itself is an object; entries of another shape
 * stay as they are.
 */
#include "form/transaction_rewrites.h"

#include <algorithm>
#include <array>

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

template <std::size_t N>
bool isOneOf(const std::array<std::string_view, N>& names, const std::string& key)
{
    return std::ranges::find(names, key) != names.end();
}

// Every line map of the list under `key`, when there is one.
template <class Change>
void forEachLine(Json& data, const char* key, Change change)
{
    // The key is looked up before it is indexed, because operator[] on a mutable object would add
    // a null member under a missing key and so change what is posted.
    if (!data.contains(key) || !data[key].is_array())
        return;
    for (Json& line : data[key]) {
        if (line.is_object())
            change(line);
    }
}

}  // namespace

std::optional<Json> TransactionRewrites::overrideDataMap(std::chrono::system_clock::time_point now, Json data,
                                                        std::optional<std::string_view> transactionPath,
                                                        std::optional<std::string_view> formHeaderEntityPath)
{
    // None tells the caller that no rewrite belongs to the path; a known path gives data back even
    // when nothing in it changed. Paths are compared exactly, case included.
    if (!transactionPath)
        return std::nullopt;
    const std::string_view path = *transactionPath;
    if (path == "operationTransactions" || path == "resourceTransactions" || path == "materialTransactions")
        return _wipTransactionOverrides(std::move(data));
    if (path == "shipmentTransactionRequests")
        return _shipmentTransactionRequestsOverrides(std::move(data));
    if (path == "cycleCountTransactions")
        return _cycleCountTransactionsOverrides(std::move(data));
    if (path == "pickTransactions")
        return _pickTransactionsOverrides(std::move(data));
    if (path == "QvSysReport")
        return _qvSysReport(std::move(data));
    if (path == "A_MaterialDocumentHeader")
        return _materialDocumentHeaderOverrides(std::move(data));
    if (path == "MtlTransactionsInterfaceInvQveo")
        return _materialTransactionRewrite(now, std::move(data));
    // An absent form header path compares unequal to the name, so the header is rewritten in that
    // case too.
    if (path == "RcvHeadersInterfacePoQveo")
        return formHeaderEntityPath == "RcvTransactionsInterfacePoQveo" ? std::move(data)
                                                                       : _receivingHeaderRewrite(std::move(data));
    if (path == "RcvTransactionsInterfacePoQveo")
        return _receivingTransactionRewrite(std::move(data));
    if (path == "MtlSerialNumbersInterfaceInvQveo")
        return _serialNumberRewrite(std::move(data));
    return std::nullopt;
}

Json TransactionRewrites::_wipTransactionOverrides(Json data)
{
    if (!data.contains("SourceSystemCode"))
        return data;
    // The header's code is taken as text once and written over whatever code a line holds, in
    // every list of the data: with "A1" in the header, a line without a code and a line with "B2"
    // both end with "A1". The header keeps its own value.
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

Json TransactionRewrites::_shipmentTransactionRequestsOverrides(Json data)
{
    // Erasing an absent member does nothing, but erasing by key throws when the data is not an
    // object, so callers have to pass one.
    data.erase("errors");
    forEachLine(data, "shipments", [](Json& shipment) {
        for (const std::string_view field : kRefusedShipmentFields)
            shipment.erase(std::string(field));
    });
    return data;
}

Json TransactionRewrites::_cycleCountTransactionsOverrides(Json data)
{
    forEachLine(data, "countLines", [](Json& line) {
        // The accepted fields are gathered apart and replace the line only after the loop, which
        // still walks the old one. A line {"Item": "B1", "Note": "x"} becomes {"Item": "B1"}; an
        // accepted field the line lacks is not added.
        Json kept = Json::object();
        for (const auto& [key, value] : line.items()) {
            if (isOneOf(kCycleCountLineFields, key))
                kept[key] = value;
        }
        line = std::move(kept);
    });
    return data;
}

Json TransactionRewrites::_pickTransactionsOverrides(Json data)
{
    data.erase("PickSlip");
    return data;
}

Json TransactionRewrites::_materialDocumentHeaderOverrides(Json data)
{
    if (!data.contains("A_SerialNumberMaterialDocument"))
        return data;
    Json serialNumber = data["A_SerialNumberMaterialDocument"];
    // Only the first entry of a list is used. An empty list becomes null, which then fails the
    // object test below.
    if (serialNumber.is_array())
        serialNumber = serialNumber.empty() ? Json() : serialNumber[0];
    const bool hasSerialNumber = serialNumber.is_object() && serialNumber.contains("SerialNumber") &&
                                 !serialNumber["SerialNumber"].is_null();
    if (hasSerialNumber && data.contains("A_MaterialDocumentItem") && data["A_MaterialDocumentItem"].is_array() &&
        !data["A_MaterialDocumentItem"].empty() && data["A_MaterialDocumentItem"][0].is_object())
        data["A_MaterialDocumentItem"][0]["to_SerialNumbers"] = Json::array({serialNumber});
    // The member leaves the header whether or not its serial number found an item to move to.
    data.erase("A_SerialNumberMaterialDocument");
    return data;
}

// The report SQL travels as text; whether it may go at all is decided when it is sent
// (form/report_sql_guard.h), so it is never rewritten into another statement here.
Json TransactionRewrites::_qvSysReport(Json data)
{
    // Text passes through unchanged, and a missing member is not created.
    if (data.contains("reportSql") && !data["reportSql"].is_string())
        data["reportSql"] = textForm(data["reportSql"]);
    return data;
}

}  // namespace plexar
