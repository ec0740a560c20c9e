/*
 * Carries a record through the form repository: a row is inserted, a document naming its table and
 * id is built, and load or save hands that document to a new repository along with the page state.
 * The services have to be running before a helper touches the database, which SetUp takes care of.
 * Afterwards a test reads the result from the document, the tab titles from the page and the
 * outcome of a save from the fixture.
 */
#pragma once
// Local configuration records on the bundled database in a temporary home, with an
// in-memory secret store, and helpers to store rows and open them as local documents.
#include <optional>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "definition/instance_secret_rows.h"
#include "definition/local_data_repository.h"
#include "form/form_header.h"
#include "form/form_header_repository.h"
#include "services/asset_reader.h"
#include "services/secret_store.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "definition/instance_secret_rows.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/platform_dirs.h"
#include "util/value_text.h"

namespace plexar::test {

class LocalRecordsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The callback puts the fixture's own secret store into the services, so a test can look
        // up what a save filed there.
        services.emplace(home.path(), [this](CoreServices& core) { core.secrets = secrets; });
    }
    void TearDown() override
    {
        // Ends the services while the temporary home and the secret store still exist.
        services.reset();
    }

public:
    // Inserts the row into the table and gives its new id.
    static std::int64_t store(const std::string& table, Json row)
    {
        auto saved = test::localData().saveEntityByPath(std::move(row), table, true);
        EXPECT_TRUE(saved) << saved.error();
        // Going through the text form accepts an id given as a number or as digits. After a failed
        // insert the answer is -1, and the test goes on with the failure recorded.
        return saved ? parseWholeNumber(textForm((*saved)["id"])).value_or(-1) : -1;
    }
    static Json rows(const std::string& sql, const std::vector<Json>& args = {})
    {
        return (*test::localData().runSQL(sql, args));
    }
    static std::int64_t count(const std::string& table)
    {
        return rows("SELECT COUNT(*) AS n FROM " + table)[0]["n"].get<std::int64_t>();
    }
    // A document of the local entity path holding the data.
    static FormHeaderPtr document(const std::string& entityPath, Json data,
                                  std::vector<MenuFormField> fields = {})
    {
        auto definition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
            {.entityPath = entityPath, .entityType = EntityType::local, .entityName = entityPath,
             .formFields = std::make_shared<std::vector<MenuFormField>>(std::move(fields))}));
        // Has to follow the form fields, as it takes the names from them.
        definition->setElementNamesFromFormFields();
        auto made = FormHeader::withEntity(entityPath, definition);
        made->formData = std::move(data);
        return made;
    }
    FormHeaderPtr load(const FormHeaderPtr& made, std::optional<FormHeaderEvent> event = FormHeaderEvent::get)
    {
        // The event goes to the repository and to the fetch alike, so both work on the same kind
        // of load.
        FormHeaderRepository repository(FormRecordParts::of(test::session()), page, made, event, std::nullopt);
        return repository.fetchLocalEntityDetails(event);
    }
    FormHeaderPtr save(const FormHeaderPtr& made)
    {
        FormHeaderRepository repository(FormRecordParts::of(test::session()), page, made, FormHeaderEvent::update, std::nullopt);
        // Replaces the outcome of the previous save. The document is changed in place and the same
        // pointer is returned.
        saved = repository.saveLocalEntityDetails();
        return made;
    }
    std::vector<std::string> tabNames() const
    {
        // Read from the shared page, so the names are those of the latest load.
        std::vector<std::string> names;
        for (const FormTabTitle& tab : page->currentFormTabTitles)
            names.push_back(tab.name.value_or(""));
        return names;
    }
    static std::vector<std::string> childKeys(const FormHeader& made)
    {
        std::vector<std::string> keys;
        for (const auto& [key, child] : *made.childForms)
            keys.push_back(key);
        return keys;
    }

protected:
    // Declared before the services and so destroyed after them.
    TempDir home;
    std::optional<ScopedServices> services;
    std::shared_ptr<InMemorySecretStore> secrets = std::make_shared<InMemorySecretStore>();
    std::shared_ptr<PageState> page = std::make_shared<PageState>();  // of the form screen
    SaveOutcome saved;  // how the last save ended
};

}  // namespace plexar::test
