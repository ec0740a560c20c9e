// The rewrites of the rows of the material, receiving and serial-number interface tables,
// reached through the REST layer of the tables.
#include <chrono>

#include "backend/oracle_cloud_similar/interface_row_values.h"
#include "backend/oracle_cloud_similar/interface_tables.h"
#include "util/common_utils.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar::interface_tables {
namespace {

bool isIssueTransaction(const Json& data)
{
    if (!hasValue(data, "transactionTypeId"))
        return false;
    const auto type = CommonUtils::getInt(data["transactionTypeId"]);
    return type == 32 || type == 35;
}

// The quantity as the issue it is: its whole value negated when it is above 0 (4 gives
// -4, 2.5 gives -2.5), a number either way; none for a quantity that is no number or not
// above 0.
std::optional<Json> issuedQuantity(const Json& quantity)
{
    const std::string text = textForm(quantity);
    if (const auto whole = parseWholeNumber(text))
        return *whole > 0 ? std::optional<Json>(-*whole) : std::nullopt;
    if (const auto number = parseNumericText(text))
        return *number > 0 ? std::optional<Json>(-*number) : std::nullopt;
    return std::nullopt;
}

std::string microsecondsNow(std::chrono::system_clock::time_point now)
{
    using namespace std::chrono;
    return std::to_string(duration_cast<microseconds>(now.time_since_epoch()).count());
}

void splitCombination(Json& data, const char* combinationKey, const std::string& segmentPrefix)
{
    if (!data.contains(combinationKey) || !data[combinationKey].is_string())
        return;
    const auto segments = CommonUtils::getSegmentsFromCombination(data[combinationKey].get<std::string>());
    for (std::size_t i = 0; i < segments.size(); ++i)
        data[segmentPrefix + std::to_string(i + 1)] = std::string(trimText(segments[i]));
}

// "dstSegment<i>" from "accountCodeCombination", "locSegment<i>" from "locator".
void splitCombinations(Json& data)
{
    splitCombination(data, "accountCodeCombination", "dstSegment");
    splitCombination(data, "locator", "locSegment");
}

}  // namespace

Json materialTransactionAsSent(Json data, const TransactionPost& post)
{
    splitCombinations(data);
    if (isIssueTransaction(data) && hasValue(data, "transactionQuantity")) {
        if (auto issued = issuedQuantity(data["transactionQuantity"]))
            data["transactionQuantity"] = std::move(*issued);
    }
    const std::string stamp = microsecondsNow(post.now);
    for (const char* key : {"sourceHeaderId", "sourceLineId", "transactionInterfaceId"}) {
        if (data.contains(key) && !StringExtension::isNotNull(data[key]))
            data[key] = stamp;
    }
    return data;
}

Json receivingHeaderAsSent(Json data, const TransactionPost& post)
{
    if (post.formEntityPath == "RcvTransactionsInterfacePoQveo")
        return data;
    splitCombinations(data);
    data["transactionType"] = "NEW";
    return data;
}

Json receivingTransactionAsSent(Json data, const TransactionPost&)
{
    if (!hasValue(data, "inspectionStatusCode"))
        return data;
    const std::string status = textForm(data["inspectionStatusCode"]);
    if (status == "ACCEPTED")
        data["transactionType"] = "ACCEPT";
    else if (status == "REJECTED")
        data["transactionType"] = "REJECT";
    return data;
}

Json serialNumberAsSent(Json data, const TransactionPost&)
{
    if (hasValue(data, "transactionInterfaceId"))
        data["qorvaneParentPrimaryKeyValue"] = data["transactionInterfaceId"];
    // A serial-number record without a serial number posts nothing.
    return hasValue(data, "fmSerialNumber") ? data : Json::object();
}

}  // namespace plexar::interface_tables
