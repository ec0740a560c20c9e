/*
 * Plays an OData service in memory, so that tests can read, create, change and delete rows of the
 * entity sets listed below. The constructor turns the set names into address patterns and binds
 * each to a handler. A handler locks `_mutex`, finds rows through `find` or `rowsOf`, and answers
 * with JSON or an OData error. Writes pass `refusedProperty` before anything is stored, and every
 * stored row carries an etag that a later PATCH or DELETE must send back. The test's own methods,
 * such as `add` and `saveElsewhere`, reach the same rows without those checks.
 */
#include "e2e/finance_operations_service.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <regex>
#include <string_view>

#include "e2e/query_languages.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

// The entity sets the service serves, with the key fields of each.
const std::map<std::string, std::vector<std::string>>& entityKeys()
{
    // These names also form the address patterns of the constructor, so the handlers can call `at`
    // on this map without a lookup failing. A set added here needs its entry in `entityProperties`
    // too, or the first write to it throws. The order of the fields is the order in which `create`
    // writes them into the Location address.
    static const std::map<std::string, std::vector<std::string>> keys = {
        {"PurchaseOrderHeadersV2", {"dataAreaId", "PurchaseOrderNumber"}},
        {"PurchaseOrderLinesV2", {"dataAreaId", "PurchaseOrderNumber", "LineNumber"}},
        {"VendorsV2", {"dataAreaId", "VendorAccountNumber"}},
        {"CustomersV3", {"dataAreaId", "CustomerAccount"}},
        {"CustomerGroups", {"dataAreaId", "CustomerGroupId"}},
        {"ReleasedProductsV2", {"dataAreaId", "ItemNumber"}},
        {"SalesOrderHeadersV2", {"dataAreaId", "SalesOrderNumber"}},
    };
    return keys;
}

// The properties of each entity set; a write naming another is refused.
const std::map<std::string, std::vector<std::string>>& entityProperties()
{
    static const std::map<std::string, std::vector<std::string>> properties = {
        {"PurchaseOrderHeadersV2",
         {"dataAreaId", "PurchaseOrderNumber", "OrderVendorAccountNumber", "PurchaseOrderName", "CurrencyCode",
          "PurchaseOrderStatus", "RequestedDeliveryDate"}},
        {"PurchaseOrderLinesV2",
         {"dataAreaId", "PurchaseOrderNumber", "LineNumber", "ItemNumber", "OrderedPurchaseQuantity",
          "PurchaseUnitSymbol", "PurchasePrice"}},
        {"VendorsV2", {"dataAreaId", "VendorAccountNumber", "VendorOrganizationName", "VendorGroupId", "CurrencyCode"}},
        {"CustomersV3", {"dataAreaId", "CustomerAccount", "OrganizationName", "CustomerGroupId", "SalesCurrencyCode"}},
        {"CustomerGroups", {"dataAreaId", "CustomerGroupId", "Description"}},
        {"ReleasedProductsV2", {"dataAreaId", "ItemNumber", "ProductSearchName", "ProductType", "InventoryUnitSymbol"}},
        {"SalesOrderHeadersV2",
         {"dataAreaId", "SalesOrderNumber", "OrderingCustomerAccountNumber", "CurrencyCode", "SalesOrderStatus",
          "RequestedShippingDate"}},
    };
    return properties;
}

// Properties whose values are moments (Edm.DateTimeOffset, a day written at its noon in
// UTC): a write gives each as a date and time with its offset.
const std::vector<std::string> kFinanceMoments = {"RequestedDeliveryDate", "RequestedShippingDate"};
// Properties the service keeps itself: no write names them.
const std::vector<std::string> kFinanceReadOnly = {"PurchaseOrderStatus", "SalesOrderStatus"};
// The number a new record of the set takes from its number sequence: a create naming it is refused.
const std::map<std::string, std::string> kNumberedBySequence = {{"PurchaseOrderHeadersV2", "PurchaseOrderNumber"},
                                                                {"SalesOrderHeadersV2", "SalesOrderNumber"}};

