#pragma once
// SAP S/4HANA Cloud's OData V2 services played on a ServiceServer, with the real path
// layout (/sap/opu/odata/sap/<service>/<entity set>): reads as {"d": {"results": [...]}}
// and {"d": {...}} with __metadata and __deferred links, Atom XML unless JSON is asked
// for, Basic authentication, $filter read as OData V2 (e2e/query_languages.h), writes only
// with the CSRF token and session cookies of a fetch, updates only with the current ETag.
// A write names only properties of the entity type; a new entity is numbered by the
// service (a key in the body is refused) and may bring its entries under its navigation
// property (to_PurchaseOrderItem), without the key of the order they belong to and
// without the link of an item back to its order (to_PurchaseOrder, a property no write
// names), each with its own number (none is refused as the service's database refuses it);
// an entry of an existing entity is made under its navigation property the same way,
// numbered by the service unless it names a number no other entry has; an item naming
// neither its material nor its text is refused wherever it is made; a change goes
// to an entity, never to an entity set (405).
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/query_languages.h"
#include "e2e/service_server.h"
#include "util/base64.h"
#include "util/json.h"
#include "util/text_basics.h"

namespace plexar::test::sap {

constexpr std::string_view kRoot = "/sap/opu/odata/sap/";
const std::string kUser = "CC_USER";
const std::string kPassword = "Welcome1!";
const std::string kSessionCookie = "SAP_SESSIONID_S4H_100=s1d-42";
const std::string kClientCookie = "sap-usercontext=sap-client=100";
const std::string kToken = "Fq0TvZ6u2mXw==";

struct Row {
    Json data;
    int version = 1;
};

// One entity set of a service: the properties of its entity type with the value a row
// shows when it has none, and its rows; a navigation property leads to the rows of another
// set of the same service that share the first key.
struct EntitySet {
    std::vector<std::string> keys;
    Json properties;
    std::vector<Row> rows;
    std::string navigation = {};
    std::string navigationTarget = {};
    // A new entry names one of these at least (an item its material or its text): the
    // service refuses an entry that names none, an empty one among them.
    std::vector<std::string> describedBy = {};
};

// When the service last changed a row: each version a minute after the one before, as
// an order's LastChangeDateTime (Edm.DateTimeOffset) reads.
inline std::string changedAt(const Row& row)
{
    return "/Date(" + std::to_string(1714521600000LL + 60000LL * row.version) + "+0000)/";
}

// Without the %3A escapes of the real service's ETags: the test server hands header
// values over percent-decoded.
inline std::string etagOf(const Row& row)
{
    return "W/\"datetimeoffset'2024-05-0" + std::to_string(row.version) + "T10:00:00.1234567Z'\"";
}

// The key predicate of a row: ('1') for one key, (A='1',B='2') for several.
inline std::string predicateOf(const EntitySet& set, const Json& data)
{
    if (set.keys.size() == 1)
        return "('" + data.value(set.keys[0], "") + "')";
    std::vector<std::string> pairs;
    for (const std::string& key : set.keys)
        pairs.push_back(key + "='" + data.value(key, "") + "'");
    return "(" + joinText(pairs, ",") + ")";
}

// The service: reads as OData V2 JSON ({"d": {"results": [...]}} and {"d": {...}} with
// __metadata and __deferred links), writes only with the token and session cookies of a
// fetch, updates only with the current ETag.
class SapService {
public:
    SapService()
    {
        _sets["API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder"] = {
            {"PurchaseOrder"},
            texts({"PurchaseOrder", "CompanyCode", "PurchaseOrderType", "Supplier", "PurchasingOrganization",
                   "PurchasingGroup", "DocumentCurrency", "PurchaseOrderDate", "LastChangeDateTime"}),
            {purchaseOrder("4500000001", "17300001"), purchaseOrder("4500000002", "17300002")},
            "to_PurchaseOrderItem",
            "API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrderItem"};
        _sets["API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrderItem"] = {
            {"PurchaseOrder", "PurchaseOrderItem"},
            texts({"PurchaseOrder", "PurchaseOrderItem", "Material", "PurchaseOrderItemText", "OrderQuantity",
                   "PurchaseOrderQuantityUnit", "NetPriceAmount", "Plant"}),
            {item("4500000001", "10", "TG11"), item("4500000001", "20", "TG12"), item("4500000002", "10", "TG11")},
            "to_PurchaseOrder",
            "API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder",
            {"Material", "PurchaseOrderItemText"}};
        // The partner's country is kept in its address, not in the supplier or customer.
        _sets["API_BUSINESS_PARTNER/A_Supplier"] = {
            {"Supplier"},
            withFlags(texts({"Supplier", "SupplierName", "SupplierFullName", "SupplierAccountGroup", "VATRegistration"}),
                      {"PostingIsBlocked", "PurchasingIsBlocked"}),
            {{Json{{"Supplier", "17300001"}, {"SupplierName", "Domestic US Supplier 1"}, {"SupplierAccountGroup", "SUPL"}}},
             {Json{{"Supplier", "17300002"}, {"SupplierName", "Domestic US Supplier 2"}, {"SupplierAccountGroup", "SUPL"}}},
             {Json{{"Supplier", "17400001"}, {"SupplierName", "Inlandslieferant DE 1"}, {"SupplierAccountGroup", "KRED"}}}}};
        _sets["API_BUSINESS_PARTNER/A_Customer"] = {
            {"Customer"},
            withFlags(texts({"Customer", "CustomerName", "CustomerFullName", "CustomerAccountGroup", "VATRegistration"}),
                      {"DeletionIndicator", "OrderIsBlockedForCustomer"}),
            {{Json{{"Customer", "17100001"}, {"CustomerName", "Domestic US Customer 1"}}}}};
        _sets["API_PRODUCT_SRV/A_Product"] = {
            {"Product"}, texts({"Product", "ProductType", "ProductGroup", "BaseUnit", "GrossWeight", "WeightUnit"}),
            {{Json{{"Product", "TG11"}, {"ProductType", "HAWA"}}}}};
        _sets["API_SALES_ORDER_SRV/A_SalesOrder"] = {
            {"SalesOrder"},
            texts({"SalesOrder", "SalesOrderType", "SoldToParty", "SalesOrganization", "SalesOrderDate",
                   "TotalNetAmount", "TransactionCurrency"}),
            {{Json{{"SalesOrder", "1"}, {"SoldToParty", "17100001"}}}}};
        _sets["API_BILLING_DOCUMENT_SRV/A_BillingDocument"] = {
            {"BillingDocument"},
            texts({"BillingDocument", "BillingDocumentType", "SoldToParty", "BillingDocumentDate", "TotalNetAmount",
                   "TransactionCurrency"}),
            {{Json{{"BillingDocument", "90000000"}, {"SoldToParty", "17100001"}}}}};
        _sets["API_PLANT_SRV/A_Plant"] = {{"Plant"},
                                          texts({"Plant", "PlantName", "ValuationArea", "PlantCustomer", "PlantSupplier"}),
                                          {{Json{{"Plant", "1710"}, {"PlantName", "Plant 1 US"}}},
                                           {Json{{"Plant", "1010"}, {"PlantName", "Plant 1 DE"}}}}};

        std::vector<std::string> names;
        for (const auto& [name, set] : _sets)
            names.push_back(name);
        const std::string sets = std::string(kRoot) + "(" + joinText(names, "|") + ")";
        server.requireCredentials([](const RecordedRequest& request) {
            return request.header("authorization") == "Basic " + encodeBase64(kUser + ":" + kPassword)
                   || (request.method != "GET" && request.header("cookie"));
        });
        server.on("GET", sets, [this](const RecordedRequest& r, const std::smatch& m) { return readSet(r, m[1]); });
        server.on("POST", sets, [this](const RecordedRequest& r, const std::smatch& m) { return create(r, m[1]); });
        server.on("GET", sets + "\\((.+)\\)",
                  [this](const RecordedRequest& r, const std::smatch& m) { return readEntity(r, m[1], m[2]); });
        server.on("PATCH", sets + "\\((.+)\\)",
                  [this](const RecordedRequest& r, const std::smatch& m) { return update(r, m[1], m[2]); });
        server.on("PATCH", sets, [](const RecordedRequest&, const std::smatch&) {
            return ServiceServer::json(
                405, {{"error", {{"code", "/IWBEP/CM_MGW_RT/021"},
                                 {"message", {{"value", "Method PATCH is not allowed for entity collections"}}}}}});
        });
        server.on("GET", sets + "\\((.+)\\)/(to_\\w+)", [this](const RecordedRequest& r, const std::smatch& m) {
            return navigate(r, m[1], m[2], m[3]);
        });
        server.on("POST", sets + "\\((.+)\\)/(to_\\w+)", [this](const RecordedRequest& r, const std::smatch& m) {
            return createUnder(r, m[1], m[2], m[3]);
        });
    }

