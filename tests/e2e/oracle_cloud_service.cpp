/*
 * Fakes an Oracle Fusion Cloud REST API for tests, answering reads and writes from JSON kept in
 * memory. Starting data and the rules for each resource (key, read-only, numbered, assigned,
 * unique and required attributes) sit together in one JSON table, and the constructor turns its
 * resource names into routes. A handler that touches the data takes _mutex first, then calls
 * helpers that take no lock themselves, such as indexOf, page, withLinks and childItem. Writes are
 * checked in full by writtenRecord and the child helpers before an item is stored or changed, so a
 * refused write leaves the existing items as they were.
 */
#include "e2e/oracle_cloud_service.h"

#include <algorithm>
#include <optional>

#include "e2e/oracle_collection.h"
#include "util/base64.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

// The dots are escaped because this text becomes part of the route patterns; unescaped, each would
// match any character. The hrefs sent back are built from kOracleRoot instead.
const std::string kOracleRootPattern = "/fscmRestApi/resources/11\\.13\\.18\\.05";

FakeReply adfReply(int status, const Json& body, const std::string& contentType)
{
    return FakeReply{status, body.dump(), contentType};
}

// Refusals go out as plain application/json, unlike successful replies, which carry one of the two
// ADF content types.
FakeReply oracleBadRequest(const std::string& detail)
{
    return adfReply(400, {{"title", "Bad Request"}, {"detail", detail}}, "application/json");
}

Json oracleLink(const std::string& rel, const std::string& href, const std::string& name, const std::string& kind)
{
    return {{"rel", rel}, {"href", href}, {"name", name}, {"kind", kind}};
}

// Result errors carry only text, so writtenRecord signals a wrong content type with the text "415"
// and this turns it into that status. Other texts become the detail of a 400. A change to the
// marker must be made in both places.
FakeReply refusedReply(const Error& error)
{
    if (error.text == "415")
        return adfReply(415, {{"title", "Unsupported Media Type"}}, "application/json");
    return oracleBadRequest(error.text);
}

// The next key of a list of items keyed by `key`.
std::int64_t nextItemKey(const Json& items, const std::string& key)
{
    // Starting at 1 gives an empty list the key 1. Otherwise the result is one above the highest
    // key whatever the order of the items: 300100 and 300101 give 300102.
    std::int64_t next = 1;
    for (const Json& existing : items)
        next = std::max(next, existing[key].get<std::int64_t>() + 1);
    return next;
}

// The items of every parent of a child collection, one after another.
Json allChildItems(const Json& child)
{
    // Child items are stored as an object from parent key to list, so this flattens it. The lines
    // of purchaseOrders start as {"300100": [key 1], "300101": [key 2]} and come out as one array
    // of two, which childItem uses for both a sample and the next key.
    Json all = Json::array();
    for (const auto& [parent, items] : child["items"].items())
        for (const Json& item : items)
            all.push_back(item);
    return all;
}

// The refusal of a write giving an item of a child collection a value of a unique
// attribute that another item of the same parent (`siblings`) already has. `itemKey` is
// the written item's own key (null for a new item): it may keep its own value.
std::optional<Error> takenUniqueValue(const Json& child, const Json& written, const Json& siblings,
                                      const std::string& name, const Json& itemKey)
{
    const std::string keyName = child["key"];
    for (const std::string unique : child.value("unique", Json::array()))
        for (const Json& sibling : siblings)
            if (written.contains(unique) && sibling.value(keyName, Json()) != itemKey &&
                sibling.value(unique, Json()) == written[unique])
                return Error{"The value " + textForm(written[unique]) + " of " + unique +
                             " is already used by another item of " + name + "."};
    return std::nullopt;
}

}  // namespace

