#pragma once
// Business Central's API v2.0 played on a ServiceServer, with the real path layout (the
// tenant's service root, then companies(<id>)/<entity>(<id>)): bearer tokens, the company
// parameter, "value" collections filtered by $filter (OData V4, e2e/query_languages.h) and
// paged by $top and $skip, at most a page size of the service's own at a time, the rest
// behind "@odata.nextLink"; "@odata.etag" and If-Match on every change. A purchase
// order's lines are read and added under the order (purchaseOrders(<id>)/purchaseOrderLines),
// or come inside a new order under "purchaseOrderLines", never on their own, and each line
// is also a record of the company. A record is answered with every property of its entity, those never written
// null (a number 0, a status that of a new document). A write names only properties of its entity and none the service keeps
// itself (ids, numbers of its number series, statuses, totals); a change goes to a
// record, never to a collection (405).
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "e2e/query_languages.h"
#include "e2e/service_server.h"
#include "util/percent_encoding.h"
#include "util/json.h"

namespace plexar::test::business_central {

// The service root of a tenant's production environment.
const std::string kRoot = "/v2.0/0f6c3d41-5a0e-4d3b-9a35-0b7c8e3f2a19/production/api/v2.0";
const std::string kToken = "eyJ0eXAiOiJKV1QifQ.bc";
const std::string kCompanyId = "a4d8c3f0-2b6e-ee11-8df0-6045bdc8c1a9";
const std::string kCompanyName = "CRONUS USA, Inc.";
const std::string kEntities =
    "(vendors|customers|items|purchaseOrders|purchaseOrderLines|salesOrders|salesInvoices)";
const std::string kGuid = "([0-9a-f-]+)";
// Decimal properties: the service takes them as numbers only.
const std::vector<std::string> kDecimals = {"quantity", "directUnitCost", "unitPrice", "totalAmountIncludingTax"};
// The properties of each entity, and those the service keeps itself (a write naming one is
// refused); a purchase order takes its new lines under "purchaseOrderLines".
const std::map<std::string, std::vector<std::string>> kProperties = {
    {"vendors", {"id", "number", "displayName", "email", "balance"}},
    {"customers", {"id", "number", "displayName", "email", "phoneNumber", "balanceDue"}},
    {"items", {"id", "number", "displayName", "type", "baseUnitOfMeasureCode", "unitPrice", "inventory"}},
    {"purchaseOrders", {"id", "number", "vendorNumber", "vendorName", "orderDate", "status", "totalAmountIncludingTax"}},
    {"purchaseOrderLines",
     {"id", "documentId", "sequence", "lineType", "lineObjectNumber", "description", "quantity", "directUnitCost"}},
    {"salesOrders", {"id", "number", "customerNumber", "customerName", "orderDate", "status", "totalAmountIncludingTax"}},
    {"salesInvoices",
     {"id", "number", "customerNumber", "invoiceDate", "dueDate", "status", "totalAmountIncludingTax"}}};
const std::vector<std::string> kKeptByTheService = {"id",         "documentId", "sequence", "status",
                                                    "totalAmountIncludingTax", "balance", "balanceDue", "inventory"};
// What a record holds in a property nothing was written to: a decimal or a count is 0, a
// status is a new document's, every other property null.
const std::vector<std::string> kCounts = {"sequence", "balance", "balanceDue", "inventory"};
inline Json unsetValue(const std::string& property)
{
    if (property == "status")
        return "Draft";
    const auto isIn = [&](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), property) != names.end();
    };
    return isIn(kDecimals) || isIn(kCounts) ? Json(0) : Json();
}
// Entities whose number the service gives: a create naming it is refused.
const std::vector<std::string> kNumberedByTheService = {"purchaseOrders", "salesOrders"};

struct Row {
    Json data;
    int version = 1;
};

// Names the record and its version: no two records share one.
inline std::string etagOf(const Row& row)
{
    std::string id = row.data.value("id", "");
    std::erase(id, '-');
    return "W/\"JzE5Oz" + id + "MTE" + std::to_string(row.version) + "MTswMDsn\"";
}