    // The entity set holds rows of these data alone from now on.
    void hold(const std::string& set, const std::vector<Json>& rows)
    {
        auto& held = _sets.at(set).rows;
        held.clear();
        for (const Json& data : rows)
            held.push_back({data});
    }

    // host[:port] that the service writes into its links; the request's Host when empty.
    std::string linkHost;
    ServiceServer server;

    Row* find(const std::string& set, const std::string& predicate)
    {
        EntitySet& entitySet = _sets.at(set);
        for (Row& row : entitySet.rows)
            if (predicateOf(entitySet, row.data) == predicate)
                return &row;
        return nullptr;
    }
    const EntitySet& set(const std::string& name) const { return _sets.at(name); }

private:
    // Properties whose values are texts, empty when a row has none.
    static Json texts(const std::vector<std::string>& names)
    {
        Json properties = Json::object();
        for (const std::string& name : names)
            properties[name] = "";
        return properties;
    }
    static Json withFlags(Json properties, const std::vector<std::string>& flags)
    {
        for (const std::string& flag : flags)
            properties[flag] = false;
        return properties;
    }
    // The refusal of a body that names a property the entity type does not have, or gives
    // a text longer than its property holds (the business partners' numbers: 10).
    static std::optional<FakeReply> unknownProperty(const EntitySet& set, const Json& body)
    {
        for (const auto& [name, value] : body.items()) {
            if (!set.properties.contains(name))
                return ServiceServer::json(
                    400, {{"error", {{"code", "/IWBEP/CM_MGW_RT/020"},
                                     {"message", {{"value", "Property '" + name + "' is invalid"}}}}}});
            const bool partner = name == "Supplier" || name == "Customer" || name == "SoldToParty";
            if (partner && value.is_string() && value.get_ref<const std::string&>().size() > 10)
                return ServiceServer::json(
                    400, {{"error", {{"code", "SY/530"},
                                     {"message", {{"lang", "en"},
                                                  {"value", "Value '" + value.get<std::string>()
                                                                + "' is not a valid String(10)"}}}}}});
        }
        return std::nullopt;
    }

