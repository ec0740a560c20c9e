#pragma once
// Oracle E-Business Suite's REST gateway played on a ServiceServer: the path layout
// /webservices/rest/<service>/<operation>/, its token login, {"items": [...]} replies, and
// 404 to any other address. A create takes only the parameters of its operation; the
// gateway keys the new record itself.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "e2e/oracle_collection.h"
#include "e2e/service_server.h"
#include "util/json.h"
#include "util/value_text.h"

namespace plexar::test {

inline const std::string kEbsRoot = "/webservices/rest";
inline const std::string kEbsToken = "ebs-session-7f3a";
inline const std::string kEbsBearer = "Bearer " + kEbsToken;

// Each operation: the attribute that keys its records, and its records.
inline const Json kEbsOperations = Json::parse(R"({
  "po_headers/get_po_headers": {"key": "po_header_id", "items": [
    {"po_header_id": 5, "segment1": "6021", "org_id": 204, "vendor_name": "Advanced Network Devices",
     "vendor_site_code": "SANTA CLARA", "authorization_status": "APPROVED", "currency_code": "USD"},
    {"po_header_id": 4, "segment1": "6020", "org_id": 204, "vendor_name": "Office Supplies, Inc.",
     "vendor_site_code": "OFFICE", "authorization_status": "APPROVED", "currency_code": "USD"}]},
  "po_headers/get_po_lines": {"key": "po_line_id", "items": [
    {"po_line_id": 51, "po_header_id": 5, "line_num": 1, "item_number": "CM13139", "item_description": "Router",
     "quantity": 2, "unit_meas_lookup_code": "Each", "unit_price": 1200},
    {"po_line_id": 41, "po_header_id": 4, "line_num": 1, "item_number": "PAPER-A4", "item_description": "Paper",
     "quantity": 40, "unit_meas_lookup_code": "Box", "unit_price": 9}]},
  "ap_suppliers/get_suppliers": {"key": "vendor_id", "items": [
    {"vendor_id": 601, "vendor_name": "Advanced Network Devices", "segment1": "1001",
     "vendor_type_lookup_code": "VENDOR", "enabled_flag": "Y"}]},
  "inv_items/get_items": {"key": "inventory_item_id", "items": [
    {"inventory_item_id": 2155, "segment1": "CM13139", "description": "Router", "organization_code": "M1",
     "primary_uom_code": "Ea", "inventory_item_status_code": "Active"}]},
  "inv_onhand/get_onhand_quantities": {"key": "inventory_item_id", "items": [
    {"inventory_item_id": 2155, "item_number": "CM13139", "subinventory_code": "Stores", "locator": "1.1.1",
     "lot_number": null, "primary_transaction_quantity": 12}]},
  "rcv_transactions/receipts": {"key": "shipment_header_id", "items": [
    {"shipment_header_id": 9001, "receipt_num": "7010", "po_number": "6021", "quantity": 1,
     "transaction_date": "2024-05-02", "subinventory": "Stores"}]},
  "wip_entities/get_discrete_jobs": {"key": "wip_entity_id", "items": [
    {"wip_entity_id": 3301, "wip_entity_name": "JOB-3301", "primary_item": "CM13139", "start_quantity": 10,
     "scheduled_completion_date": "2024-06-01", "status_type_disp": "Released"}]}
})");

// The roles of the user OPERATIONS: every service of the gateway.
inline Json operationsRoles()
{
    Json roles = Json::object();
    for (const auto& [name, operation] : kEbsOperations.items())
        roles[name.substr(0, name.find('/'))] = "Y";
    return roles;
}

// The service: its records change with the writes it takes.
class EbsService {
public:
    EbsService()
    {
        std::string names;
        for (const auto& [name, operation] : kEbsOperations.items())
            names += (names.empty() ? "" : "|") + name;
        const std::string operation = kEbsRoot + "/(" + names + ")/";
        server.on("POST", kEbsRoot + "/login", [this](const RecordedRequest& r, const auto&) { return login(r); });
        server.on("GET", operation, [this](const auto& r, const auto& m) { return collection(r, m[1]); });
        server.on("GET", operation + "\\((\\w+)=([^,]+),\\)",
                  [this](const auto&, const auto& m) { return record(m[1], m[2], m[3]); });
        server.on("POST", operation, [this](const auto& r, const auto& m) { return create(r, m[1]); });
        // The gateway asks for the login first; its root lists the services a signed-in
        // user may call.
        server.on("GET", kEbsRoot + "/", [](const auto&, const auto&) {
            Json services = Json::array();
            const Json roles = operationsRoles();
            for (const auto& [name, access] : roles.items())
                services.push_back({{"service", name}});
            return ServiceServer::json(200, {{"items", services}});
        });
        server.requireCredentials([this](const RecordedRequest& r) {
            return r.path == kEbsRoot + "/login" || (r.header("Authorization") == kEbsBearer && !_sessionEnded);
        });
    }