// Parsed once, on the first call, and shared read-only after that. The first item of a list
// doubles as the schema: writtenRecord accepts only attributes found in its sample and requires
// numbers where the sample has numbers. A resource or child that takes new items therefore needs
// at least one item here, with the full set of attributes. Child lists are filed under the parent
// key as text, since JSON object keys are strings.
const Json& oracleResources()
{
    static const Json resources = Json::parse(R"({
  "purchaseOrders": {"key": "POHeaderId", "readOnly": ["POHeaderId", "OrderNumber", "Status", "Total"],
    "numbered": {"OrderNumber": "US"}, "assigned": {"Status": "INCOMPLETE"}, "items": [
    {"POHeaderId": 300100, "OrderNumber": "US164", "ProcurementBU": "Vision Operations", "Supplier": "Lee Supplies",
     "SupplierSite": "Lee US1", "Buyer": "Brown, Casey", "Status": "OPEN", "Total": 1250.5, "CurrencyCode": "USD"},
    {"POHeaderId": 300101, "OrderNumber": "US165", "ProcurementBU": "Vision Operations",
     "Supplier": "Staffing Services", "SupplierSite": "Staffing US1", "Buyer": "Brown, Casey", "Status": "OPEN",
     "Total": 80, "CurrencyCode": "USD"}],
   "children": {"lines": {"key": "POLineId", "readOnly": ["POLineId"], "unique": ["LineNumber"],
     "required": ["Quantity"], "items": {
     "300100": [{"POLineId": 1, "LineNumber": 1, "Item": "AS54888", "Description": "Standard Desktop",
                 "Quantity": 5, "UOM": "Each", "Price": 250.1}],
     "300101": [{"POLineId": 2, "LineNumber": 1, "Item": "SRV-10", "Description": "Consulting", "Quantity": 8,
                 "UOM": "Hours", "Price": 10}]}}}},
  "purchaseRequisitions": {"key": "RequisitionHeaderId",
    "readOnly": ["RequisitionHeaderId", "Requisition", "DocumentStatus"], "numbered": {"Requisition": "REQ-"},
    "items": [
    {"RequisitionHeaderId": 400, "Requisition": "REQ-400", "RequisitioningBU": "Vision Operations",
     "PreparerEmail": "casey.brown@example.com", "DocumentStatus": "INCOMPLETE", "Description": "Laptops"}],
   "children": {"lines": {"key": "RequisitionLineId", "unique": ["LineNumber"], "required": ["Quantity"],
     "readOnly": ["RequisitionLineId", "LineStatus", "CreationDate", "CreatedBy", "LastUpdateDate", "LastUpdatedBy"],
     "assigned": {"LineStatus": "INCOMPLETE", "CreationDate": "2024-06-03T09:00:00+00:00", "CreatedBy": "CASEY.BROWN",
                  "LastUpdateDate": "2024-06-03T09:00:00+00:00", "LastUpdatedBy": "CASEY.BROWN"},
     "items": {
     "400": [{"RequisitionLineId": 41, "LineNumber": 1, "LineStatus": "APPROVED", "ItemDescription": "Laptop 14 inch",
              "Quantity": 2, "UOM": "Each", "Price": 1200, "CurrencyCode": "USD",
              "CreationDate": "2024-05-02T08:00:00+00:00", "CreatedBy": "CASEY.BROWN",
              "LastUpdateDate": "2024-05-03T08:00:00+00:00", "LastUpdatedBy": "PAT.LEE"},
             {"RequisitionLineId": 42, "LineNumber": 2, "LineStatus": "APPROVED", "ItemDescription": "Docking station",
              "Quantity": 2, "UOM": "Each", "Price": 180, "CurrencyCode": "USD",
              "CreationDate": "2024-05-02T08:00:00+00:00", "CreatedBy": "CASEY.BROWN",
              "LastUpdateDate": "2024-05-03T08:00:00+00:00", "LastUpdatedBy": "PAT.LEE"}]}}}},
  "suppliers": {"key": "SupplierId", "items": [
    {"SupplierId": 2, "Supplier": "Staffing Services", "SupplierNumber": "1300", "TaxOrganizationType": "Corporation",
     "BusinessRelationship": "SPEND_AUTHORIZED", "Status": "ACTIVE"},
    {"SupplierId": 1, "Supplier": "Lee Supplies", "SupplierNumber": "1252", "TaxOrganizationType": "Corporation",
     "BusinessRelationship": "SPEND_AUTHORIZED", "Status": "ACTIVE"}]},
  "itemsV2": {"key": "ItemId", "items": [
    {"ItemId": 7, "ItemNumber": "AS54888", "ItemDescription": "Standard Desktop", "OrganizationCode": "M1",
     "PrimaryUOMValue": "Each", "ItemStatusValue": "Active"}]},
  "salesOrdersForOrderHub": {"key": "HeaderId", "items": [
    {"HeaderId": 9, "OrderNumber": "520", "SourceTransactionNumber": "R13_520",
     "BuyingPartyName": "Computer Service and Rentals", "OrderedDate": "2024-03-01",
     "TransactionalCurrencyCode": "USD", "StatusCode": "OPEN"}]},
  "inventoryOrganizations": {"key": "OrganizationId", "items": [
    {"OrganizationId": 204, "OrganizationCode": "M1", "OrganizationName": "Seattle Manufacturing"},
    {"OrganizationId": 207, "OrganizationCode": "M2", "OrganizationName": "Boston Manufacturing"}]},
  "receivablesInvoices": {"key": "CustomerTransactionId", "items": [
    {"CustomerTransactionId": 11, "TransactionNumber": "10045", "TransactionDate": "2024-02-12",
     "BillToCustomerName": "Computer Service and Rentals", "TransactionType": "Invoice",
     "InvoiceCurrencyCode": "USD"}]}
})");
    return resources;
}

