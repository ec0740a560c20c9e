/*
 * Answers Salesforce REST requests from an in-memory store that starts with one sample record per
 * object. The constructor fills the store and registers a handler for each method and path. Reads
 * go straight to the store, while POST and PATCH first have their field names checked against the
 * sample records. Sample, created and held records all enter through one private step that adds
 * address and audit values, so they read back in the same shape. Queries are parsed as SOQL,
 * filtered, then cut by offset and limit.
 */
#include "e2e/sales_force_service.h"

#include <algorithm>
#include <optional>
#include <regex>

#include "e2e/query_languages.h"

namespace plexar::test {
namespace {

// Fields no write may name: the service keeps them itself.
const std::vector<std::string> kSalesforceKeeps = {
    "Id",       "attributes",       "IsDeleted",      "MasterRecordId", "CreatedDate", "CreatedById", "LastModifiedDate",
    "LastModifiedById", "SystemModstamp", "CaseNumber", "OrderNumber", "TotalAmount"};

// The audit values the service gives every record it holds.
const Json kAudit = {{"CreatedDate", "2024-03-01T09:30:00.000+0000"}, {"CreatedById", "005Dn00000ABCDeIAH"},
                     {"LastModifiedDate", "2024-03-04T16:05:00.000+0000"}, {"LastModifiedById", "005Dn00000ABCDeIAH"},
                     {"SystemModstamp", "2024-03-04T16:05:00.000+0000"}};

// The body is an array holding one error object, not the bare object, so a reader finds the
// message and code at element 0.
FakeReply salesforceError(int status, const std::string& code, const std::string& message)
{
    return ServiceServer::json(status, Json::array({{{"message", message}, {"errorCode", code}}}));
}

// An unknown object and an unknown id get this same answer, so a caller cannot tell the two apart
// by it.
FakeReply notFoundError()
{
    return salesforceError(404, "NOT_FOUND", "The requested resource does not exist");
}

// The refusal of a write naming a field the object does not have or one it keeps itself.
std::optional<FakeReply> refusedSalesforceWrite(const std::string& object, const Json& body)
{
    // This also catches text that is not JSON: the handlers parse with exceptions off, and the
    // discarded value that results is no object.
    if (!body.is_object())
        return salesforceError(400, "JSON_PARSER_ERROR", "The body is no record");
    // The first sample record serves as the object's field list, and a field that is null there
    // still counts as known. The object must be a bundled one, because operator[] on a constant
    // Json does not add a missing key.
    const Json& sample = salesforceRecords()[object][0];
    for (const auto& [field, value] : body.items()) {
        // The kept fields are looked up before the sample's. CreatedDate, for one, is in no sample
        // and would otherwise be refused as an unknown column.
        if (std::find(kSalesforceKeeps.begin(), kSalesforceKeeps.end(), field) != kSalesforceKeeps.end())
            return salesforceError(400, "INVALID_FIELD_FOR_INSERT_UPDATE",
                                   "Unable to create/update fields: " + field +
                                       ". Please check the security settings of this field.");
        if (!sample.contains(field))
            return salesforceError(400, "INVALID_FIELD",
                                   "No such column '" + field + "' on sobject of type " + object);
    }
    // Nothing refused means the write may go on; an empty object names no field and passes too.
    return std::nullopt;
}

}  // namespace

// Parsed on the first call and kept for the rest of the program, so the reference stays valid. The
// store works on copies, so writes to the service never change these values.
const Json& salesforceRecords()
{
    static const Json records = Json::parse(R"({
  "Account": [{"Id": "001Dn00000ABCDeIAH", "IsDeleted": false, "MasterRecordId": null, "Name": "Edge Communications",
               "Type": "Customer - Direct", "ParentId": null, "Phone": "(512) 757-6000", "AccountNumber": "CD451796",
               "Industry": "Electronics"}],
  "Contact": [{"Id": "003Dn00000ABCDeIAH", "IsDeleted": false, "MasterRecordId": null, "AccountId": "001Dn00000ABCDeIAH",
               "LastName": "Gonzalez", "FirstName": "Rose", "Salutation": null, "Phone": "(512) 757-6000",
               "Email": "rose@edge.com"}],
  "Opportunity": [{"Id": "006Dn00000ABCDeIAH", "IsDeleted": false, "AccountId": "001Dn00000ABCDeIAH", "IsPrivate": false,
                   "Name": "Edge Emergency Generator", "StageName": "Closed Won", "Amount": 75000,
                   "CloseDate": "2024-03-02"}],
  "Case": [{"Id": "500Dn00000ABCDeIAH", "IsDeleted": false, "MasterRecordId": null, "CaseNumber": "00001001",
            "Subject": "Generator fails to start", "Status": "New", "Priority": "High", "Origin": "Phone"}],
  "Product2": [{"Id": "01tDn00000ABCDeIAH", "Name": "GenWatt Diesel 1000kW", "ProductCode": "GC1060",
                "Family": "Generators", "IsActive": true}],
  "Order": [{"Id": "801Dn00000ABCDeIAH", "OwnerId": "005Dn00000ABCDeIAH", "AccountId": "001Dn00000ABCDeIAH",
             "EffectiveDate": "2024-03-01", "IsReductionOrder": false, "Status": "Draft", "OrderNumber": "00000100",
             "TotalAmount": 0}]
})");
    return records;
}

