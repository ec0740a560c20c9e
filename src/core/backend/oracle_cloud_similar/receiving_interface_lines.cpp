// The rows of the receiving interface tables: one interface line per line of the
// purchase order still pending receipt, delivery or inspection, all sharing new header
// and group ids, each with its own interface transaction id.
#include "backend/oracle_cloud_similar/interface_row_values.h"
#include "backend/oracle_cloud_similar/interface_tables.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar::interface_tables {
namespace {

// The first item's value under the key, when the body has items.
std::optional<Json> firstItemValue(const std::optional<Json>& body, const char* key)
{
    if (!body || !body->contains("items") || !(*body)["items"].is_array() || (*body)["items"].empty())
        return std::nullopt;
    const Json& first = (*body)["items"][0];
    return first.is_object() && first.contains(key) ? first[key] : Json();
}

bool isEmptyColumn(const Json& value)
{
    return value.is_null() || !StringExtension::isNotNull(textForm(value));
}

enum class PendingState { receipt, delivery, inspection };

// The next value of an interface sequence of the receiving tables.
std::optional<std::string> sequenceUrl(const TransactionPrefill& prefill, std::string_view sequence)
{
    return prefill.sourceUrl(std::nullopt, "output/report/code/" + std::string(sequence));
}

// The lines of the selected purchase order pending in the state.
std::optional<std::string> pendingLinesUrl(const TransactionPrefill& prefill, PendingState state)
{
    const Json& order = prefill.row();
    std::string query = "/?q=po_header_id='" + queryValue(order, "PO_HEADER_ID") + "';";
    if (hasValue(order, "PO_LINE_ID"))
        query += "po_line_id='" + queryValue(order, "PO_LINE_ID") + "';";
    if (state == PendingState::delivery) {
        if (hasValue(order, "PO_LINE_LOCATION_ID"))
            query += "po_line_location_id='" + queryValue(order, "PO_LINE_LOCATION_ID") + "';";
        if (hasValue(order, "PARENT_TRANSACTION_ID"))
            query += "PARENT_TRANSACTION_ID='" + queryValue(order, "PARENT_TRANSACTION_ID") + "';";
    }
    const std::string_view report = state == PendingState::receipt    ? "PENDING_RECEIVING"
                                    : state == PendingState::delivery ? "PENDING_DELIVERY"
                                                                      : "PENDING_INSPECTION";
    const auto url = prefill.sourceUrl(std::nullopt, "output/report/codeWithQuery/" + std::string(report));
    return url ? std::optional(*url + query) : std::nullopt;
}

// The state whose lines a receiving transaction of the path code takes.
PendingState pendingStateOf(const std::optional<std::string>& pathCode)
{
    if (pathCode == "RcvTransactionsInterfacePoInspection")
        return PendingState::inspection;
    if (pathCode == "RcvHeadersInterfaceForDelivery" || pathCode == "RcvTransactionsInterfacePoDelivery")
        return PendingState::delivery;
    return PendingState::receipt;
}

}  // namespace

Result<> receivingLines(TransactionPrefill& prefill)
{
    const PendingState state = pendingStateOf(prefill.pathCode());
    const bool receipt = state == PendingState::receipt;
    const auto pendingUrl = pendingLinesUrl(prefill, state);
    const auto header = prefill.fetchRecord(sequenceUrl(prefill, "RCV_HEADERS_INTERFACE_S"));
    if (!header)
        return Error{header.error()};
    const auto group = prefill.fetchRecord(sequenceUrl(prefill, "RCV_INTERFACE_GROUPS_S"));
    if (!group)
        return Error{group.error()};
    const auto pending = prefill.fetchRecord(pendingUrl);
    if (!pending)
        return Error{pending.error()};
    // Without pending lines (or the header of a receipt) the back-end answered with an
    // error: the transaction starts without fetched lines.
    if (!*pending || (receipt && !*header))
        return {};
    const auto headerId = firstItemValue(*header, "HEADER_INTERFACE_ID");
    const auto groupId = firstItemValue(*group, "GROUP_ID");
    const Json& pendingRecord = **pending;
    const Json items = pendingRecord.contains("items") ? pendingRecord["items"] : Json();
    if (!items.is_array() || items.empty()) {
        prefill.setLines(Json::array({Json::object()}));
        return {};
    }
    const auto transactionUrl = sequenceUrl(prefill, "RCV_TRANSACTIONS_INTERFACE_S");
    std::optional<Error> unreadTransaction;
    const LineOfItem lineOf = [&](const Json& pendingLine, std::size_t index) -> std::optional<Json> {
        Json line = Json::object();
        if (!receipt && groupId)
            line["groupId"] = *groupId;
        if (headerId)
            line["headerInterfaceId"] = *headerId;
        if (receipt && groupId)
            line["groupId"] = *groupId;
        line.update(camelCaseCopy(prefill.row()));
        // Every line takes the next interface transaction id, in line order.
        const auto transaction = prefill.fetchRecord(transactionUrl);
        if (!transaction)
            unreadTransaction = Error{transaction.error()};
        if (!transaction || !*transaction)
            return std::nullopt;
        if (const auto id = firstItemValue(*transaction, "INTERFACE_TRANSACTION_ID"))
            line["interfaceTransactionId"] = *id;
        for (const auto& [key, value] : pendingLine.items())
            if (!isEmptyColumn(value))
                line[key] = value;
        stampInterfaceDates(prefill.now(), line);
        line["transactionInterfaceId"] = interfaceIdOfLine(prefill.now(), index + 1);
        line["lastUpdatedBy"] = "1";
        line["createdBy"] = "1";
        line["transactionUom"] = "EA";
        if (receipt) {
            line["qorRowHeader"] = rowTitle(line);
            return line;
        }
        line["qorRowHeader"] = rowTitle(line, {"poNumber", "lineNum", "inventoryItem"});
        Json product = line.contains("interfaceTransactionId") ? line["interfaceTransactionId"] : Json();
        Json serialTemp = line["transactionInterfaceId"];
        line["productTransactionId"] = std::move(product);
        line["serialTransactionTempId"] = std::move(serialTemp);
        return line;
    };
    prefill.setLines(linesOfItems(pendingRecord, lineOf));
    if (unreadTransaction)
        return *unreadTransaction;
    return {};
}

}  // namespace plexar::interface_tables
