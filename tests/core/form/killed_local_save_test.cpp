// A local save killed between two of its statements, as when the program is stopped by
// the system or the power goes: a child process saves a new record through the form's
// Save button and is killed as its n-th statement begins, for every n the save has. After
// each kill the database opens sound (PRAGMA integrity_check) and holds the record whole
// or not at all.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "core/form_model/recording_navigator.h"
#include "form/form_header_bloc.h"
#include "form/form_header_service.h"
#include "form_model/form_commands.h"
#include "local_records_fixture.h"
#include "session/local_data.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "support/temp_dir.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

namespace fs = std::filesystem;

struct KilledSaveCase {
    const char* name;
    std::function<FormHeaderPtr()> record;  // the new record as its form holds it
    std::string rows;                       // what the database holds of it
    std::string counts;                     // how many rows its tables hold
};

FormHeaderPtr newRecord(FormHeaderPtr document)
{
    document->formViewMode = FormViewMode::create;
    return document;
}

FormHeaderPtr instanceRecord()
{
    return newRecord(LocalRecordsFixture::document(
        "app_instance", {{"type", "serviceNow"}, {"instance_name", "Killed Desk"}, {"instance_code", "KILLED_DESK"},
                         {"rest_type_code", "servicenow"}, {"sequence", 1}, {"host_name", "https://desk.example"}}));
}

FormHeaderPtr menuPathWithFields()
{
    const FormHeaderPtr path = newRecord(LocalRecordsFixture::document(
        "menu_path", {{"path_url", "killedOrders"}, {"path_code", "KILLED_ORDERS"}, {"module_name", "SCM"},
                      {"module_api", "api"}, {"label", "Killed Orders"}, {"application_code", "ORACLE"}}));
    const FormHeaderPtr fields = LocalRecordsFixture::document("menu_form_field", Json::object());
    for (const char* name : {"OrderNumber", "Supplier", "Total"}) {
        const FormHeaderPtr line = LocalRecordsFixture::document(
            "menu_form_field", {{"name", name}, {"label", name}, {"input_type", "textField"}},
            {MenuFormField("menu_path_id"), MenuFormField("name"), MenuFormField("label"),
             MenuFormField("input_type")});
        line->formViewMode = FormViewMode::create;
        (*line->changedData)["label"] = std::string(name) + " label";
        fields->formLines->push_back(line);
    }
    (*path->childForms)["menu_form_field"] = fields;
    return path;
}

const KilledSaveCase kCases[] = {
    {"an_instance", instanceRecord,
     "SELECT type, instance_name, instance_code, host_name FROM app_instance WHERE instance_name = 'Killed Desk'",
     "SELECT (SELECT COUNT(*) FROM app_instance) AS instances"},
    {"a_menu_path_with_its_form_fields", menuPathWithFields,
     "SELECT p.path_code, p.label, f.name, f.label AS field_label FROM menu_path p "
     "LEFT JOIN menu_form_field f ON f.menu_path_id = p.id WHERE p.path_code = 'KILLED_ORDERS' ORDER BY f.name",
     "SELECT (SELECT COUNT(*) FROM menu_path) AS paths, (SELECT COUNT(*) FROM menu_form_field) AS fields"},
};

// Kills the process when the statement it counts down to begins.
int killAtStatement(unsigned, void* countdown, void*, void*)
{
    if (--*static_cast<int*>(countdown) == 0)
        std::raise(SIGKILL);
    return 0;
}

// The child: saves the record through the form's Save button in a database of its own
// opening, and is killed as its `killAt`-th statement begins; exits 0 when the save
// finishes first and saved the record.
[[noreturn]] void saveInChild(const fs::path& home, const KilledSaveCase& c, int killAt)
{
    ScopedServices services(home);
    const auto database = localData(session()).database().database();
    if (!database)
        _exit(2);
    const FormHeaderPtr record = c.record();
    auto form = std::make_shared<FormHeaderService>(FormServiceParts::of(session()));
    form->setFormHeader(record);
    form->page->isNewForm = true;
    FormHeaderBloc bloc(form);
    RecordingNavigator navigator;
    navigator.answers = {UserAction::Yes};
    sqlite3_trace_v2(*database, SQLITE_TRACE_STMT, &killAtStatement, &killAt);
    FormCommands(bloc, navigator, false).saveForm();
    _exit(form->formHeader->status == FormHeaderStatus::updated ? 0 : 1);
}

class KilledLocalSave : public ::testing::TestWithParam<KilledSaveCase> {
protected:
    void SetUp() override
    {
        ScopedServices made(home.path());
        ASSERT_TRUE(localData().runSQL("SELECT COUNT(*) FROM app_instance"));
        database = localData(session()).database().dbPath();
        // The connection closes with the scope: the copy is of a database at rest.
    }

    // The database as it was before the first save.
    void restore() const
    {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            fs::remove(database.string() + suffix);
        fs::copy_file(pristine(), database);
    }
    fs::path pristine() const { return home / "pristine.db"; }

    // The database opened afresh: sound, and what it holds of the record.
    Json opened(const KilledSaveCase& c) const
    {
        ScopedServices reopened(home.path());
        const auto integrity = localData().runSQL("PRAGMA integrity_check");
        EXPECT_TRUE(integrity) << integrity.error();
        EXPECT_EQ(integrity ? *integrity : Json(), Json::parse(R"([{"integrity_check": "ok"}])"));
        const auto rows = localData().runSQL(c.rows);
        const auto counts = localData().runSQL(c.counts);
        EXPECT_TRUE(rows && counts);
        return {{"rows", rows ? *rows : Json()}, {"counts", counts ? *counts : Json()}};
    }

    TempDir home;
    fs::path database;
};

TEST_P(KilledLocalSave, LeavesASoundDatabaseWithTheRecordWholeOrNotAtAll)
{
    const KilledSaveCase& c = GetParam();
    fs::copy_file(database, pristine());
    const Json before = opened(c);
    ASSERT_EQ(before["rows"], Json::array());

    std::vector<Json> afterKills;
    Json whole;
    for (int killAt = 1; killAt <= 500 && whole.is_null(); ++killAt) {
        restore();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
            saveInChild(home.path(), c, killAt);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const Json after = opened(c);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            afterKills.push_back(after);
            continue;
        }
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not finish at " << killAt;
        whole = after;
    }
    ASSERT_FALSE(whole.is_null()) << "the save never finished";
    ASSERT_NE(whole["rows"], Json::array());
    ASSERT_GE(afterKills.size(), 3u) << "killed between the statements of the save";
    for (std::size_t kill = 0; kill < afterKills.size(); ++kill)
        EXPECT_TRUE(afterKills[kill] == before || afterKills[kill] == whole)
            << "killed at statement " << kill + 1 << ": " << afterKills[kill].dump();
    EXPECT_EQ(afterKills.front(), before);
}

INSTANTIATE_TEST_SUITE_P(Records, KilledLocalSave, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexar::test
