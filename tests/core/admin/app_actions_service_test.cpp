/*
 * Checks the catalogue of admin actions from two sides: the boxes and forms the service builds,
 * and the jobs its entries start. The catalogue tests feed the service a list of applications
 * through a lambda, then compare labels, flags and field contents. The start tests look an entry
 * up by its label, pass it to startAction with the fixture's cubit and read the last line that was
 * published. The tests work on one shared session, through which a remembered parameter text
 * reaches a form.
 */
#include <gtest/gtest.h>

#include "admin/app_actions_service.h"
#include "admin/field_attribute_actions.h"
#include "admin/screen_boxes.h"
#include "core/admin/admin_jobs_fixture.h"
#include "session/action_parameters.h"
#include "session/session.h"

namespace plexar {
namespace {

// A dbType of nullopt differs from an empty text, and the tests below try both. The name is a
// plain string here, so a test that needs an unset name must reset it afterwards.
QorvaneApplication application(std::string name, std::string code, std::optional<std::string> dbType)
{
    QorvaneApplication made;
    made.name = std::move(name);
    made.code = std::move(code);
    made.dbType = std::move(dbType);
    return made;
}

// Passing nullopt as the form name asks for the whole catalogue instead of one form. A failure is
// recorded and gives empty parts, because gtest's ASSERT macros work only in functions that return
// void.
ScreenParts catalogue(std::vector<QorvaneApplication> applications)
{
    AppActionsService service(test::session(), [applications] { return std::optional(applications); });
    auto boxes = service.getFormWidgets(Json::object(), std::nullopt);
    EXPECT_TRUE(boxes) << boxes.error();
    return boxes ? *boxes : ScreenParts{};
}

// A field without a label appears under its name, so the lists compared below have one text per
// field.
std::vector<std::string> labels(const ActionBox& box)
{
    std::vector<std::string> texts;
    for (const MenuFormField& field : box.fields)
        texts.push_back(field.label.value_or(field.name));
    return texts;
}

// Returns a reference into the boxes, which must therefore outlive its use. The label has to match
// exactly, including the trailing space in texts such as "Make Hidden ", and the first match wins.
const MenuFormField& entryLabelled(const ScreenParts& boxes, std::string_view label)
{
    for (const ActionBox& box : boxes)
        for (const MenuFormField& field : box.fields)
            if (field.label == label)
                return field;
    // gtest reports an exception as a failure, so a mistyped label cannot pass unnoticed.
    throw std::runtime_error("no entry " + std::string(label));
}

TEST(AppActionsCatalogue, BoxesComeInOrderAndHoldTheirEntries)
{
    // Two applications show the grouping: the REST entries for A and B both come before the path
    // entries for A and B, and the Oracle EBS entry stands ahead of them.
    const ScreenParts boxes = catalogue({application("A", "APP_A", "oracle"), application("B", "APP_B", "sap")});

    std::vector<std::string> headings;
    for (const ActionBox& box : boxes)
        headings.push_back(boxHeading(box.name));
    EXPECT_EQ(headings, (std::vector<std::string>{"Business System", "Other Actions", "Server", "Local"}));
    EXPECT_EQ(labels(boxes[0]), (std::vector<std::string>{"Create All Paths For Oracle EBS", "Create REST APIs For A",
                                                          "Create REST APIs For B", "Create All Paths For A",
                                                          "Create All Paths For B"}));
    EXPECT_EQ(labels(boxes[1]),
              (std::vector<std::string>{"Create Deffered Lov ", "Make Read Only ", "Make Hidden ", "Make Required ",
                                        "Make Required In Search ", "Make Not Posted ", "Make Not Copied ",
                                        "Make In Transient ", "Export Database", "Create REST Files",
                                        "Create Ebs Menus"}));
    EXPECT_EQ(labels(boxes[2]), (std::vector<std::string>{"Export Config To Server", "Import Config From Server",
                                                          "Start Local Server"}));
    EXPECT_EQ(labels(boxes[3]).size(), 9u);
}

TEST(AppActionsCatalogue, OnlyApplicationsWithADatabaseTypeAndAConcreteCodeGetEntries)
{
    // The sqlite application has a type and is left out for its code "LOCAL"; the others fail on
    // their type, where the text "Null", an empty text and nullopt all count as none. The first
    // list is spelled with its type so that the braces after it can take the same one.
    for (const auto& applications :
         {std::vector<QorvaneApplication>{},
          {application("Local", "LOCAL", "sqlite"), application("Nothing", "N", "Null"), application("Empty", "E", "")},
          {application("No type", "T", std::nullopt)}}) {
        const ScreenParts boxes = catalogue(applications);
        EXPECT_EQ(labels(boxes[0]), (std::vector<std::string>{"Create All Paths For Oracle EBS"}));
    }
    // No catalogue loaded at all is no failure either.
    AppActionsService service(test::session(), [] { return AppActionsService::Applications{}; });
    EXPECT_TRUE(service.getFormWidgets(Json::object(), std::nullopt));
}

// An unset flag counts as false, so an entry without isReadonly is enabled.
TEST(AppActionsCatalogue, TheTenDisabledEntriesAreReadOnlyAndConfirmedEntriesAsk)
{
    const ScreenParts boxes = catalogue({});
    std::vector<std::string> disabled;
    for (const ActionBox& box : boxes)
        for (const MenuFormField& field : box.fields) {
            if (field.isReadonly.value_or(false))
                disabled.push_back(*field.label);
            EXPECT_EQ(AppActionsService::buttonTypeOf(field), ButtonType::href);
        }
    // Sorting makes the comparison independent of the boxes the entries stand in.
    std::ranges::sort(disabled);
    EXPECT_EQ(disabled, (std::vector<std::string>{"Create Ebs Menus", "Create New Entity", "Create REST Files",
                                                  "Delete All Configs", "Delete All Personalization", "Export Config To Server",
                                                  "Export Database", "REST Doc Import", "Reset Config",
                                                  "Update Query Table"}));
    // This entry only opens a form; the question belongs to the form's own button, which the next
    // test checks.
    EXPECT_FALSE(entryLabelled(boxes, "Make Hidden ").isConfirmationRequired.value_or(false));
    EXPECT_TRUE(entryLabelled(boxes, "Export Config Locally").isConfirmationRequired.value_or(false));
}

TEST(AppActionsCatalogue, TheMakeHiddenFormShowsItsParametersAndRemembersTheirTexts)
{
    // The key joins the form's name and the field's name with an underscore. The text must be
    // stored before the form is built, since the field takes it over at that point.
    test::session().actionParameters().setText("MakeHidden_fieldName", "SUPPLIER_ID");
    AppActionsService service(test::session(),
                              [] { return std::optional(std::vector{application("Orders", "ORD", "x")}); });
    auto boxes = service.getFormWidgets(Json::object(), std::string("MakeHidden"));
    ASSERT_TRUE(boxes) << boxes.error();
    ASSERT_EQ(boxes->size(), 1u);
    EXPECT_EQ((*boxes)[0].name, SubListContainerName::OtherActions);
    EXPECT_EQ(labels((*boxes)[0]), (std::vector<std::string>{"Application Code ", "Path Url ", "Field Name ",
                                                             "Select Criteria Type ", "Make Hidden "}));
    const FormFields& form = (*boxes)[0].fields;
    EXPECT_EQ(form[2].textEditingController, "SUPPLIER_ID");
    EXPECT_EQ(form[2].dbColumnName, "MakeHidden_fieldName");
    // The choices map code to name, so the application Orders with the code ORD becomes {"ORD":
    // "Orders"}.
    EXPECT_EQ(form[0].selectList, (Json{{"ORD", "Orders"}}));
    EXPECT_EQ(form[3].selectList->size(), 9u);
    EXPECT_EQ((*form[3].selectList)["SelectCriteriaType.NotEqual"], "Not Equal");
    // The last field of a form is its submit button, of type normal where catalogue entries are
    // href.
    EXPECT_EQ(AppActionsService::buttonTypeOf(form[4]), ButtonType::normal);
    EXPECT_TRUE(form[4].isConfirmationRequired.value_or(false));
}

// The catalogue itself can do without applications, but this form needs them. It fails both when
// there is no list and when an application in it has no name.
TEST(AppActionsCatalogue, AFormWhoseApplicationsCannotBeListedFails)
{
    for (const AppActionsService::Applications& applications :
         {AppActionsService::Applications{}, std::optional(std::vector{application("", "", "x")})}) {
        // The loop's values are const, so the name is cleared in a copy.
        auto withoutName = applications;
        if (withoutName && !withoutName->empty())
            (*withoutName)[0].name.reset();
        AppActionsService service(test::session(), [withoutName] { return withoutName; });
        EXPECT_FALSE(service.getFormWidgets(Json::object(), std::string("MakeReadOnly")));
    }
}

class AppActionsStartTest : public test::AdminJobsTest {
protected:
    // Gives the last published line if the entry started a job, and "nothing" if startAction
    // returned false.
    std::string outcomeOf(std::string_view label)
    {
        const bool started = AppActionsService::startAction(*cubit, entryLabelled(boxes, label));
        const auto lines = published();
        return started ? lines.back() : "nothing";
    }
    // Kept as a member so that the entries found in it stay valid while their jobs are started.
    ScreenParts boxes = catalogue({application("A", "APP_A", "oracle")});
};

TEST_F(AppActionsStartTest, EntriesStartTheirJobsAndDisabledOnesNothing)
{
    EXPECT_EQ(outcomeOf("Reset Config"), "nothing");
    EXPECT_EQ(outcomeOf("Export Database"), "nothing");
    EXPECT_EQ(outcomeOf("Make Hidden "), "nothing");  // opens its form
    // "A" is offered but not stored, so there is nothing to generate for.
    EXPECT_EQ(outcomeOf("Create REST APIs For A"),
              "AppActionsUpdateError: Error in getting form data : \nFailed to create REST APIs");
    // Without a stored application the paths of Oracle EBS are linked, and there are none.
    EXPECT_EQ(outcomeOf("Create All Paths For A"),
              "AppActionsUpdated: \nChild menu paths are successfully created for Oracle EBS");
    EXPECT_EQ(outcomeOf("Import Config From Server"),
              "AppActionsUpdateError: Error in getting form data : no source was given: set \"Config Import URL\" in "
              "the settings");
    // With an empty answer from the launcher the start counts as successful.
    launcher->answer = {};
    EXPECT_EQ(outcomeOf("Start Local Server"), "AppActionsUpdated: \nThe local server is started");
}

TEST_F(AppActionsStartTest, TheLocalImportReadsTheFileTheSettingsName)
{
    insert("menu_path", {{"path_url", "/orders"}, {"module_name", "scm"}, {"module_api", "api"}});
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the file name open.
    EXPECT_EQ(outcomeOf("Export Config To One File").rfind("AppActionsUpdated", 0), 0u);
    const std::string file = cubit->fileNamesExported().at(0);
    // The import takes its file from this setting, so it must be set before the entry is started.
    prefs.setString("ConfigImportLocal", file);
    EXPECT_EQ(outcomeOf("Import Config From Local Device"),
              "AppActionsUpdated: \nDocuments are successfully  imported from " + file);
}

}  // namespace
}  // namespace plexar
