#pragma once
// Fetches the database description that an application's back-end publishes: GET of the
// host of the application's first instance and the given path (default: the base path
// followed by "/DbInfo"). A reply found in the reply cache under its URL is
// used without a request; the caller keeps a reply there only once it has read all of
// it, so a bad reply is asked again on the next run.
#include <optional>
#include <string>

#include "backend/rest_service.h"
#include "definition/qorvane_application.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DbConnection;
class ReplyCaches;
class Session;

// Where descriptions are read from: the REST client of each instance, and the replies
// already read by URL, where a description read whole is kept.
struct DescriptionSource {
    RestClients clients;
    ReplyCaches& replies;

    // The session's.
    static DescriptionSource of(Session& session);
};

struct DatabaseDescription {
    std::string url;
    // None when the application has no instance, or the reply's object has no list under "result".
    std::optional<Json> entries;
    bool fromCache = false;

    // Keeps the entries in the reply cache under the URL.
    void keep(ReplyCaches& caches) const;
};

// Fails when the request fails, the reply is not a 200, or its body is not a JSON list
// or an object holding a list.
Result<DatabaseDescription> fetchDatabaseDescription(const DescriptionSource& source, DbConnection& database,
                                                     const QorvaneApplication& application, std::string path = {});

}  // namespace plexar