bool namesHold(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The refusal of a write naming a property the set lacks or one the service keeps itself.
std::optional<std::string> refusedProperty(const std::string& entitySet, const Json& body)
{
    // Returns at the first property that fails, so a body with several wrong names reports one of
    // them. Callers run this before they touch a stored row, which keeps a refused write from
    // being half applied.
    for (const auto& [name, value] : body.items()) {
        // A client may send back the etag it read as part of the row; it is no property of the
        // set, so it would otherwise be refused as unknown.
        if (name == "@odata.etag")
            continue;
        if (!namesHold(entityProperties().at(entitySet), name))
            return "The property '" + name + "' does not exist on type 'Microsoft.Dynamics.DataEntities." +
                   entitySet + "'. Make sure to only use property names that are defined by the type.";
        if (namesHold(kFinanceReadOnly, name))
            return "The property '" + name + "' cannot be written: it is read-only.";
        // The offset is required and the seconds are optional: "2024-07-01T12:00:00Z" and
        // "2024-07-01T12:00+02:00" pass, while "2024-07-01" and "2024-07-01T12:00:00" are refused.
        // A null passes as well, which lets a write clear the moment.
        static const std::regex moment(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}:\d{2}))");
        if (namesHold(kFinanceMoments, name) && !value.is_null() &&
            (!value.is_string() || !std::regex_match(value.get<std::string>(), moment)))
            return "Cannot convert the literal '" + textForm(value) + "' to the expected type 'Edm.DateTimeOffset'.";
    }
    return std::nullopt;
}

// Navigation property of an entity set: the set it leads to and the fields both share.
struct Navigation {
    std::string entitySet;
    std::vector<std::string> sharedFields;
};

const std::map<std::string, std::map<std::string, Navigation>>& navigations()
{
    // Read as: from an order header, the property PurchaseOrderLinesV2 leads to the rows of that
    // set with the header's company and order number. A property not listed here is answered with
    // 404.
    static const std::map<std::string, std::map<std::string, Navigation>> table = {
        {"PurchaseOrderHeadersV2",
         {{"PurchaseOrderLinesV2", {"PurchaseOrderLinesV2", {"dataAreaId", "PurchaseOrderNumber"}}}}},
    };
    return table;
}

// Joins the set names into one regex group, as in "(CustomerGroups|CustomersV3|...)". The
// parentheses make the set name the first capture of each route, and the handlers rely on that
// position.
std::string alternation(const std::map<std::string, std::vector<std::string>>& sets)
{
    std::string names;
    for (const auto& [name, keys] : sets)
        names += (names.empty() ? "" : "|") + name;
    return "(" + names + ")";
}

// The body has the shape {"error": {"code": "", "message": "..."}}; the code stays empty, so only
// the status and the message tell refusals apart.
FakeReply odataError(int status, const std::string& message)
{
    return ServiceServer::json(status, {{"error", {{"code", ""}, {"message", message}}}});
}

FakeReply noContent()
{
    return FakeReply{204, "", "application/json"};
}

// An OData literal: 'text' with '' for a quote, or a number.
std::optional<Json> literal(std::string_view text)
{
    text = trimText(text);
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') {
        std::string value;
        // Runs between the outer quotes and keeps one quote of each doubled pair: 'O''Brien'
        // becomes O'Brien.
        for (std::size_t at = 1; at + 1 < text.size(); ++at) {
            value += text[at];
            if (text[at] == '\'')
                ++at;  // the second quote of ''
        }
        return Json(value);
    }
    // The parser is told not to throw, so malformed text comes back as discarded. Valid JSON that
    // is no number, such as true or null, is refused too.
    const Json number = Json::parse(text, nullptr, false);
    if (number.is_discarded() || !number.is_number())
        return std::nullopt;
    return number;
}

