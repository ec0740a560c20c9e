// Display texts of lists of values read from back-end rows.
#include <gtest/gtest.h>

#include "backend/lov/lov_rest_values.h"

namespace plexar {
namespace {

// A label as a list record writes it, the rows it is applied to, and the resulting map from code
// to text.
struct LabelCase {
    const char* name;
    const char* label;
    Json rows;
    Json expected;
};

// A "|" in the label parts member names, whose values are joined by " : ", and the number 5
// becomes the key "5". When the label member is lacking, a row of three members shows what it has
// besides the code, leaving out the empty "links"; a row of four shows the code itself. Of two
// rows with code 1, the later gives the text "C", but the entry stays ahead of code 2.
const LabelCase kLabelCases[] = {
    {"combined_label_with_the_code", "calendarName|description|glCalendarHeaderId",
     Json::parse(R"([{"glCalendarHeaderId":5,"calendarName":"Std","description":"Standard"}])"),
     Json{{"5", "Std : Standard : 5"}}},
    {"small_row_lacking_the_label_shows_its_other_members", "Meaning",
     Json::parse(R"([{"glCalendarHeaderId":5,"calendarName":"Std","links":[]}])"), Json{{"5", "Std"}}},
    {"wide_row_lacking_the_label_shows_the_code", "Meaning",
     Json::parse(R"([{"glCalendarHeaderId":5,"a":"x","b":"y","c":"z"}])"), Json{{"5", "5"}}},
    {"row_without_the_code_is_skipped", "calendarName",
     Json::parse(R"([{"calendarName":"Std"},{"glCalendarHeaderId":7,"calendarName":"Alt"}])"),
     Json{{"7", "Alt"}}},
    {"repeated_code_keeps_its_place_and_takes_the_later_text", "calendarName",
     Json::parse(R"([{"glCalendarHeaderId":1,"calendarName":"A"},{"glCalendarHeaderId":2,"calendarName":"B"},
                     {"glCalendarHeaderId":1,"calendarName":"C"}])"),
     Json{{"1", "C"}, {"2", "B"}}},
};

class LovDisplayTexts : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LovDisplayTexts, JoinTheLabelParts)
{
    const LabelCase& c = GetParam();
    EXPECT_EQ(lovValuesFromRows(c.rows, c.label, "glCalendarHeaderId"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, LovDisplayTexts, ::testing::ValuesIn(kLabelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LovRows, UnknownShapesGiveNoRows)
{
    // A reply of an unexpected shape gives an empty array, not an error, whether the outer value
    // is an array, "items" is a string or the QueryResponse holds no list.
    EXPECT_EQ(lovRowsOfAnswer(Json::array({1}), EntityType::oracleCloud), Json::array());
    EXPECT_EQ(lovRowsOfAnswer(Json{{"items", "x"}}, std::nullopt), Json::array());
    EXPECT_EQ(lovRowsOfAnswer(Json{{"QueryResponse", Json::object()}}, EntityType::quickBooks), Json::array());
    // The elements are not looked at: the array under "value" is handed on as it is, even with a
    // bare number in it.
    EXPECT_EQ(lovRowsOfAnswer(Json{{"value", Json::array({1})}}, EntityType::sapHana), Json::array({1}));
}

}  // namespace
}  // namespace plexar
