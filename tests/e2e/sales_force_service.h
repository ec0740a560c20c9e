#pragma once
// Salesforce's REST API played on a ServiceServer: the API version in the path, SOQL
// queries at "query" (e2e/query_languages.h; a FIELDS(ALL) query needs a LIMIT of at most
// 200), sObject records at "sobjects/<object>/<id>", a bearer token, "records" with
// "attributes" and the audit values of every record (created and modified when and by whom),
// 201 with the new id, 204 for updates and deletes. A write names only fields of the object
// and none the service keeps itself (ids, audit values, numbers it gives, totals); a change
// goes to a record, never to an object's collection (405).
#include <string>
#include <vector>

#include "e2e/service_records.h"
#include "e2e/service_server.h"
#include "util/json.h"

namespace plexar::test {

inline const std::string kSalesforceApi = "/services/data/v59.0";
inline const std::string kSalesforceToken = "00Dxx0000001gEREAY!AQ4AQFhyPbzr";

// One record of each bundled object, with the fields the REST API names, in the order a
// FIELDS(ALL) query gives them: bookkeeping flags and ids often come before the name.
const Json& salesforceRecords();

class SalesforceService {
public:
    SalesforceService();

    // The object holds these records alone from now on, each with an id of its own.
    void hold(const std::string& object, const std::vector<Json>& rows);

    ServiceRecords records;
    ServiceServer server;  // after the records: it stops before they go

private:
    void add(const std::string& object, Json row);
    FakeReply query(const std::string& soql) const;
};

}  // namespace plexar::test
