// Save and menu commands of an open form: what reaches the state machine, what the user
// is asked and told.
#include "form_model/form_commands.h"

#include <gtest/gtest.h>

#include "core/form/form_fakes.h"
#include "core/form/local_records_fixture.h"
#include "recording_navigator.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

class FormCommandsTest : public LocalRecordsFixture {
protected:
    void SetUp() override
    {
        LocalRecordsFixture::SetUp();
        engine.emplace(log);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the engine was made after the base fixture's set-up and goes
        // before its tear-down.
        engine.reset();
        LocalRecordsFixture::TearDown();
    }

    // A bloc over a repository stand-in, counting the states it publishes.
    FormHeaderBloc& blocOn(FormHeaderPtr document)
    {
        // The service gets the fixture's page, so flags such as isNewForm that a test sets on the
        // page are seen by the commands.
        auto service = std::make_shared<FormHeaderService>(FormServiceParts::of(test::session()));
        service->page = page;
        repository = std::make_shared<FakeFormHeaderRepository>(page, document, log);
        service->formHeaderRepository = repository;
        service->setFormHeader(document);
        // Replaces the bloc of an earlier call and thereby destroys it. A reference returned
        // before, and any FormCommands built on it, must not be used afterwards.
        bloc = std::make_unique<FormHeaderBloc>(service);
        bloc->subscribe([this](const FormHeaderState&) { ++published; });
        return *bloc;
    }
    bool saved() const
    {
        // A cloud save and a local save both count. Nothing here empties the log, so once a save
        // has happened this stays true for the rest of the test.
        return std::find_if(log->begin(), log->end(), [](const std::string& entry) {
                   return entry == "saveCloud" || entry == "saveLocal";
               }) != log->end();
    }

    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::optional<FakeJsEngine> engine;
    std::shared_ptr<FakeFormHeaderRepository> repository;
    std::unique_ptr<FormHeaderBloc> bloc;
    RecordingNavigator navigator;
    int published = 0;
};

