/*
 * Stores paths and fields, runs completePostMenuPathActions() over them and reads the rows back.
 * The passes turn fields into lookups, detach unlisted children from their parents, and fill
 * select lists or withdraw post permissions for the chosen module. The rows must be in the
 * database before the call, since the passes work on what is stored. The last test gets the same
 * effect through createAllMenuPaths(), which ends with these passes.
 */
#include <gtest/gtest.h>

#include "core/generation/stored_paths_fixture.h"
#include "generation/post_generation_passes.h"

namespace plexar {
namespace {

class PostGenerationPassesTest : public test::StoredPathsTest {};

struct LookupCase {
    const char* name;
    std::string pathUrl;
    std::string fieldName;
    bool primaryKey;
    std::optional<std::string> lookupPath;  // none: the field stays as stored
    std::string dbField;
    // nullptr stands for a lookup that stores no mapping.
    Json mapping;
};

TEST_F(PostGenerationPassesTest, FieldsNamingAReferenceEntityBecomeLookupsUnlessThePathIsThatEntity)
{
    const Json employeeMapping{{"vvEmployeeName", "vvEmployeeName"}};
    // The grade's name maps its id and rank, while the grade's id maps its rank and name: a lookup
    // leaves out the field it sits on.
    const Json gradeMapping{{"hrGradeId", "hrGradeId"}, {"vvHrGradeRank", "gradeRank"}};
    // The same field name can go either way: vvHrEmployeeId stays plain on HrEmployee but becomes
    // a lookup on HrLeaveAssignmentEv. The exclusion goes by the exact path, so hrGradeId is
    // skipped on HrGrade and converted on HrGradeEv. "baseUom" matches by its ending, and a
    // primary key is left alone even where its name would match.
    const LookupCase cases[] = {
        {"employee_on_its_own_table", "HrEmployee", "vvHrEmployeeId", false, std::nullopt, "", nullptr},
        {"employee_elsewhere", "HrLeaveAssignmentEv", "vvHrEmployeeId", false, "HrEmployeeV", "hrEmployeeId", employeeMapping},
        {"grade_name_anywhere", "HrEmployee", "vvHrGrade", false, "HrGrade", "grade", gradeMapping},
        {"grade_key_excluded_on_grade", "HrGrade", "hrGradeId", false, std::nullopt, "", nullptr},
        {"grade_key_on_grade_view", "HrGradeEv", "hrGradeId", false, "HrGrade", "hrGradeId",
         Json{{"vvHrGradeRank", "gradeRank"}, {"vvHrGrade", "grade"}}},
        {"name_ending_in_a_reference", "HrTraining", "baseUom", false, "InvUom", "uomCode", nullptr},
        {"primary_key_never", "HrLeaveAssignmentEv", "hrEmployeeId", true, std::nullopt, "", nullptr},
        {"one_letter_name", "HrLeaveAssignmentEv", "x", false, std::nullopt, "", nullptr},
        {"unknown_name", "HrLeaveAssignmentEv", "remarks", false, std::nullopt, "", nullptr},
    };
    std::vector<std::int64_t> ids;
    for (const LookupCase& c : cases) {
        // Several cases share a path URL, so the case name serves as a distinct path code.
        const auto pathId = storePath(c.pathUrl, std::string(c.name));
        ids.push_back(storeField(pathId, c.fieldName, {{"is_primary_key", c.primaryKey ? 1 : 0}}));
    }

    // One call handles the rows of all cases, so none may depend on being alone in the database.
    ASSERT_TRUE(completePostMenuPathActions(db, application));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const LookupCase& c = cases[i];
        const MenuFormField stored = field(ids[i]);
        SCOPED_TRACE(c.name);
        if (!c.lookupPath) {
            EXPECT_EQ(stored.inputType, InputType::textField);
            EXPECT_FALSE(stored.lovHrefPath);
            continue;
        }
        EXPECT_EQ(stored.inputType, InputType::defferedSelect);
        EXPECT_EQ(stored.lovHrefPath, c.lookupPath);
        EXPECT_EQ(stored.selectPathCode, c.lookupPath);
        EXPECT_EQ(stored.selectPathCodeFieldName, c.dbField);
        // Turns a missing mapping into JSON null, which equals the nullptr of the case.
        EXPECT_EQ(stored.selectOtherFieldMappings.value_or(nullptr), c.mapping);
        EXPECT_EQ(std::pair(stored.isReadonly, stored.isPostedOnPatch), std::pair(std::optional(true), std::optional(true)));
    }
    // Index 1 is employee_elsewhere; inserting a case before it would shift this check to another
    // row.
    EXPECT_EQ(field(ids[1]).selectPathCodeFieldLabel, "vvEmployeeName|email|hrEmployeeId|firstName|lastName");
}

TEST_F(PostGenerationPassesTest, ALookupWithAFilterKeepsItInTheLookupPathOnly)
{
    const auto id = storeField(storePath("HrAcProfileLine", "HrAcProfileLine"), "glAcProfileAcId");
    ASSERT_TRUE(completePostMenuPathActions(db, application));
    // The lookup path keeps the filter with its placeholders, while the path code stops before the
    // "?".
    EXPECT_EQ(field(id).lovHrefPath, "GlCoaCombinationAcProfileV?q=acType={{acType}}&ORacType={{vvAcType}}");
    EXPECT_EQ(field(id).selectPathCode, "GlCoaCombinationAcProfileV");
}

TEST_F(PostGenerationPassesTest, ViewObjectsKeepTheirListedChildrenAndUnlinkTheRest)
{
    const auto employee = storePath("HrEmployeeEv", "HrEmployeeEv");
    const auto education = storePath("HrEmployeeEducation", "HrEmployeeEv_HrEmployeeEducation", "HrEmployeeEv", "HrEmployeeEv");
    const auto payslip = storePath("HrPayslipHeaderV", "HrEmployeeEv_HrPayslipHeaderV", "HrEmployeeEv", "HrEmployeeEv");
    const auto element = storePath("HrCompensationElement", "HrCompensationElement");
    const auto line = storePath("HrCompensationLineEv", "HrCompensationElement_HrCompensationLineEv",
                                "HrCompensationElement", "HrCompensationElement");
    // Same child entity as `line`, but with a query in its URL. That is enough to keep it, whereas
    // `line` is detached.
    const auto filtered = storePath("HrCompensationLineEv?q=kind=1", "HrCompensationElement_Filtered",
                                    "HrCompensationElement", "HrCompensationElement");
    const auto serials = storePath("InvSerialTransactionDocEv", "HrCompensationElement_InvSerialTransactionDocEv",
                                   "HrCompensationElement", "HrCompensationElement");

    ASSERT_TRUE(completePostMenuPathActions(db, application));

    for (auto kept : {employee, education, element, filtered, serials}) {
        SCOPED_TRACE(path(kept)["path_code"].dump());
        // With start 0, rfind finds the text just at the beginning, so this is a test for the
        // prefix.
        EXPECT_EQ(path(kept)["parent_path_url"].get<std::string>().rfind("XX_", 0), std::string::npos);
        EXPECT_EQ(path(kept)["sequence"], 10);
    }
    // A detached child is not deleted. "XX_" before both parent columns breaks the link, and
    // sequence 9999 moves it to the end.
    for (auto [id, parent] : {std::pair(payslip, "HrEmployeeEv"), std::pair(line, "HrCompensationElement")}) {
        EXPECT_EQ(path(id)["parent_path_url"], std::string("XX_") + parent);
        EXPECT_EQ(path(id)["parent_path_code"], std::string("XX_") + parent);
        EXPECT_EQ(path(id)["sequence"], 9999);
    }
}

TEST_F(PostGenerationPassesTest, SelectListsAndPostPermissionsOnlyTouchSelectedListedPaths)
{
    const auto cost = storePath("FaCostAdjustmentEv", "FaCostAdjustmentEv");
    const auto type = storeField(cost, "transactionType");
    // The URL carries a key condition after the entity name, and the path is still recognised in
    // the last step.
    const auto detail = storePath("PoDetailEv(poHeaderId={{poHeaderId}})", "PoDetail");

    ASSERT_TRUE(completePostMenuPathActions(db, application));  // the module "Hr" selects neither
    EXPECT_FALSE(field(type).selectList);
    EXPECT_EQ(path(detail)["allow_post"], 1);

    // The module is accepted in lower case although the path starts with "Fa".
    ASSERT_TRUE(completePostMenuPathActions(db, application, "fa"));
    EXPECT_EQ(field(type).selectList, (Json{{"cost_adjustment", "Cost Adjustment"}}));
    // The pass fills the list and does not touch the input type.
    EXPECT_EQ(field(type).inputType, InputType::textField);
    ASSERT_TRUE(completePostMenuPathActions(db, application, "Po"));
    EXPECT_EQ(path(detail)["allow_post"], 0);
}

TEST_F(PostGenerationPassesTest, AGeneratorRunEndsWithThePasses)
{
    addInstance();
    // The first column is the key of its own path and stays plain; the second names an employee
    // and has to become a lookup.
    serve(Json::array({test::column("hr_leave_assignment_ev", "hr_leave_assignment_ev_id", {{"columnKey", "PRI"}}),
                       test::column("hr_leave_assignment_ev", "hr_employee_id")}));

    ASSERT_TRUE(generator().createAllMenuPaths());

    // Rows written by the generator hold the text "null" for an unset lookup path, so the
    // untouched key shows that word and not a JSON null.
    EXPECT_EQ(rows("SELECT f.name, f.lov_href_path FROM menu_form_field f JOIN menu_path p ON p.id = f.menu_path_id "
                   "WHERE p.path_code = 'HrLeaveAssignmentEv' ORDER BY f.id"),
              Json::parse(R"([{"name": "hrLeaveAssignmentEvId", "lov_href_path": "null"},
                              {"name": "hrEmployeeId", "lov_href_path": "HrEmployeeV"}])"));
}

}  // namespace
}  // namespace plexar