OracleCloudService::OracleCloudService()
{
    // Joins the resource names with "|" into one alternation, so a single set of routes serves all
    // of them and the handlers receive only names from the table.
    std::string names;
    for (const auto& [name, resource] : oracleResources().items())
        names += (names.empty() ? "" : "|") + name;
    // The parentheses make the resource name the first capture. In the routes below, m[1] is
    // therefore the resource, m[2] the item key, m[3] the child name and m[4] the child item key;
    // another group placed earlier would shift them all.
    const std::string resource = kOracleRootPattern + "/(" + names + ")";
    server.on("GET", resource, [this](const auto& r, const auto& m) { return collection(r, m[1]); });
    server.on("GET", resource + "/(\\d+)", [this](const auto&, const auto& m) { return item(m[1], m[2]); });
    server.on("GET", resource + "/(\\d+)/child/(\\w+)",
              [this](const auto& r, const auto& m) { return childCollection(r, m[1], m[2], m[3]); });
    server.on("POST", resource, [this](const auto& r, const auto& m) { return create(r, m[1]); });
    server.on("POST", resource + "/(\\d+)/child/(\\w+)",
              [this](const auto& r, const auto& m) { return createChild(r, m[1], m[2], m[3]); });
    server.on("PATCH", resource + "/(\\d+)", [this](const auto& r, const auto& m) { return update(r, m[1], m[2]); });
    server.on("PATCH", resource + "/(\\d+)/child/(\\w+)/(\\d+)",
              [this](const auto& r, const auto& m) { return updateChild(r, m[1], m[2], m[3], m[4]); });
    server.on("DELETE", resource + "/(\\d+)", [this](const auto&, const auto& m) { return remove(m[1], m[2]); });
    // An item takes no new item at its own address.
    for (const std::string& itemPath : {resource + "/(\\d+)", resource + "/(\\d+)/child/(\\w+)/(\\d+)"})
        server.on("POST", itemPath, [](const auto&, const auto&) {
            return adfReply(405, {{"title", "Method Not Allowed"}, {"detail", "POST is not allowed on an item."}},
                            "application/json");
        });
    // A collection takes no change.
    for (const std::string& collectionPath : {resource, resource + "/(\\d+)/child/(\\w+)"})
        server.on("PATCH", collectionPath, [](const auto&, const auto&) {
            return adfReply(405, {{"title", "Method Not Allowed"}, {"detail", "PATCH is not allowed on a collection."}},
                       "application/json");
        });
    // HTTP Basic sends user and password joined by a colon in Base64, so the expected header value
    // is built the same way.
    server.requireAuthorization("Basic " + encodeBase64("casey.brown:Welcome1"));
    // Child links name this server until nameItselfInChildLinks replaces the host.
    _childLinkHost = server.baseUrl();
}

