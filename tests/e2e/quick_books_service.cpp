/*
 * Plays the accounting API over a store of JSON records. The constructor binds three routes: a
 * query filters and pages the rows of one entity, a GET looks up one record, and a POST creates or
 * updates one. Each builds a JSON body, either a result or a "Fault", and answer() turns it into
 * the reply with its status and format. The bundled records also serve as the pattern that the
 * properties of a write are checked against.
 */
#include "e2e/quick_books_service.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "e2e/query_languages.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

const std::string kTime = "2024-03-04T10:15:00.000-08:00";

// What the service keeps itself on each entity: a create naming it is refused.
const std::map<std::string, std::vector<std::string>> kQuickBooksKeeps = {
    {"Customer", {"SyncToken", "Balance"}},  {"Vendor", {"SyncToken", "Balance"}},
    {"Item", {"SyncToken", "QtyOnHand"}},    {"Invoice", {"SyncToken", "TotalAmt", "Balance"}},
    {"PurchaseOrder", {"SyncToken", "TotalAmt"}}, {"Bill", {"SyncToken", "TotalAmt", "Balance"}}};

// The "Fault" member is what answer() looks for to reply 400, so a refusal must be built here. The
// extra pair of braces makes "Error" a list holding one object.
Json fault(const std::string& code, const std::string& message, const std::string& detail = "")
{
    return {{"Fault", {{"Error", {{{"Message", message}, {"Detail", detail}, {"code", code}}}}, {"type", "ValidationFault"}}},
            {"time", kTime}};
}

Json unsupportedProperty(const std::string& name)
{
    return fault("2010", "Request has invalid or unsupported property",
                 "Property Name:" + name + " specified is unsupported or invalid");
}

// JSON when the request asks for it, else the XML the service answers by default.
FakeReply answer(const RecordedRequest& request, const Json& body)
{
    // A request without an Accept header counts as one that does not ask for JSON. The type is
    // searched for inside the header, so it may stand among others.
    if (request.header("Accept").value_or("").find("application/json") == std::string::npos)
        return FakeReply{200, "<IntuitResponse xmlns=\"http://schema.intuit.com/finance/v3\" time=\"" + kTime + "\"/>",
                         "application/xml"};
    return ServiceServer::json(body.contains("Fault") ? 400 : 200, body);
}

// The refusal of a write naming a property the entity does not have, or one in another
// shape than the entity's (an object as text, a list as an object ...).
std::optional<Json> refusedShape(const std::string& entity, const Json& body)
{
    // The first bundled record is the whole list of known properties: a field that a test writes
    // must appear in it. The entity must be one of the names quickBooksEntities() gives, since a
    // const lookup does not add a missing key.
    const Json& sample = quickBooksRecords()[entity][0];
    for (const auto& [name, value] : body.items()) {
        // "sparse" is an instruction and no property of the record, so it passes only on an
        // update; on a create it falls through and is refused as unknown.
        if (name == "sparse" && body.contains("Id"))
            continue;
        if (!sample.contains(name))
            return unsupportedProperty(name);
        const Json& expected = sample[name];
        // Only objects and lists are told apart from the rest: a PrimaryPhone sent as plain text
        // is refused, but a UnitPrice sent as text passes.
        if (value.is_object() != expected.is_object() || value.is_array() != expected.is_array())
            return unsupportedProperty(name);
    }
    return std::nullopt;
}

// A query names a reference by the id in its "value" (CustomerRef = '1') and an object of
// one member by that member (PrimaryEmailAddr = 'Birds@Intuit.com').
std::optional<std::string> queriedText(const Json& row, const std::string& field)
{
    const auto found = row.find(field);
    if (found != row.end() && found->is_object()) {
        // "value" is tried first because a reference has two members: {"value": "1", "name": ...}
        // compares as 1. An address of several members fits neither rule and goes on to
        // memberText.
        if (found->contains("value"))
            return textForm((*found)["value"]);
        if (found->size() == 1)
            return textForm(found->front());
    }
    return memberText(row, field);
}

}  // namespace