// "a='x,y',b=5" into its pairs; none when malformed.
std::optional<Json> keyPairs(std::string_view text)
{
    // Each round takes one name=value pair off the front of the text. Empty text gives an empty
    // object, which `find` then refuses because the number of keys is wrong. A name given twice
    // keeps its last value and so also falls short of the expected count.
    Json pairs = Json::object();
    while (!text.empty()) {
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string name(trimText(text.substr(0, equals)));
        text.remove_prefix(equals + 1);
        std::size_t end = text.find(',');
        // A comma inside quotes belongs to the value, so the end of a quoted value is found by its
        // closing quote. For 'x,y',b=5 the scan stops at index 4, the next line moves to 5, and
        // ",b=5" is left for the following round. A doubled quote is stepped over as two
        // characters.
        if (!text.empty() && text.front() == '\'') {
            end = 1;
            while (end < text.size() && (text[end] != '\'' || (end + 1 < text.size() && text[end + 1] == '\'')))
                end += text[end] == '\'' ? 2 : 1;
            ++end;  // past the closing quote
        }
        // Covers both ways `end` can lie past the text: npos when an unquoted value is the last
        // one, and one past the end when a closing quote is missing. The second case then fails in
        // `literal`.
        end = std::min(end, text.size());
        const auto value = literal(text.substr(0, end));
        if (!value)
            return std::nullopt;
        pairs[name] = *value;
        text.remove_prefix(end);
        if (!text.empty() && text.front() != ',')
            return std::nullopt;
        if (!text.empty())
            text.remove_prefix(1);
    }
    return pairs;
}

// A field that is missing counts as null, so two rows that both lack it agree on it. Values
// compare as JSON: the number 1 does not equal the text "1", and text is compared with its case.
bool sharesFields(const Json& row, const Json& other, const std::vector<std::string>& fields)
{
    for (const std::string& field : fields)
        if (row.value(field, Json()) != other.value(field, Json()))
            return false;
    return true;
}

// The rows of the page the request asks for.
Json page(const RecordedRequest& request, const std::vector<Json>& rows)
{
    // The range is half open: `first` is included and `end` is not.
    const auto [first, end] = requestedPage(request, rows.size());
    return Json(std::vector<Json>(rows.begin() + std::ptrdiff_t(first), rows.begin() + std::ptrdiff_t(end)));
}

}  // namespace

// The handlers keep `this`, so the object must stay at its address for as long as the server
// answers requests.
FinanceOperationsService::FinanceOperationsService(std::string token)
{
    server.requireAuthorization("Bearer " + token);
    const std::string set = "^/data/" + alternation(entityKeys());
    server.on("GET", set + "$", [this](const RecordedRequest& request, const std::smatch& match) {
        return collection(request, match[1]);
    });
    // This pattern ends in a closing parenthesis and the navigation pattern below ends in a word,
    // so an address can match only one of the two, even though the key text is captured greedily.
    server.on("GET", set + R"(\((.*)\)$)", [this](const RecordedRequest&, const std::smatch& match) {
        return record(match[1], match[2]);
    });
    server.on("GET", set + R"(\((.*)\)/(\w+)$)", [this](const RecordedRequest& request, const std::smatch& match) {
        return navigation(request, match[1], match[2], match[3]);
    });
    server.on("POST", set + "$", [this](const RecordedRequest& request, const std::smatch& match) {
        return create(request, match[1]);
    });
    // A change has to name its record by key. One sent to the bare collection is answered with 405
    // here, so a test can see that the client used the wrong address.
    server.on("PATCH", set + "$", [](const RecordedRequest&, const std::smatch&) {
        return odataError(405, "The requested resource does not support http method 'PATCH'.");
    });
    for (const char* method : {"PATCH", "DELETE"})
        server.on(method, set + R"(\((.*)\)$)", [this](const RecordedRequest& request, const std::smatch& match) {
            return change(request, match[1], match[2]);
        });
}