// Changes only the host of the "child" links added by withLinks. The "self" and "canonical" links
// keep the server's own base URL, so a test can make the two differ.
void OracleCloudService::nameItselfInChildLinks(std::string host)
{
    std::lock_guard lock(_mutex);
    _childLinkHost = std::move(host);
}

// Returns a copy made under the lock, so the caller can inspect it while requests go on changing
// the stored items. An unknown resource throws from at().
Json OracleCloudService::items(const std::string& resource) const
{
    std::lock_guard lock(_mutex);
    return _resources.at(resource).at("items");
}

// Replaces only the item list; the rules of the resource and its child lists stay as they are.
void OracleCloudService::holdItems(const std::string& resource, const std::vector<Json>& items)
{
    std::lock_guard lock(_mutex);
    Json& entry = _resources[resource];
    entry["items"] = keyedItems(items, entry["key"]);
}

// A parent without a list of its own yields an empty array, while an unknown resource or child
// name throws.
Json OracleCloudService::children(const std::string& resource, const std::string& key, const std::string& child) const
{
    std::lock_guard lock(_mutex);
    return _resources.at(resource).at("children").at(child).at("items").value(key, Json::array());
}

// Takes no lock, because withLinks calls it while a handler already holds _mutex.
std::string OracleCloudService::itemHref(const std::string& resource, const Json& item) const
{
    const Json& key = item.at(_resources.at(resource).at("key"));
    return server.baseUrl() + kOracleRoot + "/" + resource + "/" + textForm(key);
}

// Takes the item by value, so the links go into the reply and not into the stored data. The caller
// must hold _mutex, which also guards _childLinkHost.
Json OracleCloudService::withLinks(Json item, const std::string& resource) const
{
    const std::string self = itemHref(resource, item);
    Json links = {oracleLink("self", self, resource, "item"), oracleLink("canonical", self, resource, "item")};
    const std::string key = textForm(item.at(_resources.at(resource).at("key")));
    // Kept in a named variable because items() only refers to the Json it is called on. Before
    // C++23, looping directly over value(...).items() would read a temporary that is already
    // destroyed.
    const Json children = _resources.at(resource).value("children", Json::object());
    for (const auto& [child, ignored] : children.items())
        links.push_back(oracleLink("child", _childLinkHost + kOracleRoot + "/" + resource + "/" + key + "/child/" + child,
                             child, "collection"));
    item["links"] = std::move(links);
    return item;
}

// Shared by top-level and child collections, which differ only in the rows, the href and the
// `linked` callback that adds links to a row. readCollection applies the query parameters, and its
// error becomes a 400.
FakeReply OracleCloudService::page(const RecordedRequest& request, const Json& rows, const std::string& href,
                                   const std::function<Json(Json)>& linked) const
{
    const auto parameters = queryParameters(request);
    const auto read = readCollection(rows, parameters);
    if (!read)
        return oracleBadRequest(read.error());
    // Only the exact text "true" turns links off for the rows; the collection's own self link is
    // sent either way.
    const bool onlyData = parameters.contains("onlyData") && parameters.at("onlyData") == "true";
    Json items = Json::array();
    for (const Json& row : read->items)
        items.push_back(onlyData ? row : linked(row));
    // Taken before the items are moved into the body. It is the number of rows on this page, not
    // in the whole collection; hasMore tells whether others follow.
    const std::size_t count = items.size();
    return adfReply(200,
               {{"items", std::move(items)}, {"count", count}, {"hasMore", read->hasMore}, {"limit", read->limit},
                {"offset", read->offset}, {"links", Json::array({oracleLink("self", href, "", "collection")})}},
               kOracleCollectionType);
}

