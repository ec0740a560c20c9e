#pragma once
// What the HTTP benchmarks share: a page of Oracle-shaped rows served by an in-process
// back-end, a logged-in Oracle Cloud session on it, and the bare libcurl request the
// program's own road is measured against.
#include <optional>
#include <string>
#include <vector>

#include "definition/app_instance.h"
#include "support/fake_http_server.h"

namespace plexar {
class Session;
}

namespace plexar::bench {

// A collection page of `rows` purchase orders with Oracle's paging members.
std::string oraclePageOfRows(int rows);

// Serves `page` for every request, as Oracle's collection type; the in-process server
// does not compress that type, so the bare baselines need no decoder either.
struct OraclePageServer {
    test::FakeHttpServer server;
    explicit OraclePageServer(std::string page);
};

// An Oracle Cloud instance on `host` with basic authentication, logged in as "ann" in the
// session (the Authorization header of that login is kBasicAnn).
AppInstance logInOracleCloud(Session& session, const std::string& host);
inline constexpr const char* kBasicAnn = "authorization: Basic YW5uOnB3";

// One request through a fresh libcurl handle (a connection per request, as the program's
// client makes): the body of the answer, or none when the exchange failed.
std::optional<std::string> bareCurl(const std::string& url, const std::vector<std::string>& headers,
                                    const char* method = "GET", const std::string& body = {});

}  // namespace plexar::bench
