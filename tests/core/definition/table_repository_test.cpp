// Records written straight from their members: what is stored reads back as the same
// record, whatever columns the rows before it wrote.
#include <gtest/gtest.h>

#include "definition/record_repositories.h"
#include "session/local_data.h"
#include "support/temp_dir.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// The bundled initial database in a temporary home, as the core services' database.
struct SharedDatabase {
    test::TempDir home;
    test::ScopedServices services{home.path()};
};

class TableRepositoryTest : public ::testing::Test {
protected:
    // A field as the store gives it back: every flag set, the select map decoded.
    static MenuFormField field(const std::string& name, std::optional<Json> selectList)
    {
        Json row = {{"menu_path_id", 3}, {"name", name}, {"label", "Label of " + name}, {"input_type", "select"},
                    {"max_length", 20}, {"is_required", 1}, {"sequence", 15}};
        if (selectList)
            row["select_list"] = selectList->dump();
        return MenuFormField::fromMap(row);
    }
    MenuFormField stored(std::int64_t id)
    {
        auto found = repository.findEntityById(id);
        EXPECT_TRUE(found && *found) << id;
        return found && *found ? **found : MenuFormField("");
    }

    SharedDatabase database;
    MenuFormFieldRepository repository{test::localData().database(), test::localData().secrets()};
};

TEST_F(TableRepositoryTest, RecordsReadBackAsWrittenWhateverColumnsTheRowsBeforeThemHad)
{
    const Json choices = {{"O", "Open"}, {"C", "Closed"}};
    // With and without the select map, so the insert alternates between two column lists.
    for (const auto& written : {field("a", choices), field("b", std::nullopt), field("c", choices)}) {
        const auto id = repository.saveRecord(written, true);
        ASSERT_TRUE(id) << id.error();
        MenuFormField expected = written;
        expected.id = *id;
        EXPECT_EQ(stored(*id), expected) << written.name;
    }
}

TEST_F(TableRepositoryTest, AnUpdateLeavesAColumnTheRecordDoesNotWrite)
{
    const auto id = repository.saveRecord(field("code", Json{{"A", "Alpha"}}), true);
    ASSERT_TRUE(id);
    MenuFormField changed = field("code", std::nullopt);  // an empty select map is not written
    changed.id = *id;
    changed.label = "Changed";

    const auto updated = repository.saveRecord(changed);
    ASSERT_TRUE(updated) << updated.error();
    EXPECT_EQ(*updated, *id);
    EXPECT_EQ(stored(*id).label, "Changed");
    EXPECT_EQ(stored(*id).selectList, (Json{{"A", "Alpha"}}));
    changed.id = *id + 1000;
    EXPECT_EQ(repository.saveRecord(changed).error(),
              "No row " + std::to_string(*id + 1000) + " in menu_form_field to update");
}

TEST_F(TableRepositoryTest, SaveGivesBackTheRowWithFlagsAsNumbers)
{
    const auto saved = repository.save(field("code", std::nullopt), true);
    ASSERT_TRUE(saved) << saved.error();
    const Json& inserted = *saved;
    ASSERT_FALSE(inserted.contains("error")) << inserted.dump();
    EXPECT_EQ(inserted["is_required"], 1);
    EXPECT_EQ(inserted["is_hidden"], 0);
    EXPECT_EQ(inserted.items().begin().key(), "input_type");  // the new id comes last, as text
    const std::string id = inserted["id"].get<std::string>();

    MenuFormField changed = field("code", std::nullopt);
    changed.id = std::stoll(id);
    const auto resaved = repository.save(changed);
    ASSERT_TRUE(resaved) << resaved.error();
    const Json& updated = *resaved;
    EXPECT_EQ(updated["id"], std::stoll(id));
    EXPECT_EQ(updated["is_required"], 1);
}

TEST_F(TableRepositoryTest, InstanceRowsAreNeverWrittenFromRecordValues)
{
    repository.setTableName("app_instance");
    EXPECT_FALSE(repository.saveRecord(field("code", std::nullopt), true));
}

}  // namespace
}  // namespace plexar