    static Row purchaseOrder(const std::string& number, const std::string& supplier)
    {
        Row order{{{"PurchaseOrder", number}, {"CompanyCode", "1710"}, {"PurchaseOrderType", "NB"},
                   {"Supplier", supplier}, {"PurchasingOrganization", "1710"}, {"DocumentCurrency", "USD"},
                   {"PurchaseOrderDate", "/Date(1714521600000)/"}}};
        order.data["LastChangeDateTime"] = changedAt(order);
        return order;
    }
    // The service stamps every change of a row of a set that keeps the time.
    static void stampChange(const EntitySet& set, Row& row)
    {
        if (set.properties.contains("LastChangeDateTime"))
            row.data["LastChangeDateTime"] = changedAt(row);
    }
    static Row item(const std::string& order, const std::string& number, const std::string& material)
    {
        return {{{"PurchaseOrder", order}, {"PurchaseOrderItem", number}, {"Material", material},
                 {"OrderQuantity", "5"}, {"PurchaseOrderQuantityUnit", "PC"}, {"Plant", "1710"}}};
    }

    std::string link(const RecordedRequest& request, const std::string& path) const
    {
        return "http://" + (linkHost.empty() ? request.header("host").value_or("") : linkHost) + path;
    }

    Json entity(const RecordedRequest& request, const std::string& name, const Row& row) const
    {
        const EntitySet& entitySet = _sets.at(name);
        const std::string uri = link(request, std::string(kRoot) + name + predicateOf(entitySet, row.data));
        Json entity = {{"__metadata",
                        {{"id", uri},
                         {"uri", uri},
                         {"type", std::regex_replace(name, std::regex("/"), ".") + "Type"},
                         {"etag", etagOf(row)}}}};
        entity.update(entitySet.properties);
        entity.update(row.data);
        if (!entitySet.navigation.empty())
            entity[entitySet.navigation] = {{"__deferred", {{"uri", uri + "/" + entitySet.navigation}}}};
        return entity;
    }