inline Json withEtag(const Row& row)
{
    Json shown = {{"@odata.etag", etagOf(row)}};
    shown.update(row.data);
    return shown;
}

// The service of one tenant with two companies, the first of which holds the data.
class BusinessCentralService {
public:
    BusinessCentralService()
    {
        _companies = {{{{"id", kCompanyId}, {"name", kCompanyName}, {"displayName", kCompanyName},
                        {"businessProfileId", ""}}},
                      {{{"id", "b7e1f2a3-2b6e-ee11-8df0-6045bdc8c1a9"}, {"name", "My Company"},
                        {"displayName", "My Company"}, {"businessProfileId", ""}}}};
        add("vendors", {{"number", "20000"}, {"displayName", "First Up Consultants"}, {"email", "a@fuc.example"}});
        add("vendors", {{"number", "30000"}, {"displayName", "Graphic Design Institute"}, {"email", ""}});
        add("customers", {{"number", "10000"}, {"displayName", "Adatum Corporation"}, {"phoneNumber", "555-0101"}});
        add("items",
            {{"number", "1896-S"}, {"displayName", "ATHENS Desk"}, {"type", "Inventory"}, {"unitPrice", 1000.8}});
        add("purchaseOrders", {{"number", "106001"}, {"vendorNumber", "20000"}, {"status", "Draft"}});
        add("purchaseOrders", {{"number", "106002"}, {"vendorNumber", "30000"}, {"status", "Draft"}});
        add("salesOrders", {{"number", "101005"}, {"customerNumber", "10000"}, {"status", "Open"}});
        add("salesInvoices", {{"number", "103001"}, {"customerNumber", "10000"}, {"status", "Paid"}});
        const std::string order = rowsOf(kCompanyId, "purchaseOrders")[0].data["id"];
        add("purchaseOrderLines", {{"documentId", order}, {"lineType", "Item"}, {"lineObjectNumber", "1896-S"},
                                   {"quantity", 4}});
        add("purchaseOrderLines", {{"documentId", order}, {"lineType", "Item"}, {"lineObjectNumber", "1900-S"},
                                   {"quantity", 2}});

        server.requireAuthorization("Bearer " + kToken);
        // An address outside the API (a host without the service root) is the web
        // server's own error page.
        server.answerUnknownAddressesWith(
            {404,
             "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"\"http://www.w3.org/TR/html4/strict.dtd\">\r\n"
             "<HTML><HEAD><TITLE>Not Found</TITLE>\r\n<META HTTP-EQUIV=\"Content-Type\" Content=\"text/html; "
             "charset=us-ascii\"></HEAD>\r\n<BODY><h2>Not Found</h2>\r\n<hr><p>HTTP Error 404. The requested "
             "resource is not found.</p>\r\n</BODY></HTML>\r\n",
             "text/html; charset=us-ascii"});
        const std::string company = kRoot + "/companies\\(" + kGuid + "\\)";
        server.on("GET", kRoot + "/companies", [this](const RecordedRequest& r, const std::smatch&) {
            return collection(r, _companies);
        });
        server.on("GET", company, [this](const RecordedRequest&, const std::smatch& m) {
            return record(companyRow(m[1]));
        });
        server.on("GET", kRoot + "/" + kEntities, [this](const RecordedRequest& r, const std::smatch& m) {
            return byCompanyParameter(r, [&] { return collection(r, rowsOf(kCompanyId, m[1])); });
        });
        server.on("GET", company + "/" + kEntities, [this](const RecordedRequest& r, const std::smatch& m) {
            return companyRow(m[1]) ? collection(r, rowsOf(m[1], m[2])) : ServiceServer::notFound();
        });
        server.on("POST", kRoot + "/" + kEntities, [this](const RecordedRequest& r, const std::smatch& m) {
            return byCompanyParameter(r, [&] { return create(r, m[1]); });
        });
        const std::string entityRecord = company + "/" + kEntities + "\\(" + kGuid + "\\)";
        server.on("GET", entityRecord,
                  [this](const RecordedRequest&, const std::smatch& m) { return record(find(m[1], m[2], m[3])); });
        server.on("PATCH", entityRecord, [this](const RecordedRequest& r, const std::smatch& m) {
            return update(r, m[2], find(m[1], m[2], m[3]));
        });
        server.on("DELETE", entityRecord, [this](const RecordedRequest& r, const std::smatch& m) {
            return remove(r, m[2], find(m[1], m[2], m[3]));
        });
        const std::string orderLines = company + "/purchaseOrders\\(" + kGuid + "\\)/purchaseOrderLines";
        server.on("GET", orderLines, [this](const RecordedRequest& r, const std::smatch& m) {
            return find(m[1], "purchaseOrders", m[2]) ? collection(r, linesOf(m[1], m[2])) : ServiceServer::notFound();
        });
        server.on("POST", orderLines, [this](const RecordedRequest& r, const std::smatch& m) {
            return find(m[1], "purchaseOrders", m[2]) ? create(r, "purchaseOrderLines", {{"documentId", m[2].str()}})
                                                       : ServiceServer::notFound();
        });
        // A collection takes no change.
        for (const std::string& collectionPath : {kRoot + "/" + kEntities, company + "/" + kEntities, orderLines})
            server.on("PATCH", collectionPath, [](const RecordedRequest&, const std::smatch&) {
                return ServiceServer::json(
                    405, {{"error", {{"code", "BadRequest_MethodNotAllowed"},
                                     {"message", "'PATCH' requests for 'collection' of EdmEntityType are not allowed "
                                                 "within Dynamics 365 Business Central OData web services."}}}});
            });
        const std::string orderLine = orderLines + "\\(" + kGuid + "\\)";
        server.on("GET", orderLine, [this](const RecordedRequest&, const std::smatch& m) {
            return record(lineOf(m[1], m[2], m[3]));
        });
        server.on("PATCH", orderLine, [this](const RecordedRequest& r, const std::smatch& m) {
            return update(r, "purchaseOrderLines", lineOf(m[1], m[2], m[3]));
        });
    }

