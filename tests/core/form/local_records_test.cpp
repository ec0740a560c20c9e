// Loading, saving, copying and deleting local configuration records through the form.
#include "form/local_records_repository.h"
#include "local_records_fixture.h"
#include "session/session.h"
#include "support/keyringless_secrets.h"
#include "support/test_services.h"
#include "support/kept_lists.h"

namespace plexar::test {
namespace {

using LocalRecords = LocalRecordsFixture;

// The chart_data column takes JSON as text. Tests count on Sales and 3.5 coming back as the
// defaults of field1 and value1. The code is built from the name, so Pie gives C_Pie.
Json chartDefinitionRow(const std::string& name)
{
    return {{"chart_name", name}, {"chart_code", "C_" + name}, {"chart_type", "PIE"}, {"path_url", "menu_path"},
            {"chart_data", R"({"chart_data":{"field1":"Sales","value1":3.5}})"}};
}

// Basics comes first, followed by a tab for each structured column under a shortened name:
// chart_data gives data, report_fields gives fields. A navigation group has no such column and
// shows Basics alone.
TEST_F(LocalRecords, EachStructuredColumnBecomesATabWithItsChildForm)
{
    struct Case {
        const char* table;
        Json row;
        std::vector<std::string> tabs;
    };
    const std::vector<Case> cases = {
        {"chart_definition", chartDefinitionRow("Pie"), {"Basics", "data"}},
        {"report_definition",
         {{"report_name", "Stock"}, {"report_code", "STOCK"},
          {"report_fields", R"({"report_fields":[]})"}, {"report_sources", R"({"SavedSearchResultList":{"tabName":"x","enabledQueries":{}}})"}},
         {"Basics", "fields", "sources"}},
        {"navigation_group", {{"group_name", "Sales"}, {"group_code", "SALES"}}, {"Basics"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::int64_t id = store(c.table, c.row);
        const FormHeaderPtr loaded = load(document(c.table, {{"id", id}}));
        EXPECT_EQ(loaded->status, FormHeaderStatus::loaded);
        EXPECT_EQ((*loaded->formData)["id"], id);
        EXPECT_EQ(tabNames(), c.tabs);
        // Basics shows the record itself and has no child form, so there is one child fewer than
        // there are tabs: two for the report's three tabs.
        EXPECT_EQ(loaded->childForms->size(), c.tabs.size() - 1);
        EXPECT_TRUE(test::keptList("content_type"));
    }
}

// The row is stored before its table is dropped, so the failure comes from the read. A missing row
// would not do here, because that loads as a record without values.
TEST_F(LocalRecords, AStoreThatCannotBeReadFailsTheLoadAndTheDelete)
{
    const std::int64_t id = store("navigation_group", {{"group_name", "Sales"}, {"group_code", "SALES"}});
    ASSERT_TRUE(test::localData().executeSQL("DROP TABLE navigation_group"));

    const FormHeaderPtr loaded = load(document("navigation_group", {{"id", id}}));
    EXPECT_EQ(loaded->status, FormHeaderStatus::loadingFailed);
    ASSERT_TRUE(loaded->statusMessage);
    EXPECT_TRUE(loaded->statusMessage->starts_with("The local record could not be read: "))
        << *loaded->statusMessage;

    // This looks at whether the delete gave a result at all. A failed delete differs from the
    // answer false, which means that no row had the id.
    EXPECT_FALSE(
        FormHeaderRepositoryLocal::deleteLocalEntity(test::localData(), *document("navigation_group", {{"id", id}})));
}

TEST_F(LocalRecords, ChartDataTabListsFortySelectFieldsOverTheMenuPathColumns)
{
    Json row = chartDefinitionRow("Bar");
    // No menu path matches this value, and the select list must offer the column names all the
    // same. The choices therefore cannot depend on finding a row.
    row["module_api"] = "no stored menu path has this";
    const std::int64_t id = store("chart_definition", row);
    const FormHeaderPtr loaded = load(document("chart_definition", {{"id", id}}));
    const Json& items = (*loaded->childForms->at("data")->formData)["items"];
    // The field entries start at index 0 and the value entries at index 20, which is why value1 is
    // looked for there.
    ASSERT_EQ(items.size(), 40u);
    EXPECT_EQ(items[0]["name"], "field1");
    EXPECT_EQ(items[0]["defaultValue"], "Sales");
    EXPECT_EQ(items[20]["name"], "value1");
    // The stored number 3.5 arrives as text, since it serves as the default of a form field.
    EXPECT_EQ(items[20]["defaultValue"], "3.5");
    EXPECT_EQ(items[0]["inputType"], "select");
    EXPECT_NE(items[0]["selectList"].dump().find("Path Url"), std::string::npos);  // labelled column names
}

// Enabled queries are sorted by their sequence, not by their place in the stored text: Q9 is
// written first, but Q5 with 5 comes before Q9 with 9. Q1 is stored but not enabled, so it follows
// them with sequence 100 and no tick.
TEST_F(LocalRecords, SavedQueryTabListsEnabledByNumberThenTheOthers)
{
    for (const char* code : {"Q5", "Q9", "Q1"})
        store("saved_search_result", {{"saved_result_name", code}, {"saved_result_code", code}});
    const std::int64_t id =
        store("dashboard_tab", {{"tab_name", "Queries"}, {"tab_code", "QUERIES"}, {"sequence", 1},
                                {"content_type", "SAVED_QUERY"},
                                {"tab_content", R"({"SavedSearchResultList":{"tabName":"t","enabledQueries":{"Q9":9,"Q5":5}}})"}});
    const FormHeaderPtr loaded = load(document("dashboard_tab", {{"id", id}}));
    const Json& items = (*loaded->childForms->at("content")->formData)["items"];
    // A lower bound, with Q1 looked for at the end, so other queries in the table may stand in
    // between without upsetting the test.
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0], Json({{"reportCode", "Q5"}, {"sequence", 5}, {"enable_flag", true}}));
    EXPECT_EQ(items[1], Json({{"reportCode", "Q9"}, {"sequence", 9}, {"enable_flag", true}}));
    EXPECT_EQ(items.back(), Json({{"reportCode", "Q1"}, {"sequence", 100}, {"enable_flag", false}}));
}

// A record that is not found counts as loaded, not as failed. Its data is built from the form
// fields, and the id 7 the document came with is dropped as well, so nothing suggests that a row
// exists.
TEST_F(LocalRecords, MissingRecordGivesEveryElementWithoutValue)
{
    const FormHeaderPtr made = document("module", {{"id", "7"}}, {MenuFormField("module_name"), MenuFormField("id")});
    const FormHeaderPtr loaded = load(made);
    EXPECT_EQ(loaded->status, FormHeaderStatus::loaded);
    EXPECT_EQ(*loaded->formData, Json({{"module_name", nullptr}, {"id", nullptr}}));
}

// The record's own id is emptied, while chart_definition_id is kept even though its name ends in
// id too, so the copy stays under the same chart. The description is emptied because its form
// field is marked isNotCopied.
TEST_F(LocalRecords, CopyResetsOwnIdAndNotCopiedFieldsButKeepsForeignKeys)
{
    // The chart is stored first so that the field row has a real parent to point at.
    const std::int64_t chart = store("chart_definition", chartDefinitionRow("Line"));
    const std::int64_t id = store("chart_field", {{"chart_definition_id", chart}, {"field_name", "paid"},
                                                  {"field_type", "TEXT"}, {"description", "d"}});
    const FormHeaderPtr copied =
        load(document("chart_field", {{"id", id}},
                      {MenuFormField("id"), MenuFormField("chart_definition_id"), MenuFormField("field_name"),
                       MenuFormField("description", {.isNotCopied = true})}),
             FormHeaderEvent::copy);
    // Create mode makes the save below insert a second row; in update mode the copy would have no
    // row of its own to change.
    EXPECT_EQ(copied->formViewMode, FormViewMode::create);
    const Json& data = *copied->formData;
    EXPECT_TRUE(data["id"].is_null());
    EXPECT_EQ(data["chart_definition_id"], chart);
    EXPECT_EQ(data["field_name"], "paid");
    EXPECT_TRUE(data["description"].is_null());

    const FormHeaderPtr saved = save(copied);
    EXPECT_EQ(saved->status, FormHeaderStatus::updated);
    EXPECT_EQ(count("chart_field"), 2);

    // Unlike copy, this event empties the foreign key and the other values too, but keeps the
    // keys.
    const FormHeaderPtr blank = load(document("chart_field", {{"id", id}}), FormHeaderEvent::copyToNew);
    for (const auto& [key, value] : blank->formData->items())
        EXPECT_TRUE(value.is_null()) << key;
    // Guards the loop above, which would also pass on a document without keys.
    EXPECT_TRUE(blank->formData->contains("field_name"));
}

// The first save writes the new id into the document and turns create mode into update mode. Both
// are needed for the second save to change the same row.
TEST_F(LocalRecords, CreateModeSaveSwitchesToUpdateSoASecondSaveDoesNotDuplicate)
{
    const FormHeaderPtr made = document("module", {{"module_name", "Sales"}, {"module_code", "SLS"}, {"module_type", "SCM"}});
    made->formViewMode = FormViewMode::create;
    save(made);
    ASSERT_EQ(made->status, FormHeaderStatus::updated);
    EXPECT_EQ(made->formViewMode, FormViewMode::update);
    ASSERT_TRUE((*made->formData)["id"].is_number_integer());
    (*made->formData)["module_name"] = "Sales 2";
    save(made);
    // The whole result is compared, so a second row with this code would fail the test as well as
    // a wrong name would.
    EXPECT_EQ(rows("SELECT module_name FROM module WHERE module_code = 'SLS'"), Json::parse(R"([{"module_name":"Sales 2"}])"));
}

// For a checkbox or switch the texts true and 1 become 1, while false and the empty text become 0.
// Null stays null, so an unset box remains distinct from an unticked one. The field type decides
// this, not the value: in a text field, true stays text.
TEST_F(LocalRecords, ChangedFieldTextsAndBooleansAreNormalisedBeforeTheWrite)
{
    struct Case {
        InputType type;
        Json value;
        Json stored;
    };
    const std::vector<Case> cases = {
        {InputType::checkBox, "true", 1},   {InputType::checkBox, "1", 1},        {InputType::checkBox, "false", 0},
        {InputType::checkBox, "", 0},       {InputType::switchField, "true", 1},  {InputType::checkBox, nullptr, nullptr},
        {InputType::textField, "true", "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump() + " " + std::string(toValue(c.type)));
        const FormHeaderPtr made = document(
            "module", {{"module_name", "m"}, {"module_code", "M"}, {"module_type", "SCM"}, {"description", c.value}});
        made->formViewMode = FormViewMode::create;
        MenuFormField label("description", {.inputType = c.type});
        // The data says m and the field says typed. As the field is marked as changed, its text
        // has to win over the data.
        MenuFormField name("module_name", {.textEditingController = "typed"});
        name.isValueChanged = true;
        made->formFields = std::make_shared<std::vector<MenuFormField>>(std::vector{label, name});
        save(made);
        ASSERT_EQ(made->status, FormHeaderStatus::updated) << made->statusMessage.value_or("");
        const Json stored = rows("SELECT module_name, description FROM module WHERE id = ?", {(*made->formData)["id"]})[0];
        EXPECT_EQ(stored["module_name"], "typed");
        // Compared as text, so a stored 1 matches whether the column gives it back as a number or
        // as text.
        EXPECT_EQ(textForm(stored["description"]), textForm(c.stored));
    }
}

// A chart definition with one chart field row in its child form; the field row is
// refused when its field_name is missing.
FormHeaderPtr chartWithField(Json fieldRow)
{
    const FormHeaderPtr header = LocalRecordsFixture::document("chart_definition", chartDefinitionRow("Area"));
    // In create mode the chart gets its id during the save, so the child row cannot know its
    // parent beforehand.
    header->formViewMode = FormViewMode::create;
    // The change set on this child form applies to its rows: field_type becomes NUMBER whatever
    // the row itself says.
    const FormHeaderPtr child = LocalRecordsFixture::document(
        "chart_field", {{"items", Json::array({fieldRow})}},
        {MenuFormField("chart_definition_id"), MenuFormField("field_name"), MenuFormField("field_type")});
    (*child->changedData)["field_type"] = "NUMBER";
    (*header->childForms)["chart_field"] = child;
    return header;
}

// The row arrives with parent 999 and type TEXT and is stored with the new chart's id and NUMBER.
// The id has to be written after the header's insert and replaces the one the row brought along.
TEST_F(LocalRecords, HeaderAndChildRowsAreSavedTogetherAndChildrenPointAtTheNewHeader)
{
    const FormHeaderPtr header = chartWithField({{"field_name", "qty"}, {"field_type", "TEXT"}, {"chart_definition_id", 999}});
    save(header);
    ASSERT_EQ(header->status, FormHeaderStatus::updated) << header->statusMessage.value_or("");
    const Json id = (*header->formData)["id"];
    EXPECT_EQ(rows("SELECT chart_definition_id, field_name, field_type FROM chart_field"),
              Json::array({{{"chart_definition_id", id}, {"field_name", "qty"}, {"field_type", "NUMBER"}}}));
    // The child leaves create mode together with its header, so both stand for stored rows from
    // here on.
    EXPECT_EQ(header->childForms->at("chart_field")->formViewMode, FormViewMode::update);
}

// The chart itself is valid, but its field row has no field_name and is refused. Both counts stay
// at 0, because the header's insert is undone along with the row.
TEST_F(LocalRecords, RefusedChildRowRollsBackTheHeaderAndKeepsTheUsersData)
{
    const FormHeaderPtr header = chartWithField({{"field_type", "TEXT"}});
    // Copied before the save, which works on the same document and could change it.
    const Json typed = *header->formData;
    save(header);
    EXPECT_EQ(header->status, FormHeaderStatus::updateFailed);
    EXPECT_TRUE(header->statusMessage && !header->statusMessage->empty());
    EXPECT_EQ((*header->formData)["chart_name"], typed["chart_name"]);
    // The reason belongs in statusMessage; an error key among the data would be taken for a field
    // of the record.
    EXPECT_FALSE(header->formData->contains("error"));
    // Staying in create mode lets the user correct the row and save again as an insert. After a
    // switch to update mode there would be no row to change.
    EXPECT_EQ(header->formViewMode, FormViewMode::create);
    EXPECT_EQ(count("chart_definition"), 0);
    EXPECT_EQ(count("chart_field"), 0);
}

// A chart set that cannot be rebuilt fails the save and says why; the row is written all the
// same.
TEST_F(LocalRecords, AChartSetThatCannotBeRebuiltFailsTheSaveAndSaysWhy)
{
    const FormHeaderPtr chart = document("chart_definition", chartDefinitionRow("Broken"));
    chart->formViewMode = FormViewMode::create;
    FormHeaderPtr rows = FormHeader::noParams();
    // A new document starts with a list of lines that rows can be added to. Taking the list away
    // is what keeps the chart data from being rebuilt.
    rows->formLines = nullptr;
    (*chart->childForms)["data"] = rows;
    save(chart);
    EXPECT_EQ(chart->status, FormHeaderStatus::updateFailed);
    // The specific reason comes first and the general failure text follows on its own line.
    EXPECT_EQ(toldOutcome(saved).text,
              "The chart rows of data have no list of lines\nError in completing the last action.");
    // Here the failed status goes with a written row, unlike a refused child row, which takes its
    // header back out of the table.
    EXPECT_EQ(count("chart_definition"), 1);
}

// A document with an items list is saved row by row as one unit. The first document adds A and B;
// in the second, C is fine but D has no module type, so the count stays at 2 instead of rising to
// 3.
TEST_F(LocalRecords, EveryItemRowIsSavedOrNone)
{
    const auto moduleRow = [](const char* code, Json type) {
        return Json{{"module_name", code}, {"module_code", code}, {"module_type", std::move(type)}};
    };
    const FormHeaderPtr good = document("module", {{"items", {moduleRow("A", "SCM"), moduleRow("B", "SCM")}}});
    good->formViewMode = FormViewMode::create;
    save(good);
    EXPECT_EQ(good->status, FormHeaderStatus::updated);
    // The document still holds its list of rows after the save.
    EXPECT_EQ((*good->formData)["items"].size(), 2u);
    EXPECT_EQ(count("module"), 2);

    const FormHeaderPtr bad = document("module", {{"items", {moduleRow("C", "SCM"), moduleRow("D", nullptr)}}});
    bad->formViewMode = FormViewMode::create;
    save(bad);
    EXPECT_EQ(bad->status, FormHeaderStatus::updateFailed);
    EXPECT_EQ(count("module"), 2);
}

// The id is null, so the typed code gives way to TEST_POD. The code has to be settled before the
// password is filed, because the secret store is asked by instance code; with the order reversed
// the password would sit under typed.
TEST_F(LocalRecords, InstanceSaveDerivesItsCodeAndMovesSecretsToTheSecretStore)
{
    const FormHeaderPtr made = document("app_instance", {{"id", nullptr}, {"type", "oracleCloud"}, {"instance_name", "Test Pod"},
                                                         {"instance_code", "typed"}, {"rest_type_code", "ORACLE"},
                                                         {"sequence", 1}, {"host_name", "https://h"},
                                                         {"user_name", "ana"}, {"password", "s3cret"}});
    save(made);
    ASSERT_EQ(made->status, FormHeaderStatus::updated) << made->statusMessage.value_or("");
    const Json stored = rows("SELECT instance_code, password FROM app_instance WHERE instance_name = 'Test Pod'")[0];
    EXPECT_EQ(stored["instance_code"], "TEST_POD");
    // Null and empty are both accepted here; what matters is that the column does not hold the
    // password.
    EXPECT_TRUE(stored["password"].is_null() || stored["password"] == "");
    EXPECT_EQ(secrets->get("TEST_POD", "password"), "s3cret");
}

// The user empties the Instance Code of a stored OAuth2 instance and saves: the code is
// made from the name again, and the client secret moves under it.
TEST_F(LocalRecords, AnEmptiedInstanceCodeIsMadeFromTheNameAndKeepsTheSecret)
{
    const Json row = {{"type", "serviceNow"}, {"instance_name", "Vision Desk"}, {"instance_code", "DESK"},
                      {"rest_type_code", "servicenow"}, {"sequence", 1}, {"host_name", "https://h"},
                      {"authorization_type", "OAuth2"}, {"identifier", "client"}, {"secret", "cs"}};
    const std::int64_t id = store("app_instance", row);
    // Storing the row has already moved the secret out under DESK. Without this starting point the
    // checks at the end would say nothing about a move.
    ASSERT_EQ(secrets->get("DESK", "secret"), "cs");

    Json edited = row;
    // With a stored id, a typed code would be kept. The emptied code alone leads to a new one.
    edited["id"] = id;
    edited["instance_code"] = "";
    edited["secret"] = "";  // a secret field left empty keeps what is stored
    const FormHeaderPtr made = document("app_instance", edited);
    save(made);
    ASSERT_EQ(made->status, FormHeaderStatus::updated) << made->statusMessage.value_or("");
    EXPECT_EQ(rows("SELECT instance_code FROM app_instance WHERE id = ?", {id})[0]["instance_code"], "VISION_DESK");
    EXPECT_EQ(secrets->get("VISION_DESK", "secret"), "cs");
    // The secret is moved, not copied: nothing is left under the old code.
    EXPECT_EQ(secrets->get("DESK", "secret"), std::nullopt);
}

TEST_F(LocalRecords, AnInstanceSavedWithoutACredentialStoreSaysItsSecretsAreNotKept)
{
    // Started within the fixture's services and, as a local of the test, ended before TearDown
    // resets those.
    test::ScopedServices keyringless(
        [](CoreServices& core) { core.secrets = std::make_shared<test::KeyringlessSecretStore>(); });
    const FormHeaderPtr made = document("app_instance", {{"id", nullptr}, {"type", "serviceNow"},
                                                         {"instance_name", "Desk"}, {"instance_code", "DESK"},
                                                         {"rest_type_code", "servicenow"},
                                                         {"sequence", 1}, {"host_name", "https://h"},
                                                         {"user_name", "ana"}, {"password", "s3cret"}});
    save(made);
    // The record itself is saved in full. The lost password shows up as a warning on the outcome
    // and does not turn the status into a failure.
    ASSERT_EQ(made->status, FormHeaderStatus::updated) << made->statusMessage.value_or("");
    EXPECT_EQ(saved.warning(), test::KeyringlessSecretStore::kWarning);

    // The same store, but no password or secret in the record. The warning hangs on a secret
    // having been given, not just on the kind of store.
    const FormHeaderPtr without = document("app_instance", {{"id", nullptr}, {"type", "serviceNow"},
                                                            {"instance_name", "Desk 2"}, {"instance_code", "DESK_2"},
                                                            {"rest_type_code", "servicenow"},
                                                            {"sequence", 2}, {"host_name", "https://h"}});
    save(without);
    ASSERT_EQ(without->status, FormHeaderStatus::updated) << without->statusMessage.value_or("");
    EXPECT_EQ(saved.warning(), std::nullopt) << "no secret given, nothing to say of them";
}

// A running keyring that refuses the secret says so only once it was given it: the notice
// is asked for after the save.
TEST_F(LocalRecords, AnInstanceWhoseSecretTheStoreRefusedSaysSoAfterItsSave)
{
    test::ScopedServices refusing([](CoreServices& core) {
        core.secrets =
            std::make_shared<test::KeyringlessSecretStore>(test::KeyringlessSecretStore::Warns::onceGivenASecret);
    });
    const FormHeaderPtr made = document("app_instance", {{"id", nullptr}, {"type", "serviceNow"},
                                                         {"instance_name", "Desk"}, {"instance_code", "DESK"},
                                                         {"rest_type_code", "servicenow"}, {"sequence", 1},
                                                         {"host_name", "https://h"}, {"user_name", "ana"},
                                                         {"password", "s3cret"}});
    save(made);
    ASSERT_EQ(made->status, FormHeaderStatus::updated) << made->statusMessage.value_or("");
    EXPECT_EQ(saved.warning(), test::KeyringlessSecretStore::kWarning);
}

// Its requests and role access need a token login: the form says how such an instance
// signs in and stores nothing.
TEST_F(LocalRecords, AnOracleSimilarInstanceWithBasicAuthorizationIsRefusedByItsForm)
{
    Json row = {{"id", nullptr},       {"type", "oracleCloudSimilar"}, {"instance_name", "EBS"},
                {"instance_code", "EBS"}, {"rest_type_code", "ebs"},     {"sequence", 1},
                {"host_name", "https://ebs.example.com"}, {"authorization_type", "basic"}};
    // The later counts are compared with this one, so instances already in the table do not
    // matter.
    const std::int64_t before = count("app_instance");
    const FormHeaderPtr basic = document("app_instance", row);
    save(basic);
    EXPECT_EQ(basic->status, FormHeaderStatus::updateFailed);
    EXPECT_TRUE(basic->statusMessage.value_or("").starts_with(
        "An instance of type oracleCloudSimilar signs in with JWT (its Login Url answers a token and the user's "
        "roles) or with OAuth2Local"))
        << basic->statusMessage.value_or("");
    // The refusal comes with no row left behind, so the user can change the authorization and save
    // the form again.
    EXPECT_EQ(count("app_instance"), before);

    // The rest of the row is unchanged, which shows that the authorization type was the reason for
    // the refusal.
    row["authorization_type"] = "JWT";
    const FormHeaderPtr jwt = document("app_instance", row);
    save(jwt);
    EXPECT_EQ(jwt->status, FormHeaderStatus::updated) << jwt->statusMessage.value_or("");
    EXPECT_EQ(count("app_instance"), before + 1);
}

// The part of the path from the question mark on is cut off before the table is chosen, so the
// save and the delete both work on module.
TEST_F(LocalRecords, PathWithQuerySavesAndDeletesTheTableBeforeIt)
{
    const FormHeaderPtr made =
        document("module?q=module_type=SCM", {{"module_name", "Q"}, {"module_code", "Q"}, {"module_type", "SCM"}});
    made->formViewMode = FormViewMode::create;
    save(made);
    ASSERT_EQ(count("module"), 1);
    // The document was built without an id. The delete finds the row by the id that the save wrote
    // into it.
    EXPECT_EQ(*FormHeaderRepositoryLocal::deleteLocalEntity(test::localData(), *made), true);
    EXPECT_EQ(count("module"), 0);
}

TEST_F(LocalRecords, DeleteAnswersByTheIdItIsGiven)
{
    const std::int64_t id = store("module", {{"module_name", "M"}, {"module_code", "M"}, {"module_type", "SCM"}});
    struct Case {
        const char* name;
        const char* path;
        Json data;
        // True means that a row was deleted and false that no row was found for the id. None means
        // that there is no such table to delete from, which is an answer and not a failure.
        std::optional<bool> answer;
    };
    // The cases share one stored row and depend on their order: the id given as text deletes it,
    // so the last case finds it gone. A case that needs the row has to come before that one.
    const std::vector<Case> cases = {
        {"no id", "module", Json::object(), false},
        {"zero", "module", {{"id", 0}}, false},
        {"no such row", "module", {{"id", id + 100}}, false},
        {"unknown table", "no_table", {{"id", id}}, std::nullopt},
        {"table the store lacks", "related_actions", {{"id", id}}, std::nullopt},
        {"id as text", "module", {{"id", std::to_string(id)}}, true},
        {"already gone", "module", {{"id", id}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(*FormHeaderRepositoryLocal::deleteLocalEntity(test::localData(), *document(c.path, c.data)), c.answer)
            << c.name;
}

// A path that is no known table is passed over without touching the document, while
// related_actions is taken up and then fails. The two results must stay apart, since only the
// second one reports a failed save.
TEST_F(LocalRecords, SaveOfAPathOutsideTheTablesWritesNothingAndKeepsTheStatus)
{
    const FormHeaderPtr made = document("no_table", {{"a", 1}});
    // Set to something other than the results of a save, so that an untouched status can be told
    // from a new one.
    made->status = FormHeaderStatus::loaded;
    save(made);
    EXPECT_EQ(made->status, FormHeaderStatus::loaded);

    const FormHeaderPtr related = document("related_actions", {{"a", 1}});
    save(related);
    EXPECT_EQ(related->status, FormHeaderStatus::updateFailed);
}

}  // namespace
}  // namespace plexar::test