// Adds a row exactly as the test gives it: read-only properties such as PurchaseOrderStatus may be
// set, and neither missing nor duplicate keys are looked for.
void FinanceOperationsService::add(const std::string& entitySet, Json row)
{
    std::lock_guard lock(_mutex);
    store(entitySet, std::move(row));
}

// Replaces whatever the set held. The etag counter runs on, so rows given without an etag get
// fresh ones even when their values are the same as before.
void FinanceOperationsService::hold(const std::string& entitySet, const std::vector<Json>& rows)
{
    std::lock_guard lock(_mutex);
    _sets[entitySet].clear();
    for (const Json& row : rows)
        store(entitySet, row);
}

std::vector<Json> FinanceOperationsService::rows(const std::string& entitySet) const
{
    std::lock_guard lock(_mutex);
    return rowsOf(entitySet);
}

// Changes a row as if another user had saved it. Because the etag moves on too, a client that
// still holds the earlier one gets 412 on its next write. `keys` must hold all key fields of the
// set; when no row matches, nothing happens.
void FinanceOperationsService::saveElsewhere(const std::string& entitySet, const Json& keys, const Json& values)
{
    std::lock_guard lock(_mutex);
    for (Json& row : _sets[entitySet])
        if (sharesFields(row, keys, entityKeys().at(entitySet))) {
            row.update(values);
            row["@odata.etag"] = nextEtag();
        }
}

// Takes no lock itself; callers hold `_mutex`. The returned reference points into the set's
// vector, so it is good only until rows are next added to or removed from that set.
const Json& FinanceOperationsService::store(const std::string& entitySet, Json row)
{
    Json stored = {{"@odata.etag", nextEtag()}};
    // Merged over the fresh etag, so a row that brings its own "@odata.etag" keeps that one.
    stored.update(row);
    return _sets[entitySet].emplace_back(std::move(stored));
}

// Returns copies, and an empty list for a set that holds nothing yet. Callers hold `_mutex`.
std::vector<Json> FinanceOperationsService::rowsOf(const std::string& entitySet) const
{
    const auto found = _sets.find(entitySet);
    return found == _sets.end() ? std::vector<Json>{} : found->second;
}

// The counter is shared by all sets and only grows, so each call gives a text not given before.
// Callers hold `_mutex`.
std::string FinanceOperationsService::nextEtag()
{
    return "W/\"JzEsNTYzNzE0" + std::to_string(++_etagCounter) + "Jw==\"";
}

FakeReply FinanceOperationsService::collection(const RecordedRequest& request, const std::string& entitySet)
{
    std::lock_guard lock(_mutex);
    const auto query = queryParameters(request);
    // Without cross-company=true only rows of the default company are seen, even when the filter
    // names another company.
    const bool crossCompany = query.contains("cross-company") && query.at("cross-company") == "true";
    const auto filter = readODataFilter(query.contains("$filter") ? query.at("$filter") : "", ODataVersion::v4);
    if (!filter)
        return odataError(400, filter.error());
    // Company and filter are applied before the page is cut, so page positions count matching rows
    // rather than stored ones.
    std::vector<Json> selected;
    for (const Json& row : rowsOf(entitySet))
        if ((crossCompany || row.value("dataAreaId", "") == kDefaultCompany) && filter->selects(row))
            selected.push_back(row);
    return ServiceServer::json(200, {{"@odata.context", server.baseUrl() + "/data/$metadata#" + entitySet},
                                     {"value", page(request, selected)}});
}