// The handlers capture this object's address, so a service must stay where it was built while its
// server runs.
SalesforceService::SalesforceService()
{
    for (const auto& [object, rows] : salesforceRecords().items())
        for (const Json& row : rows)
            add(object, row);
    server.requireAuthorization("Bearer " + kSalesforceToken);
    server.on("GET", kSalesforceApi + "/query", [this](const RecordedRequest& request, const std::smatch&) {
        return query(queryParameters(request)["q"]);
    });
    // Group 1 captures the object and group 2 the id. As \w+ takes no slash,
    // "/sobjects/Account/001X" gives Account and 001X.
    const std::string object = kSalesforceApi + "/sobjects/(\\w+)";
    const std::string record = object + "/(\\w+)";
    server.on("GET", record, [this](const RecordedRequest&, const std::smatch& path) {
        const auto found = records.find(path[1], path[2]);
        return found ? ServiceServer::json(200, *found) : notFoundError();
    });
    server.on("PATCH", record, [this](const RecordedRequest& request, const std::smatch& path) {
        const Json changes = Json::parse(request.body, nullptr, false);
        // The object is checked before the fields because the field check reads that object's
        // sample. A refused field is answered before the id is looked up, so a bad field on an
        // unknown id gives 400, not 404.
        if (!records.hasCollection(path[1]))
            return notFoundError();
        if (auto refused = refusedSalesforceWrite(path[1], changes))
            return *refused;
        // The update replaces only the fields the body names; the others, audit values included,
        // stay as they were.
        const auto changed = records.change(path[1], path[2], [&](Json& row) { row.update(changes); });
        return changed ? FakeReply{204, "", ""} : notFoundError();
    });
    server.on("DELETE", record, [this](const RecordedRequest&, const std::smatch& path) {
        return records.remove(path[1], path[2]) ? FakeReply{204, "", ""} : notFoundError();
    });
    server.on("POST", object, [this](const RecordedRequest& request, const std::smatch& path) {
        Json row = Json::parse(request.body, nullptr, false);
        if (!records.hasCollection(path[1]))
            return notFoundError();
        if (auto refused = refusedSalesforceWrite(path[1], row))
            return *refused;
        // The id is set after the check, since a body that names "Id" itself is refused there.
        row["Id"] = "NEW" + std::to_string(records.nextSerial());
        add(path[1], row);
        return ServiceServer::json(201, {{"id", row["Id"]}, {"success", true}, {"errors", Json::array()}});
    });
    server.on("PATCH", object, [](const RecordedRequest&, const std::smatch&) {
        return salesforceError(405, "METHOD_NOT_ALLOWED", "HTTP Method 'PATCH' not allowed. Allowed are HEAD,GET,POST");
    });
}

void SalesforceService::hold(const std::string& object, const std::vector<Json>& rows)
{
    // Emptying the object first drops the earlier records; an "Id" that a given row brings is then
    // overwritten.
    records.hold(object, {});
    for (Json row : rows) {
        row["Id"] = "HLD" + std::to_string(records.nextSerial());
        add(object, std::move(row));
    }
}

void SalesforceService::add(const std::string& object, Json row)
{
    // The service gives every record's bookkeeping first, its audit values last.
    const std::string url = kSalesforceApi + "/sobjects/" + object + "/" + row["Id"].get<std::string>();
    // Updating keeps a key's place and replaces its value, so audit values in the row give way to
    // the fixed ones. The row must already have a string "Id", which the address is built from.
    Json record = {{"attributes", {{"type", object}, {"url", url}}}};
    record.update(row);
    record.update(kAudit);
    records.add(object, std::move(record));
}

// SELECT <fields> FROM <object> [WHERE ...] [LIMIT n] [OFFSET m]: the rows of the object
// the conditions select, from the offset on, up to the limit.
FakeReply SalesforceService::query(const std::string& soql) const
{
    const auto query = readSelect(soql, SelectDialect::soql);
    if (!query)
        return salesforceError(400, "MALFORMED_QUERY", query.error());
    const bool allFields = std::regex_search(query->fields, std::regex(R"(FIELDS\(ALL\))", std::regex::icase));
    // A missing limit is refused like one of 201, while 200 passes. This comes before the object
    // is looked up, so a query wrong in both ways is reported as malformed.
    if (allFields && (!query->limit || *query->limit > 200))
        return salesforceError(400, "MALFORMED_QUERY", "The SOQL FIELDS function must have a LIMIT of at most 200");
    if (!records.hasCollection(query->object))
        return salesforceError(400, "INVALID_TYPE", "sObject type '" + query->object + "' is not supported.");
    Json rows = Json::array();
    for (const Json& row : records.all(query->object))
        if (query->filter.selects(row))
            rows.push_back(row);
    // The offset is held to the number of rows, so erasing never runs past the end: OFFSET 20 on
    // one row erases that row and leaves an empty list.
    const std::size_t offset = std::min(query->offset.value_or(0), rows.size());
    rows.erase(rows.begin(), rows.begin() + std::ptrdiff_t(offset));
    // The limit counts from the offset on. With five selected rows, OFFSET 1 LIMIT 2 leaves the
    // second and third.
    if (query->limit && rows.size() > *query->limit)
        rows.erase(rows.begin() + std::ptrdiff_t(*query->limit), rows.end());
    // The total is the number of rows in this reply, after offset and limit, not the number the
    // conditions selected.
    return ServiceServer::json(200, {{"totalSize", rows.size()}, {"done", true}, {"records", rows}});
}

}  // namespace plexar::test
