#pragma once
// New transactions from selected result rows: menu paths and their form fields in a fresh
// local store, and an Oracle Cloud back-end played in the test's process that serves the
// work order and sales order paths (404 anywhere else).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/form/local_records_fixture.h"
#include "core/form/posting_fixture.h"
#include "e2e/service_server.h"
#include "form/form_header_service.h"
#include "posting/form_override_controller.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar::test {

class TransactionFixture : public LocalRecordsFixture {
protected:
    void SetUp() override
    {
        LocalRecordsFixture::SetUp();
        test::session().setClock([] { return kNow; });
        test::session().logins().storeLoginSession(EntityType::oracleCloud, {"ann", "secret", instance});
        test::session().logins().addActiveSession(instance);
    }

    // A menu_path row of an Oracle Cloud path under `parent` and its form fields; its id.
    static std::int64_t menuPath(Json row, const std::vector<Json>& fields = {})
    {
        Json full = {{"module_name", "SCM"}, {"module_api", "fscmRestApi"}, {"type", "oracleCloud"},
                     {"entity_definition", R"({"entity":{}})"}};
        full.update(row);
        const std::int64_t id = store("menu_path", full);
        for (Json field : fields) {
            field["menu_path_id"] = id;
            store("menu_form_field", field);
        }
        return id;
    }

    // A controller over a new document of the entity path (and path code, type).
    FormOverrideController controllerFor(std::string entityPath, Json row,
                                         std::optional<std::string> pathCode = std::nullopt,
                                         EntityType type = EntityType::oracleCloud)
    {
        auto service = std::make_shared<FormHeaderService>(FormServiceParts::of(test::session()));
        service->formHeader->entityDefinition = std::make_shared<EntityDefinition>(
            EntityDefinition::noParams({.entityPath = std::move(entityPath), .entityType = type,
                                        .entityPathCode = std::move(pathCode)}));
        FormOverrideController controller(FormOverrideParts::of(test::session()));
        controller.formHeaderService = service;
        controller.mappedRowData = row;
        controller.selectedRows = Json::array({row});
        controller.entityDefinition = std::make_shared<EntityDefinition>(
            EntityDefinition::noParams({.entityPath = "searched", .entityType = EntityType::oracleCloud}));
        return controller;
    }

    static inline const std::chrono::system_clock::time_point kNow =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours{9};
    static constexpr const char* kToday = "2026-03-14";

    ServiceServer server;
    AppInstance instance = visionInstanceAt(server.baseUrl());
};

}  // namespace plexar::test