FakeReply FinanceOperationsService::record(const std::string& entitySet, const std::string& keyText)
{
    std::lock_guard lock(_mutex);
    std::string error;
    const Json* found = find(entitySet, keyText, error);
    // `find` leaves `error` empty when the key is well formed but no row has it, which gives 404;
    // a key it cannot use fills `error` and gives 400. `navigation` and `change` tell the two
    // apart in the same way.
    if (!found)
        return odataError(error.empty() ? 404 : 400, error.empty() ? "Resource not found for the segment '" +
                                                                         entitySet + "'."
                                                                   : error);
    Json body = {{"@odata.context", server.baseUrl() + "/data/$metadata#" + entitySet + "/$entity"}};
    body.update(*found);
    return ServiceServer::json(200, body);
}

FakeReply FinanceOperationsService::navigation(const RecordedRequest& request, const std::string& entitySet,
                                               const std::string& keyText, const std::string& property)
{
    std::lock_guard lock(_mutex);
    const auto& ofSet = navigations().find(entitySet);
    if (ofSet == navigations().end() || !ofSet->second.contains(property))
        return odataError(404, "Resource not found for the segment '" + property + "'.");
    const Navigation& leadsTo = ofSet->second.at(property);
    std::string error;
    const Json* parent = find(entitySet, keyText, error);
    if (!parent)
        return odataError(error.empty() ? 404 : 400, error.empty() ? "Resource not found" : error);
    // The parent's key already fixes the company, so cross-company plays no part here. A parent
    // without matching rows gives 200 with an empty list, not 404.
    std::vector<Json> selected;
    for (const Json& row : rowsOf(leadsTo.entitySet))
        if (sharesFields(row, *parent, leadsTo.sharedFields))
            selected.push_back(row);
    return ServiceServer::json(
        200, {{"@odata.context", server.baseUrl() + "/data/$metadata#" + leadsTo.entitySet},
              {"value", page(request, selected)}});
}

// A new record in the company it names: headers take their number from the number
// sequence, lines the next line number of an order that exists.
FakeReply FinanceOperationsService::create(const RecordedRequest& request, const std::string& entitySet)
{
    std::lock_guard lock(_mutex);
    Json row = Json::parse(request.body, nullptr, false);
    if (!row.is_object())
        return odataError(400, "The request body is no entity");
    if (auto refused = refusedProperty(entitySet, row))
        return odataError(400, *refused);
    if (row.value("dataAreaId", "").empty())
        return odataError(400, "Write failed for table row of type '" + entitySet +
                                   "'. The company (dataAreaId) of the new record is not given.");
    // Purchase and sales orders draw on the same counter. The first order created gets 900 + 1,
    // written with eight digits as "00000901"; if a sales order follows, it gets "00000902".
    if (const auto numbered = kNumberedBySequence.find(entitySet); numbered != kNumberedBySequence.end()) {
        if (row.contains(numbered->second))
            return odataError(400, "The field " + numbered->second + " is assigned by its number sequence.");
        char number[16];
        std::snprintf(number, sizeof number, "%08d", 900 + ++_orderCounter);
        row[numbered->second] = number;
    }
    if (entitySet == "PurchaseOrderLinesV2") {
        std::string error;
        // Written as the key text of an address, so that the same `find` that serves requests
        // looks up the order.
        const std::string order = "dataAreaId='" + row.value("dataAreaId", "") + "',PurchaseOrderNumber='" +
                                  row.value("PurchaseOrderNumber", "") + "'";
        if (!find("PurchaseOrderHeadersV2", order, error))
            return odataError(400, "The purchase order of the line does not exist.");
        if (!row.contains("LineNumber")) {
            int last = 0;
            for (const Json& line : rowsOf(entitySet))
                if (sharesFields(line, row, {"dataAreaId", "PurchaseOrderNumber"}))
                    last = std::max(last, line.value("LineNumber", 0));
            row["LineNumber"] = last + 1;
        }
    }
    // Has to follow the numbering above, which fills in the keys the service assigns. What can
    // still be missing is a key the client must give, such as VendorAccountNumber.
    for (const std::string& key : entityKeys().at(entitySet))
        if (!row.contains(key))
            return odataError(400, "The key field " + key + " has no value");
    for (const Json& existing : rowsOf(entitySet))
        if (sharesFields(existing, row, entityKeys().at(entitySet)))
            return odataError(400, "Write failed for table row of type '" + entitySet +
                                       "'. Infolog: The record already exists.");
    Json body = {{"@odata.context", server.baseUrl() + "/data/$metadata#" + entitySet + "/$entity"}};
    body.update(store(entitySet, row));
    // The new record's address, as the service names it in the Location header.
    std::string predicate;
    // Text keys are quoted and numbers are not, as `keyPairs` reads them:
    // (dataAreaId='usmf',PurchaseOrderNumber='00000901',LineNumber=1).
    for (const std::string& key : entityKeys().at(entitySet))
        predicate += (predicate.empty() ? "" : ",") + key + "=" +
                     (row[key].is_string() ? "'" + row[key].get<std::string>() + "'" : row[key].dump());
    return ServiceServer::json(201, body, {{"Location", server.baseUrl() + "/data/" + entitySet + "(" + predicate + ")"}});
}