FakeReply OracleCloudService::collection(const RecordedRequest& request, const std::string& resource) const
{
    std::lock_guard lock(_mutex);
    return page(request, _resources.at(resource).at("items"), server.baseUrl() + request.path,
                [&](Json row) { return withLinks(std::move(row), resource); });
}

FakeReply OracleCloudService::childCollection(const RecordedRequest& request, const std::string& resource,
                                              const std::string& key, const std::string& child) const
{
    std::lock_guard lock(_mutex);
    const Json children = _resources.at(resource).value("children", Json::object());
    // An unknown child name or a missing parent is a 404, whereas an existing parent with no child
    // list gets an empty page with status 200.
    if (!children.contains(child) || !indexOf(resource, key))
        return ServiceServer::notFound();
    const std::string href = server.baseUrl() + request.path;
    const std::string childKey = children[child]["key"];
    return page(request, children[child]["items"].value(key, Json::array()), href, [&](Json row) {
        row["links"] = {oracleLink("self", href + "/" + textForm(row[childKey]), child, "item")};
        return row;
    });
}

// Compares keys as text because the key comes from the URL while the stored one is a number:
// "300101" finds index 1 in the starting purchase orders. The index is valid only while the caller
// holds _mutex, since remove shifts later items down.
std::optional<std::size_t> OracleCloudService::indexOf(const std::string& resource, const std::string& key) const
{
    const Json& entry = _resources.at(resource);
    for (std::size_t i = 0; i < entry["items"].size(); ++i)
        if (textForm(entry["items"][i][entry["key"].get<std::string>()]) == key)
            return i;
    return std::nullopt;
}

FakeReply OracleCloudService::item(const std::string& resource, const std::string& key) const
{
    std::lock_guard lock(_mutex);
    const auto index = indexOf(resource, key);
    if (!index)
        return ServiceServer::notFound();
    return adfReply(200, withLinks(_resources.at(resource)["items"][*index], resource), kOracleItemType);
}

// The ADF item type, a JSON object, only attributes the items have (or child collections
// of a new item), a number for each number attribute, and none the service keeps itself.
Result<Json> OracleCloudService::writtenRecord(const RecordedRequest& request, const Json& sample,
                                               const Json& readOnly, const std::string& resource)
{
    // A prefix test, so parameters after the media type are accepted.
    if (!request.header("Content-Type").value_or("").starts_with(kOracleItemType))
        return Error{"415"};
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so meets the same refusal as an array or a plain string.
    const Json record = Json::parse(request.body, nullptr, false);
    if (!record.is_object())
        return Error{"The payload is not a JSON object."};
    // The read-only test comes first because such attributes are in the sample too: writing
    // OrderNumber to a purchase order reports JBO-27008.
    for (const auto& [name, value] : record.items()) {
        if (std::find(readOnly.begin(), readOnly.end(), name) != readOnly.end())
            return Error{"JBO-27008: Attribute " + name + " in " + resource + " is read only."};
        if (!sample.contains(name))
            return Error{"The attribute " + name + " is not defined in the resource."};
        // Null counts as not a number, so a number attribute cannot be cleared. Attributes of
        // other types take a value of any type.
        if (sample[name].is_number() && !value.is_number())
            return Error{"The value of the attribute " + name + " is not a number."};
    }
    return record;
}

