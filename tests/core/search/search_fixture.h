#pragma once
// A logged-in back-end played by an in-process server whose one answer the test sets,
// on a fresh home: what the search tests send their pages to.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "search/search_result_service.h"
#include "session/session.h"
#include "support/fake_http_server.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar::test {

// An instance of the type at `hostName`, logged in without a request.
inline AppInstance loggedInInstance(EntityType type, const std::string& hostName)
{
    AppInstance instance({.id = 7,
                          .type = type,
                          .instanceName = "Test",
                          .instanceCode = "TEST",
                          .hostName = hostName,
                          .authorizationType = AuthorizationType::noAuth});
    instance.applicationCode = "APP";
    test::session().logins().storeLoginSession(type, {"ann", "pw", instance});
    test::session().logins().addActiveSession(instance);
    return instance;
}

class SearchFixture : public ::testing::Test {
protected:
    // Every request is answered with `reply`.
    void answer(FakeReply reply)
    {
        server.setHandler([reply](const RecordedRequest&) { return reply; });
    }
    void answerJson(const Json& body, int status = 200) { answer({status, body.dump()}); }

    // The instance of the type at the server, logged in.
    AppInstance logIn(EntityType type) { return loggedInInstance(type, server.baseUrl()); }

    static std::shared_ptr<EntityDefinition> definitionOf(EntityType type, std::string path = "items")
    {
        return std::make_shared<EntityDefinition>(EntityDefinition::noParams(
            {.entityPath = path, .entityModule = "api", .entityType = type, .entityName = "Receipts"}));
    }

    // A service of the URL below the server for an entity of the type.
    std::shared_ptr<SearchResultService> serviceOf(EntityType type, const std::string& path = "/items?x=1",
                                                   std::optional<AppInstance> instance = std::nullopt)
    {
        auto service = std::make_shared<SearchResultService>(SearchParts::of(test::session()), server.baseUrl() + path,
                                                             20, 0, std::move(instance));
        service->searchResult->entityDefinition = definitionOf(type);
        return service;
    }

    InstanceHome home;
    FakeHttpServer server;
};

}  // namespace plexar::test
