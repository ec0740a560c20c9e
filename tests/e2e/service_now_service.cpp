/*
 * Answers ServiceNow Table API requests from records kept in memory, so that tests can run the
 * application against a known instance. The routes that touch records hold the lock from the first
 * lookup to the reply. The body of a write is checked before its ids become references, and that
 * order matters, since a finished reference is an object and would itself be refused. Records a
 * test puts in place skip those checks and go straight to storing, which hands out sys_id, number
 * and audit values. Ids and dates come from counters, so the same calls give the same ones in
 * every run.
 */
#include "e2e/service_now_service.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "e2e/query_languages.h"
#include "util/base64.h"
#include "util/text_basics.h"

namespace plexar::test {
namespace {

// Left open at its end: the constructor adds "$" for a whole table or a second group for one
// record, so match[1] is the table and match[2] the sys_id.
constexpr const char* kTablePath = "^/api/now/table/(\\w+)";

FakeReply failure(int status, const std::string& message, const std::string& detail)
{
    return ServiceServer::json(status, {{"error", {{"message", message}, {"detail", detail}}}, {"status", "failure"}});
}

FakeReply noRecord()
{
    return failure(404, "No Record found", "Record doesn't exist or ACL restricts the record retrieval");
}

// A field's own value: the sys_id of a reference, the text of any other field.
std::string plain(const Json& record, const std::string& field)
{
    // A missing field reads as empty text. A value that is neither text nor reference is written
    // out as JSON, so the number 1 compares like the text "1".
    const Json value = record.value(field, Json(""));
    if (value.is_object())
        return value.value("value", "");
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The records that meet the encoded query, in its order; the refusal of a query with a
// condition the service cannot read or a field no record of the table has.
Result<std::vector<Json>> selected(std::vector<Json> records, const std::string& encodedQuery)
{
    const auto query = readEncodedQuery(encodedQuery);
    if (!query)
        return Error{query.error()};
    // One record with the field is enough, as records of a table may differ in their fields. An
    // empty table refuses no field, having no record to judge by.
    for (const std::string& field : query->filter.fields())
        if (!records.empty() && std::none_of(records.begin(), records.end(),
                                             [&](const Json& record) { return record.contains(field); }))
            return Error{"Invalid field " + field + " in the query"};
    const auto text = [](const Json& record, const std::string& field) -> std::optional<std::string> {
        return plain(record, field);
    };
    std::erase_if(records, [&](const Json& record) { return !query->filter.selects(record, text); });
    // Sorting by the last key first and the first key last makes the first key decide: each stable
    // sort keeps the earlier order among equal values. Descending swaps the two sides instead of
    // negating the comparison, so equal records still count as equal. Values compare as text,
    // which puts "10" before "9" but keeps dates written year first in time order.
    for (auto order = query->order.rbegin(); order != query->order.rend(); ++order) {
        const auto& [field, descending] = *order;
        std::stable_sort(records.begin(), records.end(), [&](const Json& a, const Json& b) {
            return descending ? plain(b, field) < plain(a, field) : plain(a, field) < plain(b, field);
        });
    }
    return records;
}

// The columns of each table the writes name; a write naming another column, or a
// reference as anything but its sys_id, is refused. The service keeps sys_id, number and
// the audit values of every record, which no write names.
const std::map<std::string, std::vector<std::string>>& tableColumns()
{
    static const std::map<std::string, std::vector<std::string>> columns = {
        {"incident",
         {"sys_id", "number", "short_description", "description", "caller_id", "impact", "urgency", "priority",
          "state", "active", "category", "assignment_group", "opened_at"}},
        {"problem", {"sys_id", "number", "short_description", "impact", "urgency", "priority", "state", "assigned_to"}},
        {"sc_request", {"sys_id", "number", "requested_for", "short_description", "request_state", "opened_at"}},
        {"sc_req_item", {"sys_id", "number", "request", "cat_item", "quantity", "stage"}},
        {"change_request", {"sys_id", "number", "short_description", "type", "state", "start_date", "end_date"}},
        {"cmdb_ci", {"sys_id", "name", "sys_class_name", "serial_number", "install_status", "location"}},
    };
    return columns;
}

const std::vector<std::string> kServiceNowKeeps = {"sys_id",         "number",         "sys_created_on",
                                                    "sys_created_by", "sys_updated_on", "sys_updated_by",
                                                    "sys_mod_count"};

// The reference columns of the tables and the tables they name.
const std::map<std::string, std::map<std::string, std::string>> kReferenceColumns = {
    {"incident", {{"caller_id", "sys_user"}, {"assignment_group", "sys_user_group"}}},
    {"problem", {{"assigned_to", "sys_user"}}},
    {"sc_request", {{"requested_for", "sys_user"}}}};

std::optional<FakeReply> refusedTableWrite(const std::string& table, const Json& body)
{
    const auto columns = tableColumns().find(table);
    // A table without a column list, such as sys_user, takes any body.
    if (columns == tableColumns().end())
        return std::nullopt;
    for (const auto& [field, value] : body.items()) {
        // Comes before the column check, because the lists also name sys_id and number: writing
        // those is a prohibited operation (403), not an unknown field (400).
        if (std::find(kServiceNowKeeps.begin(), kServiceNowKeeps.end(), field) != kServiceNowKeeps.end())
            return failure(403, "Operation against field " + field + " prohibited",
                           "The field " + field + " is given by the instance and cannot be written");
        if (std::find(columns->second.begin(), columns->second.end(), field) == columns->second.end())
            return failure(400, "Invalid field " + field, "The table " + table + " has no field " + field);
        if (value.is_object() || value.is_array())
            return failure(400, "Invalid value of " + field,
                           "A reference is written as the sys_id of the record it names");
    }
    return std::nullopt;
}

// The tables whose priority the instance computes from impact and urgency (its priority
// lookup), 3 - Low each where a record names none; a priority written is replaced.
const std::vector<std::string> kPrioritisedTables = {"incident", "problem"};
// By impact, then urgency: 1 and 1 give 1 - Critical, 1 and 2 give 2 - High ... 3 and 3
// give 5 - Planning.
const char* const kPriorities[3][3] = {{"1", "2", "3"}, {"2", "3", "4"}, {"3", "4", "5"}};

bool isPrioritised(const std::string& table)
{
    return std::find(kPrioritisedTables.begin(), kPrioritisedTables.end(), table) != kPrioritisedTables.end();
}

void computePriority(const std::string& table, Json& record)
{
    if (!isPrioritised(table))
        return;
    // The instance takes a level as a number or as its text.
    const auto level = [&record](const char* field) {
        // A missing level, null or any value other than 1 and 2 counts as 3. Impact "2" with
        // urgency 1 reads row 1, column 0 of kPriorities and gives priority "2".
        const Json value = record.value(field, Json());
        return value == 1 || value == "1" ? 1 : value == 2 || value == "2" ? 2 : 3;
    };
    const int impact = level("impact");
    const int urgency = level("urgency");
    record["impact"] = std::to_string(impact);
    record["urgency"] = std::to_string(urgency);
    record["priority"] = kPriorities[impact - 1][urgency - 1];
}

// A record a test puts in place with a priority alone gets the impact and urgency that
// give it that priority, as every record of the instance has them.
void completeLevels(const std::string& table, Json& record)
{
    if (!isPrioritised(table) || record.contains("impact") || record.contains("urgency") ||
        !record.contains("priority"))
        return;
    // The first pair in order of impact, then urgency, wins: priority "3" gives impact 1 and
    // urgency 3, although 2 and 2 would give it too. Once impact is set, the contains check keeps
    // later pairs from replacing it. A priority that is not one of the texts "1" to "5" adds no
    // levels.
    for (int impact = 1; impact <= 3; ++impact)
        for (int urgency = 1; urgency <= 3; ++urgency)
            if (record["priority"] == kPriorities[impact - 1][urgency - 1] && !record.contains("impact")) {
                record["impact"] = std::to_string(impact);
                record["urgency"] = std::to_string(urgency);
            }
}

std::string numberPrefix(const std::string& table)
{
    static const std::map<std::string, std::string> prefixes = {
        {"incident", "INC"}, {"problem", "PRB"}, {"change_request", "CHG"}, {"sc_request", "REQ"},
        {"sc_req_item", "RITM"}};
    const auto found = prefixes.find(table);
    return found == prefixes.end() ? "" : found->second;
}

}  // namespace

ServiceNowService::ServiceNowService(const std::string& userName, const std::string& password) : _userName(userName)
{
    server.requireAuthorization("Basic " + encodeBase64(userName + ":" + password));
    const std::string table = kTablePath;
    server.on("GET", table + "$", [this](const RecordedRequest& request, const std::smatch& match) {
        return list(request, match[1]);
    });
    server.on("POST", table + "$", [this](const RecordedRequest& request, const std::smatch& match) {
        return create(request, match[1]);
    });
    server.on("GET", table + "/(\\w+)$", [this](const RecordedRequest& request, const std::smatch& match) {
        return read(request, match[1], match[2]);
    });
    // A change to a whole table gets 405 whatever the table's name, so this route needs neither
    // the records nor the lock.
    for (const char* method : {"PUT", "PATCH", "DELETE"})
        server.on(method, table + "$", [](const RecordedRequest& request, const std::smatch&) {
            return failure(405, "Method not Supported", "Method " + request.method + " is not supported for a table");
        });
    for (const char* method : {"PUT", "PATCH", "DELETE"})
        server.on(method, table + "/(\\w+)$", [this](const RecordedRequest& request, const std::smatch& match) {
            return change(request, match[1], match[2]);
        });
}

std::string ServiceNowService::add(const std::string& table, Json record)
{
    // The mutex is not recursive, so store must not lock. Routes that already hold the lock call
    // store directly, never add.
    std::lock_guard lock(_mutex);
    return store(table, std::move(record));
}

void ServiceNowService::hold(const std::string& table, const std::vector<Json>& records)
{
    std::lock_guard lock(_mutex);
    // Clearing through operator[] also creates the table, so with no records it lists as empty
    // instead of being refused as invalid. _created runs on, which keeps new ids different from
    // earlier ones.
    _tables[table].clear();
    for (const Json& record : records)
        store(table, record);
}

std::vector<Json> ServiceNowService::records(const std::string& table) const
{
    std::lock_guard lock(_mutex);
    const auto found = _tables.find(table);
    return found == _tables.end() ? std::vector<Json>{} : found->second;
}

Json ServiceNowService::reference(const std::string& table, const std::string& sysId) const
{
    return {{"link", server.baseUrl() + "/api/now/table/" + table + "/" + sysId}, {"value", sysId}};
}

std::string ServiceNowService::store(const std::string& table, Json record)
{
    // Counts over all tables and also for records that bring their own sys_id, so a number depends
    // on everything stored before it.
    ++_created;
    if (!record.contains("sys_id")) {
        char sysId[33];
        // Eight fixed characters and 24 hex digits make 32, and the buffer's 33rd holds the ending
        // zero.
        std::snprintf(sysId, sizeof sysId, "46d44a5c%024x", _created);
        record["sys_id"] = sysId;
    }
    if (const std::string prefix = numberPrefix(table); !prefix.empty() && !record.contains("number")) {
        char number[16];
        // Seven digits starting above 10000: the fourth record stored, if an incident, becomes
        // INC0010004.
        std::snprintf(number, sizeof number, "%07d", 10000 + _created);
        record["number"] = prefix + number;
    }
    completeLevels(table, record);
    record["sys_created_on"] = record["sys_updated_on"] = stamp();
    record["sys_created_by"] = record["sys_updated_by"] = _userName;
    record["sys_mod_count"] = "0";
    // Copied out before the record is moved into the table, as nothing may be read from it
    // afterwards.
    const std::string sysId = record["sys_id"];
    _tables[table].push_back(std::move(record));
    return sysId;
}

std::string ServiceNowService::stamp()
{
    char at[24];
    ++_writes;
    // One minute per write: the first gives 2024-03-05 00:01:00, the 61st 01:01:00, and the 1440th
    // begins day 06. Days stay between 05 and 24, so the date is valid for each count.
    std::snprintf(at, sizeof at, "2024-03-%02d %02d:%02d:00", 5 + _writes / 1440 % 20, _writes / 60 % 24, _writes % 60);
    return at;
}

Json* ServiceNowService::find(const std::string& table, const std::string& sysId)
{
    // The pointer given back points into the table's vector: it holds only under the lock and
    // until a record is added to or erased from that table.
    for (Json& record : _tables[table])
        if (record["sys_id"] == sysId)
            return &record;
    return nullptr;
}

std::string ServiceNowService::displayValue(const Json& reference) const
{
    // The table is the last but one part of the link: ".../table/sys_user/<sys_id>" is cut to
    // ".../table/sys_user", then to "sys_user". A reference to a record that is not kept shows as
    // empty text.
    const std::string link = reference.value("link", "");
    const std::string table = link.substr(0, link.rfind('/'));
    const auto records = _tables.find(table.substr(table.rfind('/') + 1));
    if (records != _tables.end())
        for (const Json& record : records->second)
            if (record["sys_id"] == reference.value("value", ""))
                return record.value("name", record.value("number", ""));
    return "";
}

Json ServiceNowService::shown(Json record, const std::map<std::string, std::string>& query) const
{
    const auto display = query.find("sysparm_display_value");
    if (display == query.end() || display->second != "true")
        return record;
    // Works on the copy passed by value, so the stored record keeps its references.
    for (auto& [field, value] : record.items())
        if (value.is_object())
            value = displayValue(value);
    return record;
}

Json ServiceNowService::asStored(const std::string& table, Json record) const
{
    const auto references = kReferenceColumns.find(table);
    if (references == kReferenceColumns.end())
        return record;
    // Empty text stays as it is, which is how a record names nobody in a reference column.
    for (const auto& [column, referenced] : references->second)
        if (record.contains(column) && record[column].is_string() && !record[column].get<std::string>().empty())
            record[column] = reference(referenced, record[column].get<std::string>());
    return record;
}

FakeReply ServiceNowService::list(const RecordedRequest& request, const std::string& table)
{
    std::lock_guard lock(_mutex);
    if (!_tables.contains(table))
        return failure(400, "Invalid table " + table, "");
    const auto query = queryParameters(request);
    // Passing the table copies it, so the records that do not match are erased from the copy
    // alone.
    const auto selection = selected(_tables[table], query.contains("sysparm_query") ? query.at("sysparm_query") : "");
    if (!selection)
        return failure(400, selection.error(), "");
    const std::vector<Json>& found = *selection;
    const auto [first, end] = requestedPage(request, found.size(), {"sysparm_offset", "sysparm_limit"});
    Json result = Json::array();
    // Only the page's rows get display texts, after the filter has compared references by their
    // sys_id. The total in the header counts the matches before paging.
    for (std::size_t at = first; at < end; ++at)
        result.push_back(shown(found[at], query));
    return ServiceServer::json(200, {{"result", result}}, {{"X-Total-Count", std::to_string(found.size())}});
}

FakeReply ServiceNowService::read(const RecordedRequest& request, const std::string& table, const std::string& sysId)
{
    std::lock_guard lock(_mutex);
    const Json* record = find(table, sysId);
    if (!record)
        return noRecord();
    return ServiceServer::json(200, {{"result", shown(*record, queryParameters(request))}});
}

FakeReply ServiceNowService::create(const RecordedRequest& request, const std::string& table)
{
    std::lock_guard lock(_mutex);
    // With exceptions off, unreadable text parses to a discarded value, which is no object; an
    // array or a bare number is refused the same way.
    Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object())
        return failure(400, "Exception while reading request", "The payload is not valid JSON.");
    if (auto refused = refusedTableWrite(table, body))
        return *refused;
    // Goes before store, whose completeLevels would otherwise derive levels from the priority that
    // was sent. The reply then looks the record up again to show the values store added.
    computePriority(table, body);
    const std::string sysId = store(table, asStored(table, std::move(body)));
    return ServiceServer::json(201, {{"result", *find(table, sysId)}},
                               {{"Location", server.baseUrl() + "/api/now/table/" + table + "/" + sysId}});
}

FakeReply ServiceNowService::change(const RecordedRequest& request, const std::string& table, const std::string& sysId)
{
    std::lock_guard lock(_mutex);
    Json* record = find(table, sysId);
    if (!record)
        return noRecord();
    if (request.method == "DELETE") {
        // This ends the life of what record points to, so the reply is given at once.
        std::erase_if(_tables[table], [&](const Json& each) { return each["sys_id"] == sysId; });
        return FakeReply{204, "", "application/json"};
    }
    Json changes = Json::parse(request.body, nullptr, false);
    if (!changes.is_object())
        return failure(400, "Exception while reading request", "The payload is not valid JSON.");
    if (auto refused = refusedTableWrite(table, changes))
        return *refused;
    changes = asStored(table, std::move(changes));
    // PUT and PATCH both merge: fields not named keep their values. The sys_id test matters for
    // tables without a column list, where refusedTableWrite lets it through.
    for (const auto& [field, value] : changes.items())
        if (field != "sys_id")
            (*record)[field] = value;
    // Runs on the merged record, so a change of one level meets the stored other: impact "1" with
    // a new urgency of 3 gives priority "3".
    computePriority(table, *record);
    (*record)["sys_updated_on"] = stamp();
    (*record)["sys_updated_by"] = _userName;
    (*record)["sys_mod_count"] = std::to_string(std::stoi(record->value("sys_mod_count", "0")) + 1);
    return ServiceServer::json(200, {{"result", *record}});
}

}  // namespace plexar::test