// Moves the child lists out of `record` and returns them checked and keyed, by child name. Nothing
// is stored here, so create can still refuse the whole request when one child item is wrong.
Result<Json> OracleCloudService::childItems(Json& record, const std::string& resource) const
{
    Json made = Json::object();
    const Json children = _resources.at(resource).value("children", Json::object());
    for (const auto& [name, child] : children.items()) {
        if (!record.contains(name))
            continue;
        if (!record[name].is_array())
            return Error{"The child " + name + " is not a list of items."};
        Json items = Json::array();
        for (const Json& item : record[name]) {
            // Wraps the nested item as a request of its own, with the content type writtenRecord
            // demands, so it passes the same checks as a child posted alone.
            RecordedRequest one;
            one.headers = {{"Content-Type", kOracleItemType}};
            one.body = item.dump();
            // `items` holds the children accepted so far from this payload, so two new lines with
            // the same LineNumber are refused even though neither is stored yet.
            auto written = childItem(one, child, items, name);
            if (!written)
                return Error{written.error()};
            items.push_back(std::move(*written));
        }
        made[name] = std::move(items);
        // Child lists live under "children" in the resource entry; left in the record, they would
        // be stored a second time inside the item.
        record.erase(name);
    }
    return made;
}

Result<Json> OracleCloudService::childItem(const RecordedRequest& request, const Json& child, const Json& siblings,
                                           const std::string& name) const
{
    // The sample may come from any parent, which lets a parent with no children yet take its first
    // one.
    const Json all = allChildItems(child);
    auto written = writtenRecord(request, all.front(), child.value("readOnly", Json::array()), name);
    if (!written)
        return written;
    for (const std::string required : child.value("required", Json::array()))
        if (!written->contains(required) || (*written)[required].is_null())
            return Error{"JBO-27014: Attribute " + required + " in " + name + " is required."};
    if (auto taken = takenUniqueValue(child, *written, siblings, name, Json()))
        return *taken;
    // Keys are unique across parents, so the count starts from all stored children. Siblings are
    // added because those of a new parent are not stored yet: with line keys 1 and 2 stored, a new
    // order with two lines gives them 3 and then 4.
    std::int64_t next = nextItemKey(all, child["key"]);
    for (const Json& sibling : siblings)
        next = std::max(next, sibling[child["key"].get<std::string>()].get<std::int64_t>() + 1);
    (*written)[child["key"].get<std::string>()] = next;
    // Applied after the check because these attributes are read-only to the caller. A new
    // requisition line gets LineStatus INCOMPLETE here; purchase order lines define no assigned
    // values and are unchanged.
    written->update(child.value("assigned", Json::object()));
    return written;
}

FakeReply OracleCloudService::createChild(const RecordedRequest& request, const std::string& resource,
                                          const std::string& key, const std::string& child)
{
    std::lock_guard lock(_mutex);
    Json& children = _resources[resource]["children"];
    if (!children.contains(child) || !indexOf(resource, key))
        return ServiceServer::notFound();
    // operator[] adds a null entry for a parent that has no list yet, so it is made an array
    // before childItem loops over it and push_back extends it.
    Json& items = children[child]["items"][key];
    if (!items.is_array())
        items = Json::array();
    auto made = childItem(request, children[child], items, child);
    if (!made)
        return refusedReply(Error{made.error()});
    items.push_back(*made);
    const std::string self = server.baseUrl() + request.path + "/" + textForm((*made)[children[child]["key"].get<std::string>()]);
    // Links go on a copy, as the stored child must hold only its attributes.
    Json shown = *made;
    shown["links"] = {oracleLink("self", self, child, "item")};
    return adfReply(201, shown, kOracleItemType);
}