    // The gateway no longer takes the token of the login (its session timed out).
    void endSession() { _sessionEnded = true; }
    // Logins, or the reads of collections, get `reply` in place of the service's answer
    // while it is set: the gateway down, its sign-on page, a fault in its own envelope.
    void answerLoginsWith(std::optional<FakeReply> reply)
    {
        std::lock_guard lock(_mutex);
        _loginReply = std::move(reply);
    }
    void answerCollectionsWith(std::optional<FakeReply> reply)
    {
        std::lock_guard lock(_mutex);
        _collectionReply = std::move(reply);
    }

    Json items(const std::string& operation) const
    {
        std::lock_guard lock(_mutex);
        return _operations.at(operation).at("items");
    }

    // The operation holds these records alone from now on, keyed 1, 2, ... in their order.
    void holdItems(const std::string& operation, const std::vector<Json>& items)
    {
        std::lock_guard lock(_mutex);
        Json& entry = _operations[operation];
        entry["items"] = keyedItems(items, entry["key"]);
    }

    ServiceServer server;

private:
    // The token of the gateway's session and the services the user's responsibilities open.
    FakeReply login(const RecordedRequest& request) const
    {
        if (std::lock_guard lock(_mutex); _loginReply)
            return *_loginReply;
        const Json credentials = Json::parse(request.body, nullptr, false);
        if (!credentials.is_object() || credentials.value("username", "") != "OPERATIONS" ||
            credentials.value("password", "") != "welcome")
            return ServiceServer::json(401, {{"error", "Invalid username or password"}});
        return ServiceServer::json(200, {{"token", kEbsToken}, {"roleAccess", operationsRoles()}});
    }

    FakeReply collection(const RecordedRequest& request, const std::string& operation) const
    {
        std::lock_guard lock(_mutex);
        if (_collectionReply)
            return *_collectionReply;
        const auto page = readCollection(_operations.at(operation).at("items"), queryParameters(request));
        if (!page)
            return ServiceServer::json(400, {{"error", page.error()}});
        return ServiceServer::json(200, {{"items", page->items}});
    }

    FakeReply record(const std::string& operation, const std::string& keyName, const std::string& key) const
    {
        std::lock_guard lock(_mutex);
        const Json& entry = _operations.at(operation);
        if (keyName != entry.at("key"))
            return ServiceServer::json(400, {{"error", "Unknown key " + keyName}});
        for (const Json& item : entry.at("items"))
            if (textForm(item.at(keyName)) == key)
                return ServiceServer::json(200, item);
        return ServiceServer::notFound();
    }

    FakeReply create(const RecordedRequest& request, const std::string& operation)
    {
        std::lock_guard lock(_mutex);
        Json record = Json::parse(request.body, nullptr, false);
        Json& entry = _operations[operation];
        if (!record.is_object())
            return ServiceServer::json(400, {{"error", "The payload is not a JSON object"}});
        for (const auto& [name, value] : record.items())
            if (!entry["items"].front().contains(name))
                return ServiceServer::json(400, {{"error", "Unknown parameter " + name}});
        const std::string key = entry["key"];
        std::int64_t next = 1;
        for (const Json& existing : entry["items"])
            next = std::max(next, existing[key].get<std::int64_t>() + 1);
        record[key] = next;
        entry["items"].push_back(record);
        return ServiceServer::json(201, {{"items", Json::array({record})}});
    }

    mutable std::mutex _mutex;
    Json _operations = kEbsOperations;
    std::atomic<bool> _sessionEnded = false;
    std::optional<FakeReply> _loginReply;
    std::optional<FakeReply> _collectionReply;
};

}  // namespace plexar::test