    ServiceServer server;
    // The most rows a page of a collection holds, as the service's own limit.
    std::size_t serverPageSize = 20000;

    // Adds a record of the data company; it gets an id of its own, and every property of its
    // entity: the service answers each, set or not.
    void add(const std::string& entity, Json data)
    {
        char id[40];
        std::snprintf(id, sizeof id, "5d11%04zx-2b6e-ee11-8df0-%012zx", ++_made, entity.size());
        Json shown = {{"id", id}};
        for (const std::string& property : kProperties.at(entity))
            if (property != "id")
                shown[property] = unsetValue(property);
        shown.update(data);
        rowsOf(kCompanyId, entity).push_back({shown});
    }

    // The data company's records of the entity are these alone from now on.
    void hold(const std::string& entity, const std::vector<Json>& records)
    {
        rowsOf(kCompanyId, entity).clear();
        for (const Json& data : records)
            add(entity, data);
    }

    std::size_t count(const std::string& entity) { return rowsOf(kCompanyId, entity).size(); }
    // Another company of the tenant, with no records.
    void addCompany(const std::string& id, const std::string& name)
    {
        _companies.push_back({{{"id", id}, {"name", name}, {"displayName", name}, {"businessProfileId", ""}}});
    }
    // The records of the data company, in the order they were made.
    const std::vector<Row>& records(const std::string& entity) { return rowsOf(kCompanyId, entity); }
    Row* find(const std::string& company, const std::string& entity, const std::string& id)
    {
        auto& rows = rowsOf(company, entity);
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.data["id"] == id; });
        return found == rows.end() ? nullptr : &*found;
    }

    // The lines of the order, in the order they were made.
    std::vector<Row> linesOf(const std::string& company, const std::string& order)
    {
        std::vector<Row> lines;
        for (const Row& line : rowsOf(company, "purchaseOrderLines"))
            if (line.data.value("documentId", "") == order)
                lines.push_back(line);
        return lines;
    }

