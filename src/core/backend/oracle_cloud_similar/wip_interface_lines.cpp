// The rows of the WIP, material and cycle-count interface tables, made from the selected
// job or item row, with the job's component requirements or resource details, or a new
// interface id, fetched from the REST layer of the tables.
#include <chrono>
#include <stdexcept>

#include "backend/oracle_cloud_similar/interface_row_values.h"
#include "backend/oracle_cloud_similar/interface_tables.h"
#include "util/value_text.h"

namespace plexar::interface_tables {
namespace {

// Goes into both the id and the name columns of the WIP cost and move rows. The material,
// cycle-count and component issue rows carry "1" as their user instead.
constexpr const char* kActingUser = "OPERATIONS";

// Overwrites the user columns and sets the two process columns as numbers, not text. Callers run
// it after copying the selected row, so these values win over what the row held.
void stampActingUser(Json& line)
{
    for (const char* key : {"lastUpdatedBy", "createdBy", "createdByName", "lastUpdatedByName"})
        line[key] = kActingUser;
    line["processPhase"] = 1;
    line["processStatus"] = 1;
}

// The who-columns of a material or cycle-count interface row.
void stampMaterialWho(std::chrono::system_clock::time_point now, Json& line)
{
    // Formatted once, so that the transaction, update and creation dates of a row are the same
    // text.
    const std::string date = interfaceTransactionDate(now);
    line["transactionDate"] = date;
    line["lastUpdatedBy"] = "1";
    line["createdBy"] = "1";
    line["lastUpdateDate"] = date;
    line["creationDate"] = date;
}

// The quantity still to issue: required less issued (an integer, 0 when missing); none
// when either is not such a number.
std::optional<Json> quantityToIssue(const Json& element)
{
    // Looking up a key in a const object requires that the key exists. The component walk calls
    // this only when it has met "requiredQuantity" in the same element.
    const auto required = parseNumericText(textForm(element["requiredQuantity"]));
    std::int64_t issued = 0;
    if (element.contains("quantityIssued")) {
        // A missing issued quantity counts as 0, but one that is present and not whole, such as
        // 2.5, gives no result at all.
        const auto whole = parseWholeNumber(textForm(element["quantityIssued"]));
        if (!whole)
            return std::nullopt;
        issued = *whole;
    }
    if (!required)
        return std::nullopt;
    // Whole numbers are subtracted as integers so that the result is sent without a fraction: 10
    // required and 4 issued give 6. Otherwise the sum is done in floating point: 10.5 and 4 give
    // 6.5. The result is not held at 0, so 4 and 6 give -2.
    if (const auto wholeRequired = parseWholeNumber(textForm(element["requiredQuantity"])))
        return Json(*wholeRequired - issued);
    return Json(*required - static_cast<double>(issued));
}

// Left is the column's name in the fetched requirement, right its name in the interface line. The
// spelling counts, capitals included.
const KeyRenames kComponentRenames = {{"operationSeqNumber", "operationSeqNum"},
                                      {"segment1", "inventoryItem"},
                                      {"UnitOfMeasure", "TransactionUnitOfMeasure"},
                                      {"componentSequenceId", "sourceLineId"},
                                      {"supplySubinventory", "subinventoryCode"},
                                      {"supplyLocator", "locator"},
                                      {"supplyLocatorId", "locatorId"}};

// The selected job's records under `child` ("" for the job itself).
std::string jobUrl(const TransactionPrefill& prefill, std::string_view child)
{
    // For job 123 and child "/WipRequirementOperationsWipQveo" the address ends in
    // "/123/WipRequirementOperationsWipQveo"; the child brings its own slash. A missing login is
    // thrown, not returned, because the method gives back plain text. It is thrown while the
    // arguments of fetchLinesAt are being worked out, so before anything is fetched.
    const std::string job = queryValue(prefill.row(), "WIP_ENTITY_ID");
    const auto jobs = prefill.sourceUrl(std::nullopt, "WipEntitiesWipQveo");
    if (!jobs)
        throw std::runtime_error("No " + prefill.sourceName() + " login to read the job from");
    return *jobs + "/" + job + std::string(child);
}

// The selected job's operations with their resource details.
std::string jobResourcesUrl(const TransactionPrefill& prefill)
{
    // The report takes its filter as a quoted condition ending in a semicolon: job 123 gives
    // "/?q=WIP_ENTITY_ID='123';". A missing login is thrown, as in jobUrl.
    const std::string job = queryValue(prefill.row(), "WIP_ENTITY_ID");
    const auto report = prefill.sourceUrl(std::nullopt, "output/report/static/code/WipOperationsWithResourceDetails");
    if (!report)
        throw std::runtime_error("No " + prefill.sourceName() + " login to read the job's resources from");
    return *report + "/?q=WIP_ENTITY_ID='" + job + "';";
}

// One line per item of the record at the URL; a line of none ends the walk. An error
// reply leaves the transaction without fetched lines.
Result<> fetchLinesAt(TransactionPrefill& prefill, const std::optional<std::string>& url, const LineOfItem& lineOf)
{
    // An error is passed on, while a record that is absent without an error counts as success and
    // leaves setLines uncalled.
    const auto record = prefill.fetchRecord(url);
    if (!record)
        return Error{record.error()};
    if (*record)
        prefill.setLines(linesOfItems(**record, lineOf));
    return {};
}

Result<> wipComponentIssueLines(TransactionPrefill& prefill)
{
    const Json source = prefill.row();
    return fetchLinesAt(prefill, jobUrl(prefill, "/WipRequirementOperationsWipQveo"),
                        [&](const Json& element, std::size_t index) -> std::optional<Json> {
                            // The layers are written in order and later ones win: first the
                            // selected job's columns, then the requirement's, then the fixed
                            // values and dates.
                            Json line = camelCaseCopy(source);
                            for (const auto& [key, value] : element.items()) {
                                // The requirement's unit code is left out; the line's
                                // transactionUom is set to "EA" below.
                                if (key == "UOMCode")
                                    continue;
                                if (key == "requiredQuantity") {
                                    const auto quantity = quantityToIssue(element);
                                    // Having no quantity ends the walk at this component, so the
                                    // components after it get no line either.
                                    if (!quantity)
                                        return std::nullopt;
                                    line["transactionQuantity"] = *quantity;
                                    continue;
                                }
                                // Columns are renamed one at a time and replace a column of the
                                // same name from the job: "segment1" arrives as "inventoryItem".
                                // Names not in the table go through renamedCopy too.
                                line.update(renamedCopy(Json{{key, value}}, kComponentRenames));
                            }
                            stampInterfaceDates(prefill.now(), line);
                            // The index starts at 0, so the first line's id is made with 1, the
                            // second's with 2, which keeps lines stamped at the same moment apart.
                            line["transactionInterfaceId"] = interfaceIdOfLine(prefill.now(), index + 1);
                            line["lastUpdatedBy"] = "1";
                            line["createdBy"] = "1";
                            line["TransactionTypeCode"] = "MATERIAL_ISSUE";
                            line["transactionUom"] = "EA";
                            // Made last, because the title is drawn from the finished line.
                            line["qorRowHeader"] = rowTitle(line);
                            return line;
                        });
}

}  // namespace

// The path code decides: component transactions get a line per requirement fetched from the job,
// and any other code gets one line made from the selected row without a fetch.
Result<> materialTransactionLines(TransactionPrefill& prefill)
{
    if (prefill.pathCode() == "EbsWipComponentTransactions")
        return wipComponentIssueLines(prefill);
    Json line = camelCaseCopy(prefill.row());
    stampMaterialWho(prefill.now(), line);
    prefill.setLines(Json::array({std::move(line)}));
    return {};
}

Result<> wipResourceCostLines(TransactionPrefill& prefill)
{
    const Json source = prefill.row();
    return fetchLinesAt(prefill, jobResourcesUrl(prefill),
                        [&](const Json& element, std::size_t) -> std::optional<Json> {
                            Json line = camelCaseCopy(source);
                            // Kept in a named variable because items() refers to the object it
                            // walks; a temporary in the loop header could be destroyed before the
                            // loop runs.
                            const Json columns = camelCaseCopy(element);
                            for (const auto& [key, value] : columns.items()) {
                                // These two names are filled from the resource's own columns
                                // through the renames below. Copying the fetched columns of the
                                // same name as well would make them compete: with a
                                // resourceTransactionQty of 8 and a transactionQuantity of 3, the
                                // line must end up with 8.
                                if (key == "transactionUom" || key == "transactionQuantity")
                                    continue;
                                line.update(renamedCopy(Json{{key, value}},
                                                        {{"operationSeqNumber", "operationSeqNum"},
                                                         {"resourceTransactionQty", "transactionQuantity"},
                                                         {"uomCode", "transactionUom"}}));
                            }
                            stampInterfaceDates(prefill.now(), line);
                            stampActingUser(line);
                            line["transactionType"] = 1;
                            // Both values are copied out before new keys are added, so no
                            // reference into the line is held while it grows. A missing value
                            // becomes null in the primary column.
                            Json quantity = line.contains("transactionQuantity") ? line["transactionQuantity"] : Json();
                            Json unit = line.contains("transactionUom") ? line["transactionUom"] : Json();
                            line["primaryQuantity"] = std::move(quantity);
                            line["primaryUnitOfMeasure"] = std::move(unit);
                            line["qorRowHeader"] = rowTitle(line);
                            return line;
                        });
}

// Makes a single line from the selected row alone, with no fetch. The stamps follow the copy so
// that they replace the row's own dates and users.
Result<> wipMoveLine(TransactionPrefill& prefill)
{
    Json line = camelCaseCopy(prefill.row());
    stampInterfaceDates(prefill.now(), line);
    stampActingUser(line);
    prefill.setLines(Json::array({std::move(line)}));
    return {};
}

Result<> cycleCountEntryLine(TransactionPrefill& prefill)
{
    const Json& source = prefill.row();
    const std::string system = prefill.sourceName();
    const auto fetched =
        prefill.fetchRecord(prefill.sourceUrl(std::nullopt, "output/report/code/MTL_CC_ENTRIES_INTERFACE_S1"));
    const std::string unread = "The next cycle count interface id could not be read from " + system;
    if (!fetched)
        return Error{unread + ": " + fetched.error()};
    // Unlike fetchLinesAt, an absent record is an error here, since the line takes its interface
    // id from it.
    if (!*fetched)
        return Error{unread};
    const Json& record = **fetched;
    Json line = Json::object();
    // An "items" that is no list, is empty or does not start with an object stops the transaction.
    // A first item without "INTERFACE_ID" gives a null id, and a record without "items" leaves the
    // id unset.
    if (record.contains("items")) {
        const Json& items = record["items"];
        if (!items.is_array() || items.empty() || !items[0].is_object())
            return Error{system + " gave no cycle count interface id"};
        line["ccEntryInterfaceId"] = items[0].contains("INTERFACE_ID") ? items[0]["INTERFACE_ID"] : Json();
    }
    // The row's columns are laid over the line first and the stamps after them, so the stamped
    // dates and users win.
    line.update(camelCaseCopy(source));
    stampMaterialWho(prefill.now(), line);
    line["CountDate"] = interfaceTransactionDate(prefill.now());
    // Written only when a default employee is known; otherwise the line keeps what the row gave.
    if (const auto name = prefill.defaultEmployeeName())
        line["CountedByEmployeeName"] = *name;
    prefill.setLines(Json::array({std::move(line)}));
    return {};
}

}  // namespace plexar::interface_tables
