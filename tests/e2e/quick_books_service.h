#pragma once
// QuickBooks' accounting API played on a ServiceServer: the company's realm in the path,
// queries in the "query" parameter at "query" (e2e/query_languages.h: WHERE, then
// STARTPOSITION and MAXRESULTS in that order; no LIMIT; a reference compared by its id, an
// object of one member by that member), records at "<entity>/<id>", a
// bearer token, rows in "QueryResponse" under the entity's name, a record under its
// entity's name, and XML unless the request asks for JSON. A write is a POST to the
// entity: without Id it creates, with Id it updates the record whose SyncToken it names
// (only the fields it names when "sparse"). A write names only properties of the entity,
// each in its own shape (an object stays an object: PrimaryPhone {FreeFormNumber}), and a
// create none the service keeps itself (SyncToken, totals, balances).
#include <map>
#include <optional>
#include <string>

#include "e2e/service_records.h"
#include "e2e/service_server.h"
#include "util/json.h"

namespace plexar::test {

inline const std::string kQuickBooksRealm = "9341452";
inline const std::string kQuickBooksCompany = "/v3/company/" + kQuickBooksRealm;
inline const std::string kQuickBooksToken = "eyJlbmMiOiJBMTI4Q0JDLUhTMjU2IiwiYWxnIjoiZGlyIn0..qb";

// The entity of each resource path; queries name entities in any letter case.
const std::map<std::string, std::string>& quickBooksEntities();
// One record of each bundled entity, with the fields the accounting API names.
const Json& quickBooksRecords();

class QuickBooksService {
public:
    QuickBooksService();

    ServiceRecords records{quickBooksRecords()};
    // The Id the next record made gets, once, instead of the next number.
    std::optional<std::string> idOfNextRecord;
    ServiceServer server;  // after the records: it stops before they go

private:
    Json query(const std::string& text) const;
    Json write(const std::string& entity, Json body);
};

}  // namespace plexar::test
