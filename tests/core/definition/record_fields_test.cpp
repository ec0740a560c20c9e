/*
 * Exercises the table-driven reading and writing of records with a small struct made for the
 * purpose. A constexpr table pairs column names with member pointers; readRecordFields fills a
 * record from a loose map through it, and writeRecordFields turns the record back into a row in
 * table order.
 */
#include <gtest/gtest.h>

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

struct Sample {
    std::optional<std::int64_t> id;
    std::optional<std::string> applicationCode;
    std::optional<std::int64_t> isRequired;
};

// Only column names are listed, yet maps with applicationCode and isRequired are read too, so the
// camelCase key follows from the column name.
constexpr std::array<RecordField<Sample>, 3> kSampleFields = {{
    {"id", &Sample::id},
    {"application_code", &Sample::applicationCode},
    {"is_required", &Sample::isRequired},
}};

Sample read(const Json& map)
{
    Sample sample;
    readRecordFields<Sample>(sample, map, kSampleFields);
    return sample;
}

TEST(RecordFields, ReadsLooseMapsByColumnOrCamelCaseKey)
{
    struct Case {
        const char* name;
        Json map;
        std::optional<std::int64_t> id;
        std::optional<std::string> code;
        std::optional<std::int64_t> required;
    };
    // Integers accept numeric text and stay unset for letters or an empty text. With both keys
    // present, a numeric camelCase value wins, but "true" is no number, so the column's 0 is
    // taken. For texts the later entry wins, here "B".
    const std::vector<Case> cases = {
        {"numeric_text_id", {{"id", "12"}}, 12, std::nullopt, std::nullopt},
        {"letters_id", {{"id", "abc"}}, std::nullopt, std::nullopt, std::nullopt},
        {"empty_id", {{"id", ""}}, std::nullopt, std::nullopt, std::nullopt},
        {"camel_key_wins_when_numeric", {{"is_required", 0}, {"isRequired", "1"}}, std::nullopt, std::nullopt, 1},
        {"word_falls_back_to_column", {{"isRequired", "true"}, {"is_required", 0}}, std::nullopt, std::nullopt, 0},
        {"later_text_entry_wins", {{"application_code", "A"}, {"applicationCode", "B"}}, std::nullopt, "B", std::nullopt},
        {"null_text", {{"application_code", nullptr}}, std::nullopt, std::nullopt, std::nullopt},
        {"unknown_keys_ignored", {{"other", 1}, {"id", 3}}, 3, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const Sample sample = read(c.map);
        EXPECT_EQ(sample.id, c.id) << c.name;
        EXPECT_EQ(sample.applicationCode, c.code) << c.name;
        EXPECT_EQ(sample.isRequired, c.required) << c.name;
    }
}

TEST(RecordFields, WritesEveryColumnInOrder)
{
    const Json row = writeRecordFields<Sample>(read({{"applicationCode", "FIN"}, {"id", 4}}), kSampleFields);
    // The map gives the code before the id, yet the table's order decides, and the unset flag is
    // written as null.
    EXPECT_EQ(row.dump(), R"({"id":4,"application_code":"FIN","is_required":null})");
}

}  // namespace
}  // namespace plexar
