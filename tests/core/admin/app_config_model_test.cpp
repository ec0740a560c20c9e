#include <gtest/gtest.h>

#include "admin/app_config_model.h"
#include "admin/settings_form.h"
#include "admin/screen_boxes.h"
#include "lookup/lookup_pick.h"
#include "services/preference_store.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

TEST(AppConfigModel, SettingsComeInTheirBoxesInScreenOrder)
{
    const FormFields fields = AppConfigModel::getAllFormFields();
    ASSERT_EQ(fields.size(), 24u);
    EXPECT_EQ(fields.front().name, "ApplicationName");
    EXPECT_EQ(fields[22].name, "ConfigImportLocal");
    EXPECT_EQ(fields.back().name, "App Actions");
    EXPECT_EQ(fields.back().inputType, InputType::button);

    const ScreenParts boxes = groupIntoBoxes(
        fields, [](const MenuFormField& field) { return AppConfigModel::subListContainerName(field.name); });
    std::vector<std::string> headings;
    std::vector<std::size_t> sizes;
    for (const ActionBox& box : boxes) {
        headings.push_back(boxHeading(box.name));
        sizes.push_back(box.fields.size());
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Display", "Settings", "Interface", "Dynamics 365", "Actions"}));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{8, 7, 6, 2, 1}));
    // The Interface box keeps list order around the Dynamics 365 fields.
    EXPECT_EQ(boxes[2].fields[2].name, "JavaScriptUrl");
}

TEST(AppConfigModel, FieldsCarryTheirLabelsChoicesAndLookups)
{
    const FormFields fields = AppConfigModel::settings();
    EXPECT_EQ(fields[1].label, "Color Scheme");
    EXPECT_EQ((*fields[1].selectList)["Black"], "Dark");
    EXPECT_EQ(fields[1].selectList->size(), 10u);
    EXPECT_EQ(*fields[2].selectList, (Json{{"TABLE", "Table"}, {"LIST", "List"}, {"TILE", "Tile"}}));
    EXPECT_FALSE(fields[0].label);  // the control labels it by its key
    for (const MenuFormField& field : fields)
        EXPECT_EQ(field.isReadonly.value_or(false), field.name == "InstalledApplicationCount") << field.name;
    EXPECT_EQ(fields[11].label, "QuickBooks Company");
    EXPECT_EQ(fields[17].selectPathCodeFieldName, "name");
    EXPECT_EQ(fields[18].selectPathCodeFieldName, "id");
    EXPECT_EQ(fields[18].applicationCode, "MsDynamicsBusiness");
}

TEST(AppConfigModel, ReadsStoredTextsAndLeavesMissingKeysEmpty)
{
    InMemoryPreferenceStore store;
    store.setBool("PathSyncStatus", true);
    store.setString("SearchResultLimit", "50");
    const StoredSettings stored = readSettings(store, GlobalSettings{}, AppConfigModel::getAllFormFields());
    EXPECT_EQ(stored.formData["PathSyncStatus"], "true");
    EXPECT_EQ(stored.formData["SearchResultLimit"], "50");
    EXPECT_TRUE(stored.formData["ApplicationName"].is_null());
    EXPECT_EQ(stored.formData.size(), 24u);
    EXPECT_EQ(stored.fields[4].textEditingController, "50");
    EXPECT_FALSE(stored.fields[0].defaultValue);
}

// The Settings screen shows the company as the requests use it: the start company of a
// fresh profile, the one chosen, and a half the store lacks once a request completed it
// from the service's company list.
TEST(AppConfigModel, TheCompanyShowsAsItIsInEffect)
{
    InMemoryPreferenceStore store;
    const GlobalSettings fresh;
    EXPECT_EQ(readSettings(store, fresh, AppConfigModel::getAllFormFields()).formData["D365bcCompanyName"],
              fresh.instanceCompanyName());
    EXPECT_FALSE(fresh.instanceCompanyName().empty());

    store.setString("D365bcCompanyName", "My Company");
    GlobalSettings chosen;
    chosen.readSettings(store);
    EXPECT_EQ(readSettings(store, chosen, AppConfigModel::getAllFormFields()).formData["D365bcCompanyName"],
              "My Company");
    chosen.chooseCompanyById("b7e1");  // as a request completes it
    const StoredSettings completed = readSettings(store, chosen, AppConfigModel::getAllFormFields());
    EXPECT_EQ(completed.formData["D365bcCompanyName"], "My Company");
    EXPECT_EQ(completed.formData["D365bcCompanyId"], "b7e1");
}

TEST(AppConfigModel, SavingWritesTextsAndRemovesClearedKeys)
{
    InMemoryPreferenceStore store;
    store.setString("JavaScriptUrl", "https://hooks.example/js");
    store.setString("ApplicationName", "Mine");
    saveSettings(store, test::session().changeSettings(),
                 {{"SearchResultLimit", "25"}, {"JavaScriptUrl", ""}, {"DefaultEmployeeName", nullptr},
                  {"ShowBackGroundImage", "1"}, {"DefaultEmployeeId", 7}, {"UseMultiColorTheme", false}});
    EXPECT_EQ(store.getString("SearchResultLimit"), "25");
    EXPECT_FALSE(store.contains("JavaScriptUrl"));
    EXPECT_FALSE(store.contains("DefaultEmployeeName"));
    EXPECT_EQ(store.getString("ShowBackGroundImage"), "1");
    EXPECT_EQ(store.getString("DefaultEmployeeId"), "7");
    EXPECT_EQ(store.getString("UseMultiColorTheme"), "false");
    EXPECT_EQ(store.getString("ApplicationName"), "Mine");
}

// Business Central requests read the company at each request: a saved choice serves at
// once, and a name chosen alone forgets the id of the company chosen before.
TEST(AppConfigModel, TheBusinessCentralCompanyTakesEffectAtOnce)
{
    InMemoryPreferenceStore store;
    saveSettings(store, test::session().changeSettings(),
                 {{"D365bcCompanyName", "CRONUS USA, Inc."}, {"D365bcCompanyId", "c-1"}});
    EXPECT_EQ(test::session().settings().instanceCompanyName(), "CRONUS USA, Inc.");
    EXPECT_EQ(test::session().settings().instanceCompanyId(), "c-1");

    saveSettings(store, test::session().changeSettings(), {{"D365bcCompanyName", "My Company"}});
    EXPECT_EQ(test::session().settings().instanceCompanyName(), "My Company");
    EXPECT_EQ(test::session().settings().instanceCompanyId(), std::nullopt);
    EXPECT_EQ(store.getString("D365bcCompanyName"), "My Company");
    EXPECT_FALSE(store.contains("D365bcCompanyId"));

    saveSettings(store, test::session().changeSettings(), {{"SearchResultLimit", "25"}});
    EXPECT_EQ(test::session().settings().instanceCompanyName(), "My Company") << "other settings wait for the next start";
}

// The company's name and id are read as one choice, at the start and at a restart alike:
// where the store holds either, the other comes from it too, unset when it lacks it; the
// start company is the one of a profile that never chose one.
TEST(AppConfigModel, TheStoredCompanyIsReadAsAPair)
{
    struct Stored {
        const char* name;
        std::optional<std::string> storedName, storedId;
        std::string readName;
        std::optional<std::string> readId;
    };
    const std::string start = GlobalSettings{}.instanceCompanyName();
    const Stored rows[] = {
        {"neither", std::nullopt, std::nullopt, start, std::nullopt},
        {"both", "My Company", "b7e1", "My Company", "b7e1"},
        {"name alone", "My Company", std::nullopt, "My Company", std::nullopt},
        {"id alone", std::nullopt, "b7e1", "", "b7e1"},
    };
    for (const Stored& row : rows) {
        SCOPED_TRACE(row.name);
        InMemoryPreferenceStore store;
        if (row.storedName)
            store.setString("D365bcCompanyName", *row.storedName);
        if (row.storedId)
            store.setString("D365bcCompanyId", *row.storedId);
        GlobalSettings started;
        started.readSettings(store);
        GlobalSettings restarted;
        restarted.chooseCompanyByName("Other Company");
        restarted.chooseCompanyById("c-9");
        restarted.getSetPreferences(store);
        for (const GlobalSettings* read : {&started, &restarted}) {
            EXPECT_EQ(read->instanceCompanyName(), read == &restarted && !row.storedName && !row.storedId
                                                       ? "Other Company"
                                                       : row.readName);
            EXPECT_EQ(read->instanceCompanyId(),
                      read == &restarted && !row.storedName && !row.storedId ? std::optional<std::string>("c-9")
                                                                             : row.readId);
        }
    }
}

// An id typed alone stores no other company's name beside it: the name is cleared, stored
// and in effect, for the requests to complete it from the id.
TEST(AppConfigModel, AnIdSavedAloneClearsTheNameOfTheCompanyBefore)
{
    InMemoryPreferenceStore store;
    saveSettings(store, test::session().changeSettings(),
                 {{"D365bcCompanyName", "CRONUS USA, Inc."}, {"D365bcCompanyId", "c-1"}});
    saveSettings(store, test::session().changeSettings(), {{"D365bcCompanyId", "b7e1"}});
    EXPECT_FALSE(store.contains("D365bcCompanyName"));
    EXPECT_EQ(store.getString("D365bcCompanyId"), "b7e1");
    EXPECT_EQ(test::session().settings().instanceCompanyName(), "");
    EXPECT_EQ(test::session().settings().instanceCompanyId(), "b7e1");
}

// A company picked from the list by its name gives its id to the id's field as well, an
// id stored before or none: the screen shows both, and the save writes both.
TEST(AppConfigModel, APickedCompanyFillsItsIdBesideItsName)
{
    const Json row = {{"id", "b7e1"}, {"name", "My Company"}, {"displayName", "My Company"}};
    for (const std::optional<std::string>& storedId : {std::optional<std::string>(), std::optional<std::string>("c-1")}) {
        SCOPED_TRACE(storedId.value_or("no id stored"));
        InMemoryPreferenceStore store;
        if (storedId)
            store.setString("D365bcCompanyId", *storedId);
        SettingsForm form(readSettings(store, GlobalSettings{}, AppConfigModel::getAllFormFields()));
        std::optional<MenuFormField> picking;
        for (const MenuFormField& field : form.stored.fields)
            if (field.name == "D365bcCompanyName")
                picking = field;
        ASSERT_TRUE(picking);
        const auto picked = pickedValueOf(row, picking);
        ASSERT_TRUE(picked);
        const FieldEdit leave{.fieldName = "D365bcCompanyName", .definition = picking, .text = ""};
        const FieldEditOutcome outcome =
            applyLookupPick(FieldEditParts::of(test::session()), {leave, *picked}, form.documents);
        EXPECT_EQ(outcome.text, "My Company");
        EXPECT_EQ(outcome.otherTexts, (std::vector<std::pair<std::string, std::string>>{{"D365bcCompanyId", "b7e1"}}));
    }
}

}  // namespace
}  // namespace plexar