TEST_F(FormCommandsTest, SaveGoesToTheStateMachineOnlyForTypesItCanSave)
{
    struct Case {
        const char* name;
        EntityType type;
        bool isCloud;
        bool eventAdded;
    };
    // The maker's ERP and external records need the cloud mark before a save is passed on; the
    // oracle and local records are passed on without it.
    const Case cases[] = {
        {"oracle record", EntityType::oracleCloud, false, true},
        {"maker's ERP record without the cloud mark", EntityType::qorREST, false, false},
        {"external record without the cloud mark", EntityType::externalREST, false, false},
        {"maker's ERP record with the cloud mark", EntityType::qorREST, true, true},
        {"local record", EntityType::local, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture and would otherwise carry the states of the previous
        // case into this one.
        published = 0;
        auto document = FormHeader::withEntity("rec", definitionOf(c.type));
        FormCommands commands(blocOn(document), navigator, c.isCloud);
        commands.completeFormFunction(FormAction::save);
        // Only whether anything was published matters, not how many states one save runs through.
        EXPECT_EQ(published > 0, c.eventAdded);
        EXPECT_EQ(document->formViewMode, FormViewMode::update) << "saved in its own mode";
    }
    EXPECT_TRUE(navigator.questions.empty());
}

TEST_F(FormCommandsTest, MissingRequiredFieldsAreConfirmedBeforeSaving)
{
    auto document = FormHeader::withEntity("rec", definitionOf(EntityType::oracleCloud));
    // Two ways to be missing: site is present with empty text, customer has no key at all.
    document->formData = Json{{"site", ""}};
    document->formFields->push_back(MenuFormField("customer", {.label = "Customer", .isRequired = true}));
    document->formFields->push_back(MenuFormField("site", {.isRequired = true}));
    FormCommands commands(blocOn(document), navigator, false);

    // Answers are set before the command, because the question is asked and answered within the
    // call.
    navigator.answers = {UserAction::No};
    commands.saveForm();
    EXPECT_FALSE(saved());
    // A field is named to the user by its label, as Customer is, or by its own name when it has no
    // label, as site is.
    EXPECT_EQ(commands.missingFields(), (std::vector<std::string>{"Customer", "site"}));
    ASSERT_EQ(navigator.questions.size(), 1u);
    EXPECT_EQ(navigator.log[0], "confirm Missing Required Fields");
    EXPECT_EQ(navigator.buttons[0], "Save/Cancel");

    // Nothing was filled in since the first try, so only the changed answer lets the save through.
    navigator.answers = {UserAction::Yes};
    commands.saveForm();
    EXPECT_TRUE(saved());
}

TEST_F(FormCommandsTest, NewLocalRecordSavesEveryValueAsChanged)
{
    // Must be set before the save: it makes the command treat all of the record's values as
    // changes.
    page->isNewForm = true;
    auto document = LocalRecordsFixture::document("module", {{"module_name", "M"}, {"module_code", "C"}});
    FormCommands commands(blocOn(document), navigator, false);
    commands.saveForm();
    // No field was edited, yet both values are here. A new record has no stored row to fall back
    // on, so a value left out would be lost.
    EXPECT_EQ(*document->changedData, Json({{"module_name", "M"}, {"module_code", "C"}}));
    EXPECT_TRUE(saved());
}

TEST_F(FormCommandsTest, CopyAndCreateNewMarkTheDefinitionForOneSubmission)
{
    auto document = FormHeader::withEntity("rec", definitionOf(EntityType::oracleCloud));
    FormCommands commands(blocOn(document), navigator, false);
    commands.completeFormFunction(FormAction::addHeader);
    EXPECT_TRUE(document->entityDefinition->singleFormSubmissionEnabled);
    // Pinning is the navigator's work and shows up in its log.
    commands.completeFormFunction(FormAction::pinToDock);
    EXPECT_EQ(navigator.log.back(), "pin");
}

TEST_F(FormCommandsTest, DeleteReportsSuccessOnlyWhenTheRecordWasDeleted)
{
    // A real row in the local store, so count() can tell a deletion from a mere success message.
    const std::int64_t id = store("module", {{"module_name", "M"}, {"module_code", "M"}, {"module_type", "SCM"}});
    auto document = LocalRecordsFixture::document("module", {{"id", id}});
    document->menuPath = std::make_shared<MenuPath>();
    test::editable(document->menuPath).entityDefinition = document->entityDefinition;
    FormHeaderService service(FormServiceParts::of(test::session()));
    service.setFormHeader(document);
    // The bloc works on a copy of the service, so the document has to be set before the copy is
    // made.
    bloc = std::make_unique<FormHeaderBloc>(std::make_shared<FormHeaderService>(service));
    FormCommands commands(*bloc, navigator, false);

    commands.completeFormFunction(FormAction::delete_);  // answered No
    EXPECT_EQ(navigator.log.back(), "snack Delete action is cancelled");
    EXPECT_EQ(count("module"), 1);

    navigator.answers = {UserAction::Yes};
    commands.completeFormFunction(FormAction::delete_);
    EXPECT_EQ(count("module"), 0);
    // The text after the line break is the answer of the delete itself, here true.
    EXPECT_EQ(test::session().formMessages().text(),
              " Action is successfully completed. Message from server :\n true");
    EXPECT_EQ(test::session().formMessages().formMessageBackgroundColor(), kSuccessGreen);
    // The progress sheet is put up while the delete runs, and the last step is closing, so the
    // user is not left on a record that is gone.
    EXPECT_EQ(navigator.sheets.back().message, "Delete action is in progress");
    EXPECT_EQ(navigator.log.back(), "close");

    // Deleting again fails: a failure, never the success sentence.
    navigator.answers = {UserAction::Yes};
    commands.completeFormFunction(FormAction::delete_);
    EXPECT_EQ(test::session().formMessages().formMessageBackgroundColor(), kFailureDeepOrange);
    EXPECT_EQ(test::session().formMessages().text().find("successfully"), std::string::npos);

    // A hook that refuses the delete.
    test::editable(document->menuPath).beforeDelete = "beforeDelete";
    // The engine's answer holds a deny entry, which is how the hook refuses.
    engine->answer = [](const std::string&) { return returns(Json{{"deny", "locked"}}); };
    navigator.answers = {UserAction::Yes};
    commands.completeFormFunction(FormAction::delete_);
    // The row is already gone, so a failure colour alone would prove nothing. The opening words
    // tell the hook's refusal from a delete that found no record.
    EXPECT_EQ(test::session().formMessages().text().rfind("Custom validation failed.", 0), 0u)
        << test::session().formMessages().text();
    EXPECT_EQ(test::session().formMessages().formMessageBackgroundColor(), kFailureDeepOrange);
}

}  // namespace
}  // namespace plexar::test
