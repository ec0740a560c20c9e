#pragma once
// An open record form on a purchase order served by an in-process back-end: the order's
// fields and its lines, a definition describing a few of them, and a worker drained
// between steps so that every state of the form reaches the screen.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/form/form_screen_utils.h"
#include "core/session/session.h"
#include "support/fake_http_server.h"
#include "support/instance_fixture.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/form_screen/entity_form_screen.h"

namespace plexar::test {

inline Json purchaseOrder()
{
    Json lines = Json::array();
    for (int line = 1; line <= 3; ++line)
        lines.push_back({{"LineNumber", line}, {"Item", "AS-" + std::to_string(540 + line)}, {"Quantity", line * 4}});
    return {{"OrderNumber", "PO-1001"}, {"Supplier", "Harbor Supplies"}, {"OrderDate", "2026-01-02"},
            {"Status", "Open"},         {"CreatedBy", "ana.w"},         {"Total", 1250.5},
            {"lines", lines}};
}

class FormScreenFixture : public ::testing::Test {
protected:
    FormScreenFixture()
    {
        server.setHandler([this](const RecordedRequest& request) -> FakeReply {
            if (request.method == "GET" && request.path == "/orders/1")
                return {200, record.dump()};
            return {404, "{}"};
        });
    }

    // A definition describing the order's header fields in two sections.
    static std::shared_ptr<EntityDefinition> definition(EntityType type)
    {
        auto made = std::make_shared<EntityDefinition>();
        made->entityType = type;
        made->entityPath = "orders";
        made->entityName = "Purchase Order";
        std::vector<MenuFormField> fields;
        for (const char* name : {"OrderNumber", "Supplier", "Status", "CreatedBy"})
            fields.push_back(MenuFormField(name, {.fieldGroup = "DEFAULT"}));
        for (const char* name : {"OrderDate", "Total"})
            fields.push_back(MenuFormField(name, {.fieldGroup = "DELIVERY"}));
        made->formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
        return made;
    }

    FormOpenRequest request(std::shared_ptr<EntityDefinition> entityDefinition = definition(EntityType::externalREST))
    {
        AppInstance instance;
        instance.type = EntityType::externalREST;
        instance.instanceCode = "EX";
        instance.hostName = server.baseUrl();
        instance.authorizationType = AuthorizationType::noAuth;
        return FormOpenRequest{.entityPath = server.baseUrl() + "/orders/1",
                               .entityDefinition = std::move(entityDefinition),
                               .appInstance = instance,
                               .name = "Purchase Order"};
    }

    std::unique_ptr<EntityFormScreen> open(const FormOpenRequest& request, EntityFormScreen::Options options = {})
    {
        if (!options.deviceWidth)
            options.deviceWidth = 1200;
        auto screen = std::make_unique<EntityFormScreen>(screens.on(worker), request, std::move(options));
        screen->resize(1200, 800);
        settle();
        return screen;
    }

    ~FormScreenFixture() override
    {
        worker.post([](Session& session) { session.formMessages().clearText(); });
        worker.drain();
    }

    // The documents the tab at `tab` of the screen's view edits, found on the worker as the
    // tab's widgets find them; none when the tab names none.
    FieldDocuments documentsOf(const EntityFormScreen& screen, std::size_t tab = 0)
    {
        if (tab >= screen.view().tabs.size())
            return {};
        std::optional<FieldDocuments> found;
        worker.post([&found, find = screen.documentFinder(), id = screen.view().tabs[tab].documents](Session&) {
            found = find(id);
        });
        worker.drain();
        return found.value_or(FieldDocuments{});
    }

    // Lets the worker and the screen exchange everything they have queued.
    void settle()
    {
        for (int round = 0; round < 6; ++round) {
            worker.drain();
            QCoreApplication::processEvents();
        }
    }

    InstanceHome home;
    FakeHttpServer server;
    Json record = purchaseOrder();
    CoreWorker worker{test::session()};
    test::TestScreens screens;
};

}  // namespace plexar::test