const std::map<std::string, std::string>& quickBooksEntities()
{
    // One map for the whole run: callers compare find() from one call with end() from another,
    // which holds only for the same object. The keys are lower case, so a caller must lower a name
    // that may come in another case.
    static const std::map<std::string, std::string> entities = {
        {"customer", "Customer"}, {"vendor", "Vendor"},           {"item", "Item"},
        {"invoice", "Invoice"},   {"purchaseorder", "PurchaseOrder"}, {"bill", "Bill"}};
    return entities;
}

const Json& quickBooksRecords()
{
    static const Json records = Json::parse(R"({
  "Customer": [{"Id": "1", "SyncToken": "0", "DisplayName": "Amy's Bird Sanctuary",
                "CompanyName": "Amy's Bird Sanctuary", "PrimaryEmailAddr": {"Address": "Birds@Intuit.com"},
                "Balance": 239.0}],
  "Vendor": [{"Id": "56", "SyncToken": "0",
              "BillAddr": {"Id": "200", "Line1": "10 Vendor Way", "City": "Palo Alto", "CountrySubDivisionCode": "CA",
                           "PostalCode": "94303"},
              "DisplayName": "Bob's Burger Joint", "CompanyName": "Bob's Burger Joint",
              "PrimaryPhone": {"FreeFormNumber": "(650) 555-1234"}, "Balance": 0}],
  "Item": [{"Id": "5", "SyncToken": "0", "Name": "Rock Fountain", "Type": "Inventory", "UnitPrice": 275,
            "QtyOnHand": 2}],
  "Invoice": [{"Id": "130", "SyncToken": "0", "DocNumber": "1037",
               "CustomerRef": {"value": "1", "name": "Amy's Bird Sanctuary"}, "TxnDate": "2024-03-02",
               "DueDate": "2024-04-01", "TotalAmt": 275.0, "Balance": 275.0,
               "Line": [{"Id": "1", "LineNum": 1, "Amount": 275.0, "DetailType": "SalesItemLineDetail",
                         "SalesItemLineDetail": {"ItemRef": {"value": "5", "name": "Rock Fountain"}}}]}],
  "PurchaseOrder": [{"Id": "257", "SyncToken": "0", "DocNumber": "1005",
                     "VendorRef": {"value": "56", "name": "Bob's Burger Joint"}, "TxnDate": "2024-03-01",
                     "POStatus": "Open", "TotalAmt": 25.0,
                     "Line": [{"Id": "1", "Amount": 25.0, "DetailType": "ItemBasedExpenseLineDetail"}]}],
  "Bill": [{"Id": "25", "SyncToken": "0", "DocNumber": "56", "VendorRef": {"value": "56", "name": "Bob's Burger Joint"},
            "TxnDate": "2024-02-20", "DueDate": "2024-03-21", "TotalAmt": 103.55,
            "Line": [{"Id": "1", "Amount": 103.55, "DetailType": "AccountBasedExpenseLineDetail"}]}]
})");
    return records;
}

QuickBooksService::QuickBooksService()
{
    // The handlers below capture this, so the service must stay at its address while the server
    // runs.
    server.requireAuthorization("Bearer " + kQuickBooksToken);
    server.on("GET", kQuickBooksCompany + "/query", [this](const RecordedRequest& request, const std::smatch&) {
        return answer(request, query(queryParameters(request)["query"]));
    });
    // The Id is the rest of the path with its escapes read: a client sends an Id that holds
    // "/" as one escaped segment.
    server.on("GET", kQuickBooksCompany + "/(\\w+)/(.+)",
              [this](const RecordedRequest& request, const std::smatch& path) {
                  const auto entity = quickBooksEntities().find(path[1]);
                  if (entity == quickBooksEntities().end())
                      return ServiceServer::notFound();
                  const auto found = records.find(entity->second, path[2]);
                  return answer(request, found ? Json{{entity->second, *found}, {"time", kTime}}
                                               : fault("610", "Object Not Found"));
              });
    server.on("POST", kQuickBooksCompany + "/(\\w+)", [this](const RecordedRequest& request, const std::smatch& path) {
        const auto entity = quickBooksEntities().find(path[1]);
        if (entity == quickBooksEntities().end())
            return ServiceServer::notFound();
        return answer(request, write(entity->second, Json::parse(request.body)));
    });
}

