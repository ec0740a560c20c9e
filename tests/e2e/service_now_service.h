#pragma once
// ServiceNow's Table API, played on a ServiceServer: /api/now/table/<table> answers
// {"result": [...]} and /api/now/table/<table>/<sys_id> {"result": {...}}; field values
// are texts and references {"link", "value"}, written as the sys_id they name;
// sysparm_query (encoded query, e2e/query_languages.h: a condition or a field it cannot
// read is refused),
// sysparm_offset, sysparm_limit and sysparm_display_value (true: references as their
// display text); POST, PUT, PATCH and DELETE on records; every request with HTTP Basic
// credentials. A write names only columns of its table and neither sys_id nor number,
// which the instance gives; a change goes to a record, never to a table (405). An
// incident's or problem's priority follows from its impact and urgency whenever it is
// written, as the instance's priority lookup computes it.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "e2e/service_server.h"
#include "util/json.h"

namespace plexar::test {

class ServiceNowService {
public:
    ServiceNowService(const std::string& userName, const std::string& password);

    // Adds a record to the table with the next sys_id, unless it brings its own; gives
    // its sys_id.
    std::string add(const std::string& table, Json record);
    std::vector<Json> records(const std::string& table) const;
    // The table holds these records alone from now on, each with a sys_id of its own.
    void hold(const std::string& table, const std::vector<Json>& records);
    // A reference field's value: the record's address and its sys_id.
    Json reference(const std::string& table, const std::string& sysId) const;

private:
    // The routes' answers; each holds the lock while it works on the records.
    FakeReply list(const RecordedRequest& request, const std::string& table);
    FakeReply read(const RecordedRequest& request, const std::string& table, const std::string& sysId);
    FakeReply create(const RecordedRequest& request, const std::string& table);
    FakeReply change(const RecordedRequest& request, const std::string& table, const std::string& sysId);

    // Unlocked helpers of the routes.
    std::string store(const std::string& table, Json record);
    Json* find(const std::string& table, const std::string& sysId);
    // The time of the next write, as the instance writes its audit dates: a minute later each.
    std::string stamp();
    // The record as the reply shows it: references as display texts when asked.
    Json shown(Json record, const std::map<std::string, std::string>& query) const;
    std::string displayValue(const Json& reference) const;
    // The record as the service keeps it: a reference written as its sys_id becomes {"link", "value"}.
    Json asStored(const std::string& table, Json record) const;

    mutable std::mutex _mutex;
    std::map<std::string, std::vector<Json>> _tables;
    int _created = 0;
    int _writes = 0;
    std::string _userName;  // the audit values name who wrote

public:
    ServiceServer server;  // last: it stops before the records its routes read go
};

}  // namespace plexar::test
