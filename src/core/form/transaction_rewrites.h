#pragma once
// Rewrites of the outgoing data of ten transaction resources, made just before they are
// posted: fields a resource refuses are removed or only the accepted ones kept, account and
// locator combinations split into segment fields, transaction types set, issue quantities
// negated, missing interface ids filled, serial numbers moved to their item. Stateless.
#include <chrono>
#include <optional>
#include <string_view>

#include "util/json.h"

namespace plexar {

class TransactionRewrites final {
public:
    // The data rewritten for the transaction path: "operationTransactions" (also
    // "resourceTransactions", "materialTransactions"), "shipmentTransactionRequests",
    // "cycleCountTransactions", "pickTransactions", "QvSysReport", "A_MaterialDocumentHeader",
    // "MtlTransactionsInterfaceInvQveo", "RcvHeadersInterfacePoQveo" (unchanged when
    // `formHeaderEntityPath` is "RcvTransactionsInterfacePoQveo"),
    // "RcvTransactionsInterfacePoQveo" and "MtlSerialNumbersInterfaceInvQveo"; none for
    // any other path.
    static std::optional<Json> overrideDataMap(std::chrono::system_clock::time_point now, Json data,
                                               std::optional<std::string_view> transactionPath,
                                               std::optional<std::string_view> formHeaderEntityPath = std::nullopt);

private:
    // Supply chain transactions and material documents (transaction_rewrites.cpp).
    static Json _wipTransactionOverrides(Json data);
    static Json _shipmentTransactionRequestsOverrides(Json data);
    static Json _cycleCountTransactionsOverrides(Json data);
    static Json _pickTransactionsOverrides(Json data);
    static Json _materialDocumentHeaderOverrides(Json data);
    static Json _qvSysReport(Json data);

    // Rows of the interface tables (interface_table_rewrites.cpp).
    static Json _materialTransactionRewrite(std::chrono::system_clock::time_point now, Json data);
    static Json _receivingHeaderRewrite(Json data);
    static Json _receivingTransactionRewrite(Json data);
    static Json _serialNumberRewrite(Json data);
    // "dstSegment<i>" from "accountCodeCombination", "locSegment<i>" from "locator".
    static void _splitCombinations(Json& data);
};

}  // namespace plexar