FakeReply FinanceOperationsService::change(const RecordedRequest& request, const std::string& entitySet,
                                           const std::string& keyText)
{
    std::lock_guard lock(_mutex);
    std::string error;
    Json* found = find(entitySet, keyText, error);
    if (!found)
        return odataError(error.empty() ? 404 : 400, error.empty() ? "No resources were found" : error);
    // The etag must match the stored one exactly, and this is checked before the method or the
    // body is looked at. Since each change gives the row a new etag, a second save has to send the
    // new one.
    if (request.header("If-Match") != (*found)["@odata.etag"].get<std::string>())
        return odataError(412, "The record was changed by another user, or If-Match is missing");
    if (request.method == "DELETE") {
        auto& rowsOfSet = _sets[entitySet];
        // `found` points into this vector, so its distance from the start is the row's index. The
        // pointer must not be used after the erase.
        rowsOfSet.erase(rowsOfSet.begin() + (found - rowsOfSet.data()));
        return noContent();
    }
    const Json changes = Json::parse(request.body, nullptr, false);
    if (!changes.is_object())
        return odataError(400, "The request body is no entity");
    if (auto refused = refusedProperty(entitySet, changes))
        return odataError(400, *refused);
    const auto& keys = entityKeys().at(entitySet);
    // Key fields in the body are skipped without an error, so a change can repeat them but never
    // move the record to another key. The etag in the body is skipped as well. Fields that are not
    // named keep their values, and a null is stored as null.
    for (const auto& [field, value] : changes.items())
        if (std::find(keys.begin(), keys.end(), field) == keys.end() && field != "@odata.etag")
            (*found)[field] = value;
    (*found)["@odata.etag"] = nextEtag();
    // The answer carries neither the row nor its new etag, so a client has to read the record
    // again before it can write once more.
    return noContent();
}

// Callers hold `_mutex` and pass an empty `error`. The result points into the stored rows, so
// `change` can edit through it, but it is good only while the lock is held and the set's vector is
// not resized.
Json* FinanceOperationsService::find(const std::string& entitySet, const std::string& keyText, std::string& error)
{
    const auto pairs = keyPairs(keyText);
    const auto& keys = entityKeys().at(entitySet);
    // With the count equal and every key found by name in the loop below, no extra name can slip
    // through. The order of the pairs in the address does not matter.
    if (!pairs || pairs->size() != keys.size()) {
        error = "The number of keys specified in the URI does not match number of key properties for the "
                "resource '" + entitySet + "'.";
        return nullptr;
    }
    for (const std::string& key : keys)
        if (!pairs->contains(key)) {
            error = "The key property '" + key + "' is missing from the URI.";
            return nullptr;
        }
    for (Json& row : _sets[entitySet])
        if (sharesFields(row, *pairs, keys))
            return &row;
    return nullptr;
}

}  // namespace plexar::test
