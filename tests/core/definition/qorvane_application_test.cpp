/*
 * Checks the QorvaneApplication record against its table: the column metadata, the row a fresh
 * record writes, and the reading of loose maps. Data goes in through fromMap under column or
 * camelCase keys and leaves through toMapFromEntity under column keys in a fixed order. The rows
 * are compared as dumped text, so a moved column or a missing null makes a test fail.
 */
#include <gtest/gtest.h>

#include "definition/qorvane_application.h"
#include "support/record_conventions.h"

namespace plexar {
namespace {

TEST(QorvaneApplication, MetadataDescribesItsTable)
{
    test::expectRecordConventions<QorvaneApplication>();
    // The metadata is held by the record itself, so a default-constructed one is enough to read
    // it.
    const QorvaneApplication record;
    EXPECT_EQ(record.primaryKeyName, "id");
    EXPECT_EQ(record.checkBoxColumnNames, std::vector<std::string>{"is_installed"});
    EXPECT_EQ(record.readOnlyColumnNames, (std::vector<std::string>{"id", "action_history"}));
    EXPECT_EQ(record.requiredColumnNames, (std::vector<std::string>{"name", "type", "application_type"}));
    EXPECT_TRUE(record.hiddenColumnNames.empty());
}

TEST(QorvaneApplication, NewRecordRowHasIdZeroAndNullsInSaveOrder)
{
    // The id starts at 0, and unset columns are written as null instead of being left out. That
    // includes name, type and application_type, which the metadata calls required: writing a row
    // does not enforce them.
    EXPECT_EQ(QorvaneApplication().toMapFromEntity().dump(),
              R"({"id":0,"name":null,"code":null,"description":null,"config_file_path":null,"type":null,)"
              R"("status":null,"is_installed":null,"db_conn_name":null,"db_type":null,)"
              R"("application_type":null,"base_path":null,"action_history":null,"version":null,)"
              R"("image_path":null,"icon":null,"search_result_key":null})");
}

TEST(QorvaneApplication, ReadsIdAndInstalledFlagLoosely)
{
    struct Case {
        const char* name;
        Json map;
        std::optional<std::int64_t> id;
        std::optional<std::int64_t> isInstalled;
    };
    // With both flag keys present, a numeric camelCase value wins: 0 and "1" give 1. The word
    // "yes" is no number and leaves the flag unset. The id behaves differently, since "five", null
    // and a missing key all leave it at 0, the value of a new record.
    const std::vector<Case> cases = {
        {"camel_flag_wins_when_numeric", {{"is_installed", 0}, {"isInstalled", "1"}}, 0, 1},
        {"column_flag_as_text", {{"is_installed", "0"}}, 0, 0},
        {"flag_word", {{"is_installed", "yes"}}, 0, std::nullopt},
        {"id_as_text", {{"id", "5"}}, 5, std::nullopt},
        {"id_letters", {{"id", "five"}}, 0, std::nullopt},
        {"id_null", {{"id", nullptr}}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto record = QorvaneApplication::fromMap(c.map);
        EXPECT_EQ(record.id, c.id) << c.name;
        EXPECT_EQ(record.isInstalled, c.isInstalled) << c.name;
    }
}

TEST(QorvaneApplication, CamelCaseMapGivesTheRowOfItsColumns)
{
    // The keys come in another order than the columns, and unknownKey belongs to no field, so it
    // must be gone from the row. The type keeps its "EntityType." prefix because it is carried as
    // plain text.
    const Json camel = {{"id", 3}, {"name", "Oracle Financials"}, {"code", "ORA_FIN"},
                        {"description", "GL, AP, AR"}, {"configFilePath", "a.json,b.json"},
                        {"type", "EntityType.oracleCloud"}, {"status", "ok"}, {"isInstalled", 1},
                        {"actionHistory", "installed"}, {"dbConnName", "main"}, {"version", "2"},
                        {"imagePath", "img/fin.png"}, {"icon", "money"}, {"basePath", "fin"},
                        {"dbType", "Oracle"}, {"applicationType", "Internal"}, {"searchResultKey", "items"},
                        {"unknownKey", "ignored"}};
    const Json row = QorvaneApplication::fromMap(camel).toMapFromEntity();
    EXPECT_EQ(row.dump(),
              R"({"id":3,"name":"Oracle Financials","code":"ORA_FIN","description":"GL, AP, AR",)"
              R"("config_file_path":"a.json,b.json","type":"EntityType.oracleCloud","status":"ok",)"
              R"("is_installed":1,"db_conn_name":"main","db_type":"Oracle","application_type":"Internal",)"
              R"("base_path":"fin","action_history":"installed","version":"2","image_path":"img/fin.png",)"
              R"("icon":"money","search_result_key":"items"})");
    // Reading the written row again must give an equal record, which shows that both key styles
    // reach the same fields.
    EXPECT_EQ(QorvaneApplication::fromMap(row), QorvaneApplication::fromMap(camel));
}

}  // namespace
}  // namespace plexar
