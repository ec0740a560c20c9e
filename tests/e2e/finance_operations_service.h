#pragma once
// Dynamics 365 Finance and Operations as its OData service answers, played on a
// ServiceServer: entity sets under /data/ with their rows in "value", each row with its
// "@odata.etag"; $top, $skip and $filter (OData V4, e2e/query_languages.h); the rows of
// the user's default company only, unless cross-company=true; one record by its whole
// key, dataAreaId included (a key that lacks a key field is a bad request); an order's
// lines through its navigation property; POST, and PATCH and DELETE only with the
// record's current etag in If-Match; every request with the bearer token. A write names
// only properties of its entity set and no status; a new record names its company and
// takes its number from the number sequence; a date goes as a date and time with its
// offset (Edm.DateTimeOffset); a new line names an order that exists; a
// record whose key another holds is refused; no record comes with its lines, and a change
// goes to a record, never to a set (405).
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "e2e/service_server.h"
#include "util/json.h"

namespace plexar::test {

class FinanceOperationsService {
public:
    static constexpr const char* kDefaultCompany = "usmf";

    explicit FinanceOperationsService(std::string token);

    // Adds a row to the entity set; it gets its first etag.
    void add(const std::string& entitySet, Json row);
    // The entity set holds these rows alone from now on, each with its first etag.
    void hold(const std::string& entitySet, const std::vector<Json>& rows);
    // The rows of the entity set in every company, etags included.
    std::vector<Json> rows(const std::string& entitySet) const;
    // Another user's change: the row whose key fields hold `keys` takes `values` and a new etag.
    void saveElsewhere(const std::string& entitySet, const Json& keys, const Json& values);

private:
    // The routes' answers; each holds the lock while it works on the rows.
    FakeReply collection(const RecordedRequest& request, const std::string& entitySet);
    FakeReply record(const std::string& entitySet, const std::string& keyText);
    FakeReply navigation(const RecordedRequest& request, const std::string& entitySet, const std::string& keyText,
                         const std::string& property);
    FakeReply create(const RecordedRequest& request, const std::string& entitySet);
    FakeReply change(const RecordedRequest& request, const std::string& entitySet, const std::string& keyText);

    // Unlocked helpers of the routes.
    const Json& store(const std::string& entitySet, Json row);
    std::vector<Json> rowsOf(const std::string& entitySet) const;
    // The row of the entity set whose key the predicate names; none when the set, a
    // key field or the row is missing. `error` tells a bad key from a missing row.
    Json* find(const std::string& entitySet, const std::string& keyText, std::string& error);
    std::string nextEtag();

    mutable std::mutex _mutex;
    std::map<std::string, std::vector<Json>> _sets;
    int _etagCounter = 0;
    int _orderCounter = 0;

public:
    ServiceServer server;  // last: it stops before the rows its routes read go
};

}  // namespace plexar::test
