/*
 * Runs the actions that change menu form fields the way a form would: enter() stores a text in the
 * session under a key made from action and parameter, and completeAppActionWithForm() picks the
 * texts up by the action's name. The fixture supplies one menu path of the application ERP with
 * three fields to work on. Results are read back from menu_form_field and from the published
 * lines. Entered texts stay in the session, so the order of the calls in a test matters.
 */
#include <gtest/gtest.h>

#include "admin/field_attribute_actions.h"
#include "core/admin/admin_jobs_fixture.h"
#include "session/action_parameters.h"
#include "session/session.h"

namespace plexar {
namespace {

class FieldAttributeJobsTest : public test::AdminJobsTest {
protected:
    FieldAttributeJobsTest()
    {
        const auto path = insert("menu_path", {{"path_url", "PoHeader"}, {"path_code", "PoHeader"},
                                               {"application_code", "ERP"}, {"module_name", "PO"}, {"module_api", "PO"}});
        // One field has an empty name and two start with "vv", so Equal to an empty text and
        // StartsWith "vv" select different fields.
        for (const char* name : {"", "vvSupplier", "vvItem"})
            insert("menu_form_field", {{"menu_path_id", path}, {"name", name}, {"is_hidden", 0}, {"is_readonly", 0}});
    }

    void enter(std::string_view action, std::string_view parameter, std::string text)
    {
        test::session().actionParameters().setText(ActionParameters::key(action, parameter), std::move(text));
    }
    Json flagged(const std::string& column)
    {
        return rows("SELECT name FROM menu_form_field WHERE " + column + " = 1 ORDER BY id");
    }
};

TEST_F(FieldAttributeJobsTest, AnActionRunsWithTheTextsLastEnteredAndReportsItsOutcome)
{
    enter("MakeHidden", "applicationCode", "ERP");
    cubit->completeAppActionWithForm("MakeHidden");  // empty field name, default criterion Equal
    EXPECT_EQ(flagged("is_hidden"), Json::parse(R"([{"name": ""}])"));

    // The application code ERP from the first run is still in force. The field hidden then stays
    // hidden, and vvSupplier and vvItem join it: 1 + 2 = 3.
    enter("MakeHidden", "fieldName", "vv");
    enter("MakeHidden", "selectCriteriaType", "SelectCriteriaType.StartsWith");
    cubit->completeAppActionWithForm("MakeHidden");
    EXPECT_EQ(flagged("is_hidden").size(), 3u);

    // Texts are kept per action, so the code entered for MakeHidden does not count here. With
    // GreaterThan no field is marked, yet the action still reports success.
    enter("MakeReadOnly", "applicationCode", "ERP");
    enter("MakeReadOnly", "fieldName", "vv");
    enter("MakeReadOnly", "selectCriteriaType", "SelectCriteriaType.GreaterThan");
    cubit->completeAppActionWithForm("MakeReadOnly");
    EXPECT_TRUE(flagged("is_readonly").empty());

    cubit->completeAppActionWithForm("MakeEverythingPretty");
    EXPECT_EQ(published(), (std::vector<std::string>{
                               "AppActionsUpdating: MakeHidden",
                               "AppActionsUpdated: \nMakeHidden is successfully complete",
                               "AppActionsUpdating: MakeHidden",
                               "AppActionsUpdated: \nMakeHidden is successfully complete",
                               "AppActionsUpdating: MakeReadOnly",
                               "AppActionsUpdated: \nMakeReadOnly is successfully complete",
                               "AppActionsUpdating: MakeEverythingPretty",
                               "AppActionsError: \nFailed to complete MakeEverythingPretty",
                           }));
}

TEST_F(FieldAttributeJobsTest, ADeferredLookupWithEmptyParametersStillRuns)
{
    enter("CreateDefferedLov", "applicationCode", "ERP");
    enter("CreateDefferedLov", "fieldName", "vvItem");
    cubit->completeAppActionWithForm("CreateDefferedLov");
    // The two parameters not entered arrive as empty texts, not NULL, and the IS NOT NULL filter
    // shows that no other field got a lookup path.
    EXPECT_EQ(rows("SELECT name, lov_href_path, select_path_code FROM menu_form_field WHERE "
                   "lov_href_path IS NOT NULL"),
              Json::parse(R"([{"name": "vvItem", "lov_href_path": "", "select_path_code": ""}])"));
    EXPECT_EQ(published().back(), "AppActionsUpdated: \nCreateDefferedLov is successfully complete");
}

TEST_F(FieldAttributeJobsTest, ChildPathsOfAnyApplicationReportTheSameOutcome)
{
    insert("qorvane_application", {{"name", "S4"}, {"code", "S4"}, {"type", "sapHana"}});
    // The published text is the same with a code, here of an application of type sapHana, and
    // without one.
    cubit->createMenuPathsWithParentPathForAll(std::string("S4"));
    cubit->createMenuPathsWithParentPathForAll();
    const std::string done = "AppActionsUpdated: \nChild menu paths are successfully created for Oracle EBS";
    EXPECT_EQ(published(), (std::vector<std::string>{"AppActionsUpdating: Menu Path for Oracle EBS", done,
                                                     "AppActionsUpdating: Menu Path for Oracle EBS", done}));
}

}  // namespace
}  // namespace plexar
