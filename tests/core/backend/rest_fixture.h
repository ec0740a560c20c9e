#pragma once
// A back-end for the REST client tests: a fake server, instances that point at it, an
// Oracle Cloud login and a JWT kept for the instance code.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/oauth2_client.h"
#include "backend/rest_service.h"
#include "session/session.h"
#include "support/fake_http_server.h"
#include "support/test_services.h"

namespace plexar::test {

// "Basic " + Base64 of "ann:pw": the Oracle Cloud login of the fixture.
inline const std::string kOracleBasic = "Basic YW5uOnB3";
inline const std::string kJwtBearer = "Bearer jwt-1";

// A request a test makes through a client, and the usual ones.
using ClientCall = std::function<RestAnswer(RestService&, const std::string& url)>;
inline RestAnswer getAt(RestService& c, const std::string& u) { return c.get(u); }
inline RestAnswer deleteAt(RestService& c, const std::string& u) { return c.delete_(u); }
inline ClientCall postOf(Json data, std::optional<HrefLinkType> linkType = std::nullopt)
{
    return [=](RestService& c, const std::string& u) { return c.post(u, data, linkType); };
}
inline ClientCall putOf(Json data)
{
    return [=](RestService& c, const std::string& u) { return c.put(u, data); };
}
inline ClientCall patchOf(Json data)
{
    return [=](RestService& c, const std::string& u) { return c.patch(u, data); };
}

// A record whose empty, "NULL" and service values are not sent, and one left with nothing.
inline const Json kSparse = {{"a", "1"}, {"b", ""}, {"c", "NULL"}, {"@odata.context", "x"}, {"d", 0}};
inline const Json kEmptyish = {{"a", "null"}, {"b", ""}};

class RestFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.setHandler([](const RecordedRequest&) { return FakeReply{200, R"({"ok":true})"}; });
        test::session().logins().storeLoginSession(EntityType::oracleCloud, {"ann", "pw", instance(EntityType::oracleCloud, AuthorizationType::basic)});
        test::session().logins().keepJwsToken("OCS", "jwt-1");
    }
    void TearDown() override
    {
        test::restClients().clear();
    }

    AppInstance instance(EntityType type, AuthorizationType authorization, std::int64_t id = 1) const
    {
        AppInstance made({.id = id,
                          .type = type,
                          .instanceName = "instance " + std::to_string(id),
                          .instanceCode = "OCS",
                          .hostName = server.baseUrl(),
                          .authorizationType = authorization});
        made.baseApi = "11.13.18.05";
        return made;
    }
    std::unique_ptr<RestService> client(const AppInstance& of) const
    {
        return RestService::create(RestClientParts::of(test::session()), of, transport);
    }
    std::string url(const std::string& pathAndQuery) const { return server.baseUrl() + pathAndQuery; }
    // Makes the client of OAuth2 logins for the instance id.
    void giveOAuthClient(std::int64_t id, std::optional<std::string> token = "acc-1")
    {
        test::session().logins().keepOAuthClient(id, std::make_shared<FixedTokenClient>(std::move(token)));
    }

    FakeHttpServer server;
    std::shared_ptr<HttpTransport> transport = std::make_shared<CurlHttpTransport>();
};

}  // namespace plexar::test
