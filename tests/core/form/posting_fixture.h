#pragma once
// An Oracle Cloud back-end played in the test's process, answering every save with the
// reply the test scripts, and purchase order documents to save to it.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "e2e/service_server.h"
#include "form/form_header.h"
#include "form/form_header_repository_cloud.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar::test {

// The path of the purchase orders on the back-end.
inline constexpr const char* kCollectionPath = "/fscmRestApi/resources/11.13.18.05/purchaseOrders";

// The Oracle Cloud instance "Vision" (basic credentials) at the host.
inline AppInstance visionInstanceAt(std::string host)
{
    AppInstance vision({.id = 34,
                        .type = EntityType::oracleCloud,
                        .instanceName = "Vision",
                        .instanceCode = "VIS",
                        .hostName = std::move(host),
                        .authorizationType = AuthorizationType::basic});
    vision.baseApi = "11.13.18.05";
    return vision;
}

class PostingFixture : public ::testing::Test {
protected:
    PostingFixture()
    {
        test::session().setClock([] { return kNow; });
        test::session().formMessages().clearText();
        test::session().logins().storeLoginSession(EntityType::oracleCloud, {"ann", "secret", instance});
        for (const char* method : {"POST", "PATCH", "PUT"}) {
            server.on(method, "/.*", [this](const RecordedRequest&, const std::smatch&) {
                if (replies.empty())
                    return FakeReply{204, "", "application/json"};
                FakeReply next = replies.front();
                replies.pop_front();
                return next;
            });
        }
    }

    // The next replies of the back-end, in order; 204 without a body when none is left.
    void answer(FakeReply reply) { replies.push_back(std::move(reply)); }
    void answer(int status, const Json& body) { answer(ServiceServer::json(status, body)); }

    std::string collectionUrl() const { return server.baseUrl() + kCollectionPath; }
    std::string recordUrl(const std::string& number) const { return collectionUrl() + "/" + number; }

    // A purchase order document with one form field, "OrderNumber", holding `formData`.
    FormHeaderPtr order(FormViewMode mode, Json formData = Json::object())
    {
        auto document = FormHeader::withData(std::move(formData), definition);
        document->formViewMode = mode;
        document->formFields->push_back(MenuFormField("OrderNumber", {.textEditingController = ""}));
        return document;
    }

    // Saves the document as the save walk saves one part: its request with `chosen` (the
    // fixture's instance by default), whose end is then written into the document.
    PartEnd save(FormHeader& document) { return save(document, instance); }
    PartEnd save(FormHeader& document, const std::optional<AppInstance>& chosen)
    {
        PartEnd part =
            FormHeaderRepositoryCloud(SaveRequestParts::of(test::session()), chosen, document).saveCloudEntityChangedData().part.ended;
        writePartEnd(document, part);
        return part;
    }

    Json bodyOf(const RecordedRequest& request) const { return Json::parse(request.body, nullptr, false); }

    static inline const std::chrono::system_clock::time_point kNow =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours{9};

    std::deque<FakeReply> replies;
    ServiceServer server;
    AppInstance instance = visionInstanceAt(server.baseUrl());
    std::shared_ptr<EntityDefinition> definition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.entityPath = "purchaseOrders", .entityModule = "fscmRestApi", .entityType = EntityType::oracleCloud}));
};

}  // namespace plexar::test