    // JSON when asked for it; like the real service, Atom XML otherwise.
    static std::optional<FakeReply> unlessJson(const RecordedRequest& request)
    {
        if (request.header("accept").value_or("").find("application/json") != std::string::npos
            || queryParameters(request)["$format"] == "json")
            return std::nullopt;
        return FakeReply{200, R"(<?xml version="1.0" encoding="utf-8"?><feed xmlns="http://www.w3.org/2005/Atom"/>)",
                         "application/atom+xml"};
    }

    // A read asking for a token gets one, with the session cookies it belongs to.
    static HttpHeaders handshake(const RecordedRequest& request)
    {
        if (toLowerText(request.header("x-csrf-token").value_or("")) != "fetch")
            return {};
        return {{"x-csrf-token", kToken},
                {"Set-Cookie", kSessionCookie + "; path=/; secure; HttpOnly; SameSite=None"},
                {"Set-Cookie", kClientCookie + "; path=/"}};
    }

    // A change needs the token and the session, the cookie header holding name=value
    // pairs of the service's own cookies only.
    static std::optional<FakeReply> csrfRefusal(const RecordedRequest& request)
    {
        bool session = false;
        bool foreign = false;
        for (const std::string& part : splitText(request.header("cookie").value_or(""), ";")) {
            const std::string pair(trimText(part));
            session = session || pair == kSessionCookie;
            foreign = foreign || (pair != kSessionCookie && pair != kClientCookie);
        }
        if (request.header("x-csrf-token") == kToken && session && !foreign)
            return std::nullopt;
        return FakeReply{403, "CSRF token validation failed", "text/plain", {{"x-csrf-token", "Required"}}};
    }

    FakeReply readSet(const RecordedRequest& request, const std::string& name)
    {
        if (auto xml = unlessJson(request))
            return *xml;
        const auto filter = readODataFilter(queryParameters(request)["$filter"], ODataVersion::v2);
        if (!filter)
            return ServiceServer::json(400, {{"error", {{"message", {{"value", filter.error()}}}}}});
        for (const std::string& field : filter->fields())
            if (auto refused = unknownProperty(_sets.at(name), {{field, ""}}))
                return *refused;
        // A property the row has no value for shows the entity type's.
        const EntitySet& entitySet = _sets.at(name);
        const auto text = [&](const Json& data, const std::string& field) {
            return memberText(data.contains(field) ? data : entitySet.properties, field);
        };
        std::vector<const Row*> rows;
        for (const Row& row : entitySet.rows)
            if (filter->selects(row.data, text))
                rows.push_back(&row);
        return page(request, name, rows);
    }

    FakeReply navigate(const RecordedRequest& request, const std::string& name, const std::string& predicate,
                       const std::string& navigation)
    {
        const EntitySet& entitySet = _sets.at(name);
        const Row* parent = find(name, "(" + predicate + ")");
        if (!parent || navigation != entitySet.navigation)
            return ServiceServer::notFound();
        if (auto xml = unlessJson(request))
            return *xml;
        std::vector<const Row*> rows;
        const std::string& key = entitySet.keys[0];
        for (const Row& row : _sets.at(entitySet.navigationTarget).rows)
            if (row.data.value(key, "") == parent->data.value(key, ""))
                rows.push_back(&row);
        return page(request, entitySet.navigationTarget, rows);
    }

