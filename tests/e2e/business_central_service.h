#pragma once
// Business Central's API v2.0 played on a ServiceServer, with the real path layout (the
// tenant's service root, then companies(<id>)/<entity>(<id>)): bearer tokens, the company
// parameter, "value" collections, "@odata.etag" and If-Match on every change.
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "e2e/service_server.h"
#include "util/json.h"

namespace plexar::test::business_central {

// The service root of a tenant's production environment.
const std::string kRoot = "/v2.0/0f6c3d41-5a0e-4d3b-9a35-0b7c8e3f2a19/production/api/v2.0";
const std::string kToken = "eyJ0eXAiOiJKV1QifQ.bc";
const std::string kCompanyId = "a4d8c3f0-2b6e-ee11-8df0-6045bdc8c1a9";
const std::string kCompanyName = "CRONUS USA, Inc.";
const std::string kEntities = "(vendors|customers|items|purchaseOrders|salesOrders|salesInvoices)";
const std::string kGuid = "([0-9a-f-]+)";

struct Row {
    Json data;
    int version = 1;
};

inline std::string etagOf(const Row& row)
{
    return "W/\"JzE5OzEyNTc0NDI5NTI3ODQ3MzQ2MTE" + std::to_string(row.version) + "MTswMDsn\"";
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
        add("salesOrders", {{"number", "101005"}, {"customerNumber", "10000"}, {"status", "Open"}});
        add("salesInvoices", {{"number", "103001"}, {"customerNumber", "10000"}, {"status", "Paid"}});
        const std::string order = rowsOf(kCompanyId, "purchaseOrders")[0].data["id"];
        add("purchaseOrderLines", {{"documentId", order}, {"lineType", "Item"}, {"lineObjectNumber", "1896-S"},
                                   {"quantity", 4}});
        add("purchaseOrderLines", {{"documentId", order}, {"lineType", "Item"}, {"lineObjectNumber", "1900-S"},
                                   {"quantity", 2}});

        server.requireAuthorization("Bearer " + kToken);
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
            return update(r, find(m[1], m[2], m[3]));
        });
        server.on("DELETE", entityRecord, [this](const RecordedRequest& r, const std::smatch& m) {
            return remove(r, m[2], find(m[1], m[2], m[3]));
        });
        server.on("GET", company + "/purchaseOrders\\(" + kGuid + "\\)/purchaseOrderLines",
                  [this](const RecordedRequest& r, const std::smatch& m) {
                      if (!find(m[1], "purchaseOrders", m[2]))
                          return ServiceServer::notFound();
                      std::vector<Row> lines;
                      for (const Row& line : rowsOf(m[1], "purchaseOrderLines"))
                          if (line.data["documentId"] == m[2].str())
                              lines.push_back(line);
                      return collection(r, lines);
                  });
    }

    ServiceServer server;

    std::size_t count(const std::string& entity) { return rowsOf(kCompanyId, entity).size(); }
    Row* find(const std::string& company, const std::string& entity, const std::string& id)
    {
        auto& rows = rowsOf(company, entity);
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.data["id"] == id; });
        return found == rows.end() ? nullptr : &*found;
    }

private:
    void add(const std::string& entity, Json data)
    {
        auto& rows = rowsOf(kCompanyId, entity);
        char id[40];
        std::snprintf(id, sizeof id, "5d11%04zx-2b6e-ee11-8df0-%012zx", rows.size() + 1, entity.size());
        Json shown = {{"id", id}};
        shown.update(data);
        rows.push_back({shown});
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

    static FakeReply collection(const RecordedRequest& request, const std::vector<Row>& rows)
    {
        const auto [first, end] = requestedPage(request, rows.size());
        Json value = Json::array();
        for (std::size_t i = first; i < end; ++i)
            value.push_back(withEtag(rows[i]));
        return ServiceServer::json(200, {{"@odata.context", "$metadata#collection"}, {"value", value}});
    }

    static FakeReply record(const Row* row)
    {
        return row ? ServiceServer::json(200, withEtag(*row)) : ServiceServer::notFound();
    }

    FakeReply create(const RecordedRequest& request, const std::string& entity)
    {
        const Json body = Json::parse(request.body, nullptr, false);
        if (!body.is_object() || body.contains("id"))
            return ServiceServer::json(400, {{"error", {{"code", "BadRequest"}, {"message", "Invalid body"}}}});
        add(entity, body);
        return ServiceServer::json(201, withEtag(rowsOf(kCompanyId, entity).back()));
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

    FakeReply update(const RecordedRequest& request, Row* row)
    {
        if (auto refused = refusal(request, row))
            return *refused;
        row->data.update(Json::parse(request.body));
        ++row->version;
        return record(row);
    }

    FakeReply remove(const RecordedRequest& request, const std::string& entity, Row* row)
    {
        if (auto refused = refusal(request, row))
            return *refused;
        std::erase_if(rowsOf(kCompanyId, entity), [&](const Row& kept) { return &kept == row; });
        return FakeReply{204, "", "application/json"};
    }

    std::vector<Row> _companies;
    std::map<std::string, std::map<std::string, std::vector<Row>>> _records;  // company, entity
};

}  // namespace plexar::test::business_central
