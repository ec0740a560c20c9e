/*
 * Sets up logins, documents and menu paths for form-loading tests and reads back what a load left
 * behind. SetUp opens the services over the temporary home and then registers one login for each
 * listed type, built by instance(). A test makes a definition, passes it to repositoryFor and runs
 * the load; the results land in the document and in the shared `page`, from which tabNames and
 * childKeys take plain lists to compare. storeMenuPath writes to the same database, so it belongs
 * after SetUp and before the load that reads the row.
 */
#pragma once
// A back-end for the form-loading tests: the bundled database in a temporary home (menu
// paths and their fields), a fake server, and a login of every back-end type whose
// instance points at that server.
#include <optional>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/rest_service.h"
#include "definition/app_instance.h"
#include "definition/local_data_repository.h"
#include "form/form_header.h"
#include "form/form_header_repository.h"
#include "services/asset_reader.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "support/fake_http_server.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/platform_dirs.h"

namespace plexar::test {

class LoadingFixture : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it first, or `services` stays empty and no
    // login exists.
    void SetUp() override
    {
        services.emplace(home.path());
        // Types not listed get no login; sapHana and sapHanaCloudSimilar are two of them, so a
        // test that needs one must add it itself.
        for (const EntityType type : {EntityType::oracleCloud, EntityType::oracleEBS, EntityType::oracleCloudSimilar,
                                      EntityType::sapHanaCloud, EntityType::msDynamics, EntityType::serviceNow,
                                      EntityType::salesForce, EntityType::quickBooks, EntityType::externalREST}) {
            const AppInstance made = instance(type);
            test::session().logins().storeLoginSession(type, {"ann", "pw", made});
            test::session().logins().addActiveSession(made);
        }
    }
    void TearDown() override
    {
        // The REST clients go while the services and the fake server still exist.
        test::restClients().clear();
        services.reset();
    }

    AppInstance instance(EntityType type) const
    {
        // Derived from the enum value so that types never share an id: value 4 gives id 5. Calling
        // this again for a type describes the same instance.
        AppInstance made({.id = 1 + static_cast<std::int64_t>(type),
                          .type = type,
                          .instanceName = "instance " + std::string(toValue(type)),
                          .instanceCode = std::string(toValue(type)),
                          .hostName = server.baseUrl(),
                          .authorizationType = AuthorizationType::basic});
        made.baseApi = "11.13.18.05";
        return made;
    }
    // Joins the two as they are, without adding a slash.
    std::string url(const std::string& path) const { return server.baseUrl() + path; }

    static std::shared_ptr<EntityDefinition> definition(EntityType type, std::string entityPath)
    {
        return std::make_shared<EntityDefinition>(
            EntityDefinition::noParams({.entityPath = std::move(entityPath), .entityType = type}));
    }
    // A repository on a new document of the path and definition, shown on the fixture's page.
    FormHeaderRepository repositoryFor(std::optional<std::string> entityPath,
                                       std::shared_ptr<const EntityDefinition> definition,
                                       std::optional<FormHeaderEvent> event = FormHeaderEvent::get)
    {
        // Repositories made in one test all write to the same page, so values left by one load are
        // still there for the next unless the test resets them.
        return FormHeaderRepository(FormRecordParts::of(test::session()), page,
                                    FormHeader::withEntity(std::move(entityPath), std::move(definition)), event,
                                    std::nullopt);
    }
    // A menu path row: path_url, parent_path_url, path_code and path_type.
    static std::int64_t storeMenuPath(const std::string& pathUrl, const std::string& parentPathUrl,
                                      const std::string& pathCode, const std::string& pathType = "CHILD")
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO menu_path (path_url, parent_path_url, path_code, path_type, type, module_name, module_api)"
            " VALUES (?, ?, ?, ?, ?, ?, ?)",
            {pathUrl, parentPathUrl, pathCode, pathType, "oracleCloud", "SCM", "fscmRestApi"}));
        // The highest id is that of the row just added as long as ids grow with each insert.
        return (*test::localData().runSQL("SELECT max(id) AS id FROM menu_path"))[0]["id"].get<std::int64_t>();
    }
    std::vector<std::string> tabNames() const
    {
        std::vector<std::string> names;
        // A tab without a name still takes its place in the list, as "?", so counts and positions
        // hold.
        for (const FormTabTitle& title : page->currentFormTabTitles)
            names.push_back(title.name.value_or("?"));
        return names;
    }
    static std::vector<std::string> childKeys(const FormHeader& document)
    {
        std::vector<std::string> keys;
        // A document without child forms gives an empty list, the same as one whose map is empty.
        if (document.childForms)
            for (const auto& [key, child] : *document.childForms)
                keys.push_back(key);
        return keys;
    }

    // Declared before `services`, so the directory is removed only after they are gone.
    TempDir home;
    std::optional<ScopedServices> services;
    std::shared_ptr<PageState> page = std::make_shared<PageState>();  // of the form screen
    FakeHttpServer server;
};

}  // namespace plexar::test