    FakeReply page(const RecordedRequest& request, const std::string& name, const std::vector<const Row*>& rows)
    {
        const auto [first, end] = requestedPage(request, rows.size());
        Json results = Json::array();
        for (std::size_t i = first; i < end; ++i)
            results.push_back(entity(request, name, *rows[i]));
        return ServiceServer::json(200, {{"d", {{"results", results}}}}, handshake(request));
    }

    FakeReply readEntity(const RecordedRequest& request, const std::string& name, const std::string& predicate)
    {
        const Row* row = find(name, "(" + predicate + ")");
        if (!row)
            return ServiceServer::notFound();
        if (auto xml = unlessJson(request))
            return *xml;
        HttpHeaders headers = handshake(request);
        headers.emplace_back("ETag", etagOf(*row));
        return ServiceServer::json(200, {{"d", entity(request, name, *row)}}, headers);
    }

    static FakeReply refusal(const std::string& text)
    {
        return ServiceServer::json(400, {{"error", {{"code", "/IWBEP/CM_MGW_RT/020"}, {"message", {{"value", text}}}}}});
    }

    // The items of a deep create under the set's navigation property ([...] or {"results":
    // [...]}); the refusal when they are no list, name a property their set lacks, or name
    // the order they belong to (the service puts the new order's key into them).
    std::optional<FakeReply> refusedItems(const EntitySet& entitySet, const Json& items) const
    {
        const Json& list = items.is_object() ? items.value("results", Json()) : items;
        if (!list.is_array())
            return refusal("Property '" + entitySet.navigation + "' is no list of entries");
        const EntitySet& target = _sets.at(entitySet.navigationTarget);
        for (const Json& item : list) {
            if (!item.is_object())
                return refusal("An entry of '" + entitySet.navigation + "' is no entity");
            if (auto refused = unknownProperty(target, item))
                return refused;
            if (item.contains(entitySet.keys[0]))
                return refusal("Property '" + entitySet.keys[0] + "' of an entry of '" + entitySet.navigation +
                               "' is taken from its parent");
            if (auto undescribed = undescribedEntry(target, item))
                return undescribed;
        }
        return std::nullopt;
    }

    // The refusal of a new entry that names none of what describes an entry of its set.
    static std::optional<FakeReply> undescribedEntry(const EntitySet& target, const Json& entry)
    {
        if (target.describedBy.empty() || std::ranges::any_of(target.describedBy, [&](const std::string& name) {
                return entry.contains(name) && entry[name].is_string() && !entry[name].get<std::string>().empty();
            }))
            return std::nullopt;
        return refusal("An entry needs a value for one of " + joinText(target.describedBy, ", "));
    }

    // The entries of a deep create number themselves: the service's database refuses one
    // without its own number (the last key of its set).
    static std::optional<FakeReply> unnumberedItem(const EntitySet& target, const Json& items)
    {
        const std::string& number = target.keys.back();
        for (const Json& item : items)
            if (!item.contains(number) || item[number].is_null() || item[number] == "")
                return ServiceServer::json(
                    500, {{"error", {{"code", "/IWBEP/CM_MGW_RT/000"},
                                     {"message", {{"value", "SQL error: NOT NULL constraint failed: " + number}}}}}});
        return std::nullopt;
    }