// SELECT * FROM <entity> [WHERE <condition> [AND <condition>]...] [ORDERBY ...]
// [STARTPOSITION n] [MAXRESULTS n], the clauses in this order: 100 rows unless told.
Json QuickBooksService::query(const std::string& text) const
{
    const auto query = readSelect(text, SelectDialect::quickBooks);
    if (!query)
        return fault("4000", "Error parsing query", "QueryParserError: " + query.error());
    const auto entity = quickBooksEntities().find(toLowerText(query->object));
    if (entity == quickBooksEntities().end())
        return fault("4001", "Invalid query");
    // The parser has already taken one off STARTPOSITION. With STARTPOSITION 6 MAXRESULTS 5, start
    // is 5, the rows at 5 to 9 are answered, and "startPosition" is 6 again.
    const std::size_t start = query->offset.value_or(0);
    const std::size_t most = query->limit.value_or(100);
    Json all = Json::array();
    // Filtering comes before paging, so positions count the matching rows and not the stored ones.
    for (const Json& row : records.all(entity->second))
        if (query->filter.selects(row, queriedText))
            all.push_back(row);
    Json rows = Json::array();
    for (std::size_t i = start; i < all.size() && rows.size() < most; ++i)
        rows.push_back(all[i]);
    Json response = Json::object();
    // A page without rows, such as one that starts past the last match, answers an empty
    // "QueryResponse" with neither the entity's name nor the counts.
    if (!rows.empty())
        response = {{entity->second, rows}, {"startPosition", start + 1}, {"maxResults", rows.size()}};
    return {{"QueryResponse", response}, {"time", kTime}};
}

Json QuickBooksService::write(const std::string& entity, Json body)
{
    // The shape is checked before anything is stored, for creates and updates alike, so a refused
    // write leaves the records as they were.
    if (auto refused = refusedShape(entity, body))
        return *refused;
    if (!body.contains("Id")) {
        // These names are in the sample record and so pass the shape check; they are refused only
        // here, since an update has to send SyncToken.
        for (const std::string& kept : kQuickBooksKeeps.at(entity))
            if (body.contains(kept))
                return unsupportedProperty(kept);
        const int serial = records.nextSerial();
        // The exchange empties idOfNextRecord, so a preset Id serves one create. Otherwise a
        // serial of 3 gives the Id "1003", and an invoice sent without a number gets "1103".
        body["Id"] = std::exchange(idOfNextRecord, std::nullopt).value_or(std::to_string(1000 + serial));
        body["SyncToken"] = "0";
        if (entity == "Invoice" && !body.contains("DocNumber"))
            body["DocNumber"] = std::to_string(1100 + serial);
        records.add(entity, body);
        return {{entity, body}, {"time", kTime}};
    }
    bool stale = false;
    const auto changed = records.change(entity, textForm(body["Id"]), [&](Json& row) {
        // A missing SyncToken reads as null, which differs from the stored text, so an update that
        // names none is stale too. The row is then left untouched.
        stale = body.value("SyncToken", Json()) != row["SyncToken"];
        if (stale)
            return;
        const std::string next = std::to_string(std::stoi(row["SyncToken"].get<std::string>()) + 1);
        // A sparse update replaces the members it names, a nested object as a whole, and keeps the
        // others. A full one drops whatever the body leaves out.
        if (body.value("sparse", false))
            row.update(body);
        else
            row = body;
        row.erase("sparse");
        // This must follow the merge, which has just put the client's old token into the row: an
        // update sent with "0" leaves "1", and the next must name "1".
        row["SyncToken"] = next;
    });
    if (!changed)
        return fault("610", "Object Not Found");
    if (stale)
        return fault("5010", "Stale Object Error");
    return {{entity, *changed}, {"time", kTime}};
}

}  // namespace plexar::test