private:
    // The line of that id when it belongs to the order.
    Row* lineOf(const std::string& company, const std::string& order, const std::string& id)
    {
        Row* line = find(company, "purchaseOrderLines", id);
        return line && line->data.value("documentId", "") == order ? line : nullptr;
    }

    const Row* companyRow(const std::string& id) const
    {
        const auto found =
            std::find_if(_companies.begin(), _companies.end(), [&](const Row& row) { return row.data["id"] == id; });
        return found == _companies.end() ? nullptr : &*found;
    }
    std::vector<Row>& rowsOf(const std::string& company, const std::string& entity)
    {
        return _records[company][entity];
    }

    // A collection without companies(<id>) in its path names its company in the
    // company parameter, with or without quotes.
    template <class Answer>
    static FakeReply byCompanyParameter(const RecordedRequest& request, Answer answer)
    {
        std::string company = queryParameters(request)["company"];
        if (company.size() > 1 && company.front() == '\'' && company.back() == '\'')
            company = company.substr(1, company.size() - 2);
        if (company != kCompanyName)
            return ServiceServer::json(400, {{"error", {{"code", "Internal_CompanyNotFound"},
                                                        {"message", "Cannot find company " + company}}}});
        return answer();
    }

    // The rows that meet the request's filter, a page of them at a time: a page holds at
    // most `serverPageSize` rows, and leads to the next with "@odata.nextLink".
    FakeReply collection(const RecordedRequest& request, const std::vector<Row>& rows) const
    {
        std::map<std::string, std::string> query = queryParameters(request);
        const auto filter = readODataFilter(query["$filter"], ODataVersion::v4);
        if (!filter)
            return ServiceServer::json(400, {{"error", {{"code", "BadRequest"}, {"message", filter.error()}}}});
        std::vector<const Row*> met;
        for (const Row& row : rows)
            if (filter->selects(row.data))
                met.push_back(&row);
        auto [first, end] = requestedPage(request, met.size());
        const std::size_t asked = end - first;
        end = std::min(end, first + serverPageSize);
        Json value = Json::array();
        for (std::size_t i = first; i < end; ++i)
            value.push_back(withEtag(*met[i]));
        Json body = {{"@odata.context", "$metadata#collection"}, {"value", value}};
        if (end - first < asked) {
            query["$skip"] = std::to_string(end);
            if (query.contains("$top"))
                query["$top"] = std::to_string(asked - (end - first));
            std::string next;
            for (const auto& [name, text] : query)
                next += (next.empty() ? "?" : "&") + percentEncode(name) + "=" + percentEncode(text);
            body["@odata.nextLink"] = server.baseUrl() + request.path + next;
        }
        return ServiceServer::json(200, body);
    }

    static FakeReply record(const Row* row)
    {
        return row ? ServiceServer::json(200, withEtag(*row)) : ServiceServer::notFound();
    }

    static FakeReply badRequest(const std::string& message)
    {
        return ServiceServer::json(400, {{"error", {{"code", "BadRequest"}, {"message", message}}}});
    }

    // The refusal of a body that is no record, holds a decimal as text, names a property
    // the entity does not have, or one the service keeps itself.
    static std::optional<FakeReply> badBody(const std::string& entity, const Json& body)
    {
        if (!body.is_object())
            return badRequest("Invalid body");
        for (const std::string& decimal : kDecimals)
            if (body.contains(decimal) && !body[decimal].is_number())
                return badRequest("Cannot convert the literal '" + body[decimal].dump() +
                                  "' to the expected type 'Edm.Decimal'.");
        const std::vector<std::string>& properties = kProperties.at(entity);
        for (const auto& [name, value] : body.items()) {
            if (name == "@odata.etag")
                continue;
            if (std::find(properties.begin(), properties.end(), name) == properties.end())
                return badRequest("The property '" + name + "' does not exist on type 'Microsoft.NAV." + entity + "'.");
            if (std::find(kKeptByTheService.begin(), kKeptByTheService.end(), name) != kKeptByTheService.end())
                return badRequest("The property '" + name + "' is read-only.");
        }
        return std::nullopt;
    }

    // A new record of the body's values; `parent` names the record it is made under. A new
    // purchase order may bring its lines under "purchaseOrderLines".
    FakeReply create(const RecordedRequest& request, const std::string& entity, const Json& parent = Json::object())
    {
        Json body = Json::parse(request.body, nullptr, false);
        Json lines = Json::array();
        if (entity == "purchaseOrders" && body.is_object() && body.contains("purchaseOrderLines")) {
            lines = body["purchaseOrderLines"];
            body.erase("purchaseOrderLines");
            if (!lines.is_array())
                return badRequest("purchaseOrderLines is no collection");
            for (const Json& line : lines)
                if (auto refused = badBody("purchaseOrderLines", line))
                    return *refused;
        }
        if (auto refused = badBody(entity, body))
            return *refused;
        if (entity == "purchaseOrderLines" && parent.empty())
            return badRequest("A purchase order line is made under its purchase order.");
        if (std::find(kNumberedByTheService.begin(), kNumberedByTheService.end(), entity) !=
                kNumberedByTheService.end() && body.contains("number"))
            return badRequest("The number of a new " + entity + " record is given by its number series.");
        body.update(parent);
        if (std::find(kNumberedByTheService.begin(), kNumberedByTheService.end(), entity) != kNumberedByTheService.end())
            body["number"] = std::to_string(106001 + count(entity));
        add(entity, body);
        const std::string id = rowsOf(kCompanyId, entity).back().data["id"];
        for (Json line : lines) {
            line["documentId"] = id;
            add("purchaseOrderLines", line);
        }
        if (entity == "purchaseOrders" || entity == "purchaseOrderLines")
            retotal(entity == "purchaseOrders" ? id : parent.value("documentId", ""));
        const Row made = *find(kCompanyId, entity, id);
        const std::string address = server.baseUrl() + kRoot + "/companies(" + kCompanyId + ")/" + entity + "(" +
                                    made.data["id"].get<std::string>() + ")";
        return ServiceServer::json(201, withEtag(made), {{"Location", address}});
    }

    // A change is made only to a record that exists, in the version its If-Match names.
    static std::optional<FakeReply> refusal(const RecordedRequest& request, const Row* row)
    {
        if (!row)
            return ServiceServer::notFound();
        const auto ifMatch = request.header("if-match");
        if (!ifMatch)
            return ServiceServer::json(428, {{"error", {{"code", "Request_EntityChanged"}, {"message", "If-Match"}}}});
        if (*ifMatch != etagOf(*row))
            return ServiceServer::json(412, {{"error", {{"code", "Request_EntityChanged"}, {"message", "Changed"}}}});
        return std::nullopt;
    }

    FakeReply update(const RecordedRequest& request, const std::string& entity, Row* row)
    {
        if (auto refused = refusal(request, row))
            return *refused;
        const Json body = Json::parse(request.body, nullptr, false);
        if (auto refused = badBody(entity, body))
            return *refused;
        row->data.update(body);
        ++row->version;
        const FakeReply answer = record(row);
        if (entity == "purchaseOrderLines")
            retotal(row->data.value("documentId", ""));
        return answer;
    }

    // An order's total is the sum of its lines, made again whenever its lines change (the
    // order keeps its version: the total is no value written to it).
    void retotal(const std::string& order)
    {
        Row* kept = find(kCompanyId, "purchaseOrders", order);
        if (!kept)
            return;
        double total = 0;
        for (const Row& line : linesOf(kCompanyId, order))
            total += line.data.value("quantity", 0.0) * line.data.value("directUnitCost", 0.0);
        kept->data["totalAmountIncludingTax"] = total;
    }

    FakeReply remove(const RecordedRequest& request, const std::string& entity, Row* row)
    {
        if (auto refused = refusal(request, row))
            return *refused;
        const std::string order = row->data.value("documentId", "");
        std::erase_if(rowsOf(kCompanyId, entity), [&](const Row& kept) { return &kept == row; });
        if (entity == "purchaseOrderLines")
            retotal(order);
        return FakeReply{204, "", "application/json"};
    }

    std::size_t _made = 0;  // records made so far: no id is given twice
    std::vector<Row> _companies;
    std::map<std::string, std::map<std::string, std::vector<Row>>> _records;  // company, entity
};

}  // namespace plexar::test::business_central