    // A new entity, numbered by the service: a body naming its key is refused. An entity
    // set with a navigation property takes the new entity's entries under it.
    FakeReply create(const RecordedRequest& request, const std::string& name)
    {
        if (auto refused = csrfRefusal(request))
            return *refused;
        Json data = Json::parse(request.body, nullptr, false);
        if (!data.is_object())
            return ServiceServer::json(400, {{"error", {{"message", {{"value", "Malformed body"}}}}}});
        EntitySet& entitySet = _sets.at(name);
        Json items = Json::array();
        if (!entitySet.navigation.empty() && data.contains(entitySet.navigation)) {
            if (auto refused = refusedItems(entitySet, data[entitySet.navigation]))
                return *refused;
            const Json& given = data[entitySet.navigation];
            items = given.is_object() ? given["results"] : given;
            data.erase(entitySet.navigation);
        }
        if (auto refused = unknownProperty(entitySet, data))
            return *refused;
        for (const std::string& key : entitySet.keys)
            if (data.contains(key))
                return refusal("Property '" + key + "' is assigned by the service and cannot be set");
        if (!entitySet.navigationTarget.empty())
            if (auto unnumbered = unnumberedItem(_sets.at(entitySet.navigationTarget), items))
                return *unnumbered;
        for (const std::string& key : entitySet.keys)
            data[key] = "45000099" + std::to_string(entitySet.rows.size());
        entitySet.rows.push_back({data});
        stampChange(entitySet, entitySet.rows.back());
        const Row made = entitySet.rows.back();
        for (Json item : items) {
            EntitySet& target = _sets.at(entitySet.navigationTarget);
            item[entitySet.keys[0]] = made.data[entitySet.keys[0]];
            target.rows.push_back({item});
        }
        const Json shown = entity(request, name, made);
        return ServiceServer::json(201, {{"d", shown}},
                                   {{"Location", shown["__metadata"]["uri"].get<std::string>()}, {"ETag", etagOf(made)}});
    }

    // A new entry of an entity under its navigation property (an item of an order): it
    // takes the entity's key, and the next number of its entries unless it names one; an
    // entry naming the entity's key, or the number of an entry the entity has, is refused.
    FakeReply createUnder(const RecordedRequest& request, const std::string& name, const std::string& predicate,
                          const std::string& navigation)
    {
        if (auto refused = csrfRefusal(request))
            return *refused;
        const EntitySet& entitySet = _sets.at(name);
        const Row* parent = find(name, "(" + predicate + ")");
        if (!parent || navigation != entitySet.navigation)
            return ServiceServer::notFound();
        Json entry = Json::parse(request.body, nullptr, false);
        if (auto refused = refusedItems(entitySet, Json::array({entry})))
            return *refused;
        const std::string& parentKey = entitySet.keys[0];
        entry[parentKey] = parent->data[parentKey];
        EntitySet& target = _sets.at(entitySet.navigationTarget);
        int last = 0;
        for (const Row& row : target.rows)
            if (row.data.value(parentKey, "") == parent->data.value(parentKey, ""))
                last = std::max(last, std::atoi(row.data.value(target.keys.back(), "0").c_str()));
        if (!entry.contains(target.keys.back()))
            entry[target.keys.back()] = std::to_string(last + 10);
        if (find(entitySet.navigationTarget, predicateOf(target, entry)))
            return ServiceServer::json(
                400, {{"error", {{"code", "ME/083"},
                                 {"message", {{"value", "Entry " + predicateOf(target, entry) + " already exists"}}}}}});
        target.rows.push_back({entry});
        const Json shown = entity(request, entitySet.navigationTarget, target.rows.back());
        return ServiceServer::json(201, {{"d", shown}},
                                   {{"Location", shown["__metadata"]["uri"].get<std::string>()}});
    }

    FakeReply update(const RecordedRequest& request, const std::string& name, const std::string& predicate)
    {
        if (auto refused = csrfRefusal(request))
            return *refused;
        Row* row = find(name, "(" + predicate + ")");
        if (!row)
            return ServiceServer::notFound();
        if (request.header("if-match") != etagOf(*row))
            return ServiceServer::json(412, {{"error", {{"message", {{"value", "Precondition failed"}}}}}});
        const Json body = Json::parse(request.body, nullptr, false);
        if (!body.is_object())
            return ServiceServer::json(400, {{"error", {{"message", {{"value", "Malformed body"}}}}}});
        const Json& changes = body.contains("d") ? body["d"] : body;
        if (auto refused = unknownProperty(_sets.at(name), changes))
            return *refused;
        row->data.update(changes);
        ++row->version;
        stampChange(_sets.at(name), *row);
        return FakeReply{204, "", "application/json", {{"ETag", etagOf(*row)}}};
    }

    std::map<std::string, EntitySet> _sets;
};

}  // namespace plexar::test::sap