FakeReply OracleCloudService::create(const RecordedRequest& request, const std::string& resource)
{
    std::lock_guard lock(_mutex);
    Json& entry = _resources[resource];
    // A copy, since child names are added to it below. They let a payload carry "lines" past the
    // unknown-attribute check in writtenRecord; childItems then checks that it is a list.
    Json sample = entry["items"].front();
    const Json children = entry.value("children", Json::object());
    for (const auto& [child, ignored] : children.items())
        sample[child] = Json::array();
    // A resource without a readOnly list still protects its key, which the service assigns itself.
    auto record = writtenRecord(request, sample, entry.value("readOnly", Json::array({entry["key"]})), resource);
    if (!record)
        return refusedReply(Error{record.error()});
    // Must run before the item is stored, so that a bad child refuses the parent as well.
    auto madeChildren = childItems(*record, resource);
    if (!madeChildren)
        return oracleBadRequest(madeChildren.error());
    const std::string key = entry["key"];
    const std::int64_t next = nextItemKey(entry["items"], key);
    (*record)[key] = next;
    // The number is the prefix followed by the new key. The first new requisition gets key 401 and
    // Requisition "REQ-401"; the first new purchase order gets 300102 and "US300102".
    const Json numbered = entry.value("numbered", Json::object());
    for (const auto& [attribute, prefix] : numbered.items())
        (*record)[attribute] = prefix.get<std::string>() + std::to_string(next);
    const Json assigned = entry.value("assigned", Json::object());
    for (const auto& [attribute, value] : assigned.items())
        (*record)[attribute] = value;
    entry["items"].push_back(*record);
    // Filed under the key as text, the form in which the child handlers receive it from the URL.
    for (const auto& [child, items] : madeChildren->items())
        entry["children"][child]["items"][std::to_string(next)] = items;
    return adfReply(201, withLinks(*record, resource), kOracleItemType);
}

FakeReply OracleCloudService::update(const RecordedRequest& request, const std::string& resource,
                                     const std::string& key)
{
    std::lock_guard lock(_mutex);
    const auto index = indexOf(resource, key);
    if (!index)
        return ServiceServer::notFound();
    const Json& entry = _resources[resource];
    // Attributes are checked against the first item of the resource, not the one being changed, as
    // in create. Child names are not added to the sample here, so a PATCH cannot carry child
    // lists.
    auto record = writtenRecord(request, entry["items"].front(), entry.value("readOnly", Json::array({entry["key"]})),
                                resource);
    if (!record)
        return refusedReply(Error{record.error()});
    Json& stored = _resources[resource]["items"][*index];
    // Merges at the top level: attributes in the payload replace the stored ones and the rest
    // stay.
    stored.update(*record);
    return adfReply(200, withLinks(stored, resource), kOracleItemType);
}

FakeReply OracleCloudService::updateChild(const RecordedRequest& request, const std::string& resource,
                                          const std::string& key, const std::string& child,
                                          const std::string& childKey)
{
    std::lock_guard lock(_mutex);
    Json& children = _resources[resource]["children"];
    if (!children.contains(child) || !children[child]["items"].contains(key))
        return ServiceServer::notFound();
    const std::string keyName = children[child]["key"];
    // Unlike create and update, the default is an empty list, so a child's key is protected only
    // if its readOnly names it.
    const Json readOnly = children[child].value("readOnly", Json::array());
    Json& siblings = children[child]["items"][key];
    for (Json& row : siblings) {
        if (textForm(row[keyName]) != childKey)
            continue;
        // The row itself is the sample, so only attributes it already has can change. Required
        // attributes are not demanded, as a PATCH may leave them out.
        auto record = writtenRecord(request, row, readOnly, child);
        if (!record)
            return refusedReply(Error{record.error()});
        // Passing the row's own key lets a PATCH repeat the LineNumber the row already has. This
        // must come before the merge, which would otherwise store a value that is then refused.
        if (auto taken = takenUniqueValue(children[child], *record, siblings, child, row[keyName]))
            return oracleBadRequest(taken->text);
        row.update(*record);
        return adfReply(200, row, kOracleItemType);
    }
    // Reached when the parent has a list but no child in it has this key.
    return ServiceServer::notFound();
}

FakeReply OracleCloudService::remove(const std::string& resource, const std::string& key)
{
    std::lock_guard lock(_mutex);
    const auto index = indexOf(resource, key);
    if (!index)
        return ServiceServer::notFound();
    _resources[resource]["items"].erase(*index);
    // Status 204 means no content, so both body and content type are empty.
    return FakeReply{204, "", ""};
}

}  // namespace plexar::test
