#pragma once
// Fetches the database description that an application's back-end publishes: GET of the
// host of the application's first instance and the given path (default: the base path
// followed by "/DbInfo"). A reply is kept in the process-wide reply cache under its URL
// only when it was a 200 that decoded to a list (or an object holding one), so a bad
// reply is asked again on the next run.
#include <optional>
#include <string>

#include "definition/qorvane_application.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DbConnection;

// The description entries; none when the application has no instance, or the reply's
// object has no list under "result". Fails when the request fails, the reply is not a
// 200, or its body is not a JSON list or object.
Result<std::optional<Json>> fetchDatabaseDescription(DbConnection& database, const QorvaneApplication& application,
                                                     std::string path = {});

}  // namespace plexar
