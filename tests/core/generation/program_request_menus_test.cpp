/*
 * Runs createProgramPaths against a scripted service and a test database and checks the menu paths
 * and form fields it leaves behind. The fixture answers two requests, the list of programs and the
 * parameters of one program, from its members programs and parameters, which a test fills before
 * it starts the pass. Where the pass is to do any work, an instance and both source paths must be
 * stored first. Results are read back with SQL as well as from the returned counts, since the
 * failure tests are about what stays stored.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/generation/generation_fixture.h"
#include "generation/program_request_menus.h"

namespace plexar {
namespace {

class ProgramRequestMenusTest : public test::GenerationTest {
protected:
    ProgramRequestMenusTest()
    {
        // The handlers read the members when a request arrives, not when the fixture is built, so
        // a test can replace programs or parameters between two runs.
        server.on("GET", "/erp/SysProgramHeaderV", [this](const test::RecordedRequest&, const std::smatch&) {
            return test::ServiceServer::json(200, Json{{"result", programs}});
        });
        // The client may or may not escape the brackets and the equals sign.
        server.on("GET", R"(/erp/SysProgramLineSubmissionV(?:\(|%28)sysProgramHeaderId(?:=|%3D)(\w+)(?:\)|%29))",
                  [this](const test::RecordedRequest&, const std::smatch& match) {
                      // The id captured from the URL is the key, so parameters["7"] answers for
                      // header 7. An id without an entry is added with a null value and still
                      // answered with status 200.
                      return test::ServiceServer::json(200, parameters[match[1].str()]);
                  });
    }

    void storeSourcePaths()
    {
        storePath("SysProgramHeaderV", "SysProgramHeader");
        storePath("SysProgramLineSubmissionV", "SysProgramLine");
    }
    void storePath(const std::string& url, const std::string& code)
    {
        // These flags are the reverse of those expected on a generated form: get 1, post 0, patch
        // 0, delete 1 here against 0, 1, 1, 0 there. A form that merely copied its source path
        // would fail the test.
        Json row{{"path_url", url}, {"path_code", code}, {"label", code}, {"application_code", "ERP"},
                 {"module_name", "SYS"}, {"module_api", "SYS"}, {"allow_get", 1}, {"allow_post", 0}, {"allow_patch", 0}, {"allow_delete", 1}};
        auto id = db.insertObject("menu_path", row);
        ASSERT_TRUE(id && *id);
    }
    Json pathsWithCode(const std::string& code)
    {
        return rows("SELECT * FROM menu_path WHERE path_code = '" + code + "' ORDER BY id");
    }
    Json fieldsOf(const Json& path)
    {
        return rows("SELECT name, label, description, default_value, sequence, input_type FROM menu_form_field "
                    "WHERE menu_path_id = " + path["id"].dump() + " ORDER BY id");
    }

    Json programs = Json::array();
    std::map<std::string, Json> parameters;
};

TEST_F(ProgramRequestMenusTest, EachProgramGetsARequestPathAndAParameterFormWithItsFields)
{
    addInstance();
    storeSourcePaths();
    // The string between the two programs is passed over without ending the pass, and the ids come
    // once as text and once as a number.
    programs = Json::array({Json{{"programCode", "PAYROLL_RUN"}, {"sysProgramHeaderId", "7"}}, "not a program",
                            Json{{"programCode", "CLOSE_BOOKS"}, {"sysProgramHeaderId", 8}}});
    parameters["7"] = Json::array({
        Json{{"paramName", "ReportDate"}, {"paramDescription", "Report date"}, {"hints", "YYYY-MM-DD"},
             {"defaultValue", "2026-01-01"}, {"sequence", "25"}},
        Json{{"paramName", "Mode"}},
        Json{{"paramName", "Run"}, {"sequence", "NULL"}},
        Json{{"paramName", "Batch"}, {"sequence", "first"}},
        Json{{"paramName", "x"}, {"sequence", ""}},
    });
    parameters["8"] = Json::array();

    auto outcome = createProgramPaths(DescriptionSource::of(test::session()), db, application);

    ASSERT_TRUE(outcome) << outcome.error();
    // The second program has an empty parameter list and still gets its form, hence two program
    // paths and two parameter paths; all five fields belong to the first program.
    EXPECT_EQ(std::tuple(outcome->programPaths, outcome->parameterPaths, outcome->fields), std::tuple(2, 2, 5));

    const Json program = pathsWithCode("PAYROLL_RUN").at(0);
    EXPECT_EQ(program["path_url"], "SysProgramHeaderV(sysProgramHeaderId=7)");
    EXPECT_EQ(program["parent_path_url"], "SysProgramHeaderV(sysProgramHeaderId=7)");
    EXPECT_EQ(program["parent_path_code"], "PAYROLL_RUN");
    EXPECT_EQ(program["label"], "Payroll Run");
    EXPECT_EQ(program["description"], "Payroll Run created from SysProgramHeaderV ");
    EXPECT_EQ(std::tuple(program["module_name"], program["navigation_group"], program["result_display"],
                         program["path_type"], program["application_code"]),
              std::tuple("ADMIN", "REQUEST", "LIST", "DATA", "ERP"));
    // dump tells a number from text: a stored "1" would come out with its quotes and fail.
    EXPECT_EQ(program["enable_single_form_submission"].dump(), "1");

    const Json form = pathsWithCode("PAYROLL_RUN_Parameters").at(0);
    // The form's URL keeps a placeholder where the program's URL has the real id 7, so the form is
    // tied to its program by path_code and the parent columns, not by its own URL.
    EXPECT_EQ(form["path_url"], "SysProgramLineSubmissionV(sysProgramHeaderId={{sysProgramHeaderId}})");
    EXPECT_EQ(std::tuple(form["parent_path_url"], form["parent_path_code"], form["path_type"]),
              std::tuple("SysProgramHeaderV(sysProgramHeaderId=7)", "PAYROLL_RUN", "ONLY_FORM"));
    EXPECT_EQ((Json{form["allow_get"], form["allow_post"], form["allow_patch"], form["allow_delete"]}).dump(),
              "[0,1,1,0]");

    const Json fields = fieldsOf(form);
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0], (Json{{"name", "reportDate"}, {"label", "Report date"}, {"description", "YYYY-MM-DD"},
                               {"default_value", "2026-01-01"}, {"sequence", "25"}, {"input_type", "InputType.text"}}));
    // Generated rows hold every value as text.
    std::vector<std::pair<std::string, std::string>> nameAndSequence;
    for (const Json& field : fields)
        nameAndSequence.emplace_back(field["name"].get<std::string>(), field["sequence"].get<std::string>());
    // Only "25" is usable as a sequence. A missing value, "NULL", "first" and the empty string
    // each fall back to 10, and the fallback does not count up from field to field.
    EXPECT_EQ(nameAndSequence, (std::vector<std::pair<std::string, std::string>>{
                                   {"reportDate", "25"}, {"mode", "10"}, {"run", "10"}, {"batch", "10"}, {"x", "10"}}));

    // A numeric id is written as its digits; a program without parameters gets a bare form.
    EXPECT_EQ(pathsWithCode("CLOSE_BOOKS").at(0)["path_url"], "SysProgramHeaderV(sysProgramHeaderId=8)");
    EXPECT_TRUE(fieldsOf(pathsWithCode("CLOSE_BOOKS_Parameters").at(0)).empty());
}

TEST_F(ProgramRequestMenusTest, NothingIsAskedOrStoredWithoutBothSourcePathsOrAnInstance)
{
    programs = Json::array({Json{{"programCode", "PAYROLL_RUN"}, {"sysProgramHeaderId", "7"}}});
    storeSourcePaths();
    auto withoutInstance = createProgramPaths(DescriptionSource::of(test::session()), db, application);
    ASSERT_TRUE(withoutInstance) << withoutInstance.error();

    addInstance();
    ASSERT_TRUE(db.execute("DELETE FROM menu_path WHERE path_url = 'SysProgramLineSubmissionV'"));
    auto withoutLinePath = createProgramPaths(DescriptionSource::of(test::session()), db, application);
    ASSERT_TRUE(withoutLinePath) << withoutLinePath.error();

    EXPECT_TRUE(server.received().empty());
    // Generated URLs begin with SysProgram too, so this count would rise with any path the pass
    // had added; the one row left is the header source path.
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM menu_path WHERE path_url LIKE 'SysProgram%'")[0]["n"], 1);
}

TEST_F(ProgramRequestMenusTest, AMalformedElementEndsThePassKeepingWhatWasStored)
{
    addInstance();
    storeSourcePaths();
    // One fault per case: no paramName, an empty one, a sequence that is a number instead of text,
    // and a programCode that is a number. The last one fails before a path is stored, which is why
    // four runs leave three rows.
    const std::vector<std::pair<Json, Json>> cases = {
        {Json{{"programCode", "P1"}, {"sysProgramHeaderId", "1"}}, Json::array({Json{{"sequence", "5"}}})},
        {Json{{"programCode", "P2"}, {"sysProgramHeaderId", "2"}}, Json::array({Json{{"paramName", ""}}})},
        {Json{{"programCode", "P3"}, {"sysProgramHeaderId", "3"}}, Json::array({Json{{"paramName", "A"}, {"sequence", 5}}})},
        {Json{{"programCode", 4}, {"sysProgramHeaderId", "4"}}, Json::array()},
    };
    for (const auto& [program, programParameters] : cases) {
        programs = Json::array({program, Json{{"programCode", "LATER"}, {"sysProgramHeaderId", "9"}}});
        parameters[program["sysProgramHeaderId"].get<std::string>()] = programParameters;
        EXPECT_FALSE(createProgramPaths(DescriptionSource::of(test::session()), db, application)) << program.dump();
    }
    // The program paths were stored before their parameters were read; nothing after the
    // fault, and the failed runs left no program list in the cache for the next one.
    EXPECT_EQ(rows("SELECT path_code FROM menu_path WHERE navigation_group = 'REQUEST' ORDER BY id"),
              (Json{{{"path_code", "P1"}}, {{"path_code", "P2"}}, {{"path_code", "P3"}}}));
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM menu_form_field")[0]["n"], 0);
}

TEST_F(ProgramRequestMenusTest, AParameterFormThatCannotBeStoredFailsThePassAndKeepsNoOrphanFields)
{
    addInstance();
    storeSourcePaths();
    // The trigger refuses only rows of the type ONLY_FORM, so the program paths, which are of type
    // DATA, still go in and just the insert of the form fails.
    ASSERT_TRUE(db.execute("CREATE TRIGGER refuse_forms BEFORE INSERT ON menu_path WHEN NEW.path_type = 'ONLY_FORM' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    programs = Json::array({Json{{"programCode", "PAYROLL_RUN"}, {"sysProgramHeaderId", "7"}},
                            Json{{"programCode", "CLOSE_BOOKS"}, {"sysProgramHeaderId", "8"}}});
    parameters["7"] = Json::array({Json{{"paramName", "ReportDate"}}});
    parameters["8"] = Json::array({Json{{"paramName", "Period"}}});

    auto outcome = createProgramPaths(DescriptionSource::of(test::session()), db, application);

    // The failure is reported at the end of the pass here, whereas a malformed element ends it at
    // once.
    EXPECT_FALSE(outcome);
    // Both programs were still visited; no field was stored without its form.
    EXPECT_EQ(pathsWithCode("PAYROLL_RUN").size(), 1u);
    EXPECT_EQ(pathsWithCode("CLOSE_BOOKS").size(), 1u);
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM menu_form_field")[0]["n"], 0);
}

TEST_F(ProgramRequestMenusTest, EveryGeneratorRunAddsAnotherPairPerProgram)
{
    addInstance();
    storeSourcePaths();
    programs = Json::array({Json{{"programCode", "PAYROLL_RUN"}, {"sysProgramHeaderId", "7"}}});
    parameters["7"] = Json::array({Json{{"paramName", "ReportDate"}}});

    // Runs the whole generator instead of the single pass. Rows of an earlier run are neither
    // reused nor removed, so two runs leave two program paths, two forms and two fields.
    for (int run = 0; run < 2; ++run) {
        auto generated = generator().createAllMenuPaths();
        ASSERT_TRUE(generated) << generated.error();
    }

    EXPECT_EQ(pathsWithCode("PAYROLL_RUN").size(), 2u);
    EXPECT_EQ(pathsWithCode("PAYROLL_RUN_Parameters").size(), 2u);
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM menu_form_field WHERE menu_path_id IS NOT NULL")[0]["n"], 2);
}

}  // namespace
}  // namespace plexar
