/*
 * Checks the CommonUtils helpers that turn loosely typed input into definite values: numbers and
 * flags from JSON of any kind, keys found under another spelling, field values joined under a
 * label, and enumerations from text. Most tests run a table of inputs and expected results through
 * one helper or a few related ones. Much of what they fix is the fallback, because these helpers
 * answer unusable input with an empty optional, a null or a default value. They also record where
 * similar helpers differ, so one cannot simply stand in for another.
 */
#include <gtest/gtest.h>

#include "util/common_utils.h"

namespace plexar {
namespace {

using C = CommonUtils;

struct LooseValueCase {
    Json value;
    // Empty when the value has no integer reading, which includes a number outside the 64-bit
    // range.
    std::optional<std::int64_t> integer;
    // A null here means that the value is not a number.
    Json number;
    bool numeric;
};

TEST(CommonUtilsConversion, NumbersFromLooseValues)
{
    const Json null;
    // Fractions are cut toward zero: "-3.7" gives -3. Text may have blanks around the number but
    // nothing else after it, so "12abc" is no number at all. "1e30" is numeric, yet has no integer
    // because 64 bits end near 9.2e18.
    const std::vector<LooseValueCase> cases = {
        {null, std::nullopt, null, false},
        {7, 7, 7, true},
        {-7, -7, -7, true},
        {"3.7", 3, 3.7, true},
        {"-3.7", -3, -3.7, true},
        {"  42 ", 42, 42.0, true},
        {"5", 5, 5.0, true},
        {4.0, 4, 4.0, true},
        {-4.9, -4, -4.9, true},
        {"1e3", 1000, 1000.0, true},
        {"1e30", std::nullopt, 1e30, true},
        {"12abc", std::nullopt, null, false},
        {"", std::nullopt, null, false},
        {"NaN", std::nullopt, null, false},
        {"Infinity", std::nullopt, null, false},
        {true, std::nullopt, null, false},
        {Json::array({1}), std::nullopt, null, false},
    };
    for (const LooseValueCase& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(C::getInt(c.value), c.integer);
        const Json number = C::getNumber(c.value);
        // Equality alone would let 5 pass for 5.0, so the type is compared as well.
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(number.type(), c.number.type());  // 5 stays an integer, "5" becomes 5.0
        EXPECT_EQ(C::isNumeric(c.value), c.numeric);
    }
}

struct FlagCase {
    Json value;
    bool isTrue;
    std::optional<bool> boolean;
};

TEST(CommonUtilsConversion, FlagsFromLooseValues)
{
    // isTrue and getBool differ on 1.0: the first takes it as true, the second as false. Both
    // match text by exact case, so "TRUE" is false, and only the null row leaves getBool without
    // an answer.
    const std::vector<FlagCase> cases = {
        {true, true, true},       {false, false, false},   {"true", true, true},
        {"1", true, true},        {1, true, true},         {1.0, true, false},
        {"TRUE", false, false},   {"True", false, false},  {"1.0", false, false},
        {0, false, false},        {2, false, false},       {"yes", false, false},
        {Json(), false, std::nullopt},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(C::isTrue(c.value), c.isTrue);
        // Follows isTrue and not getBool, so 1.0 gives 1.
        EXPECT_EQ(C::intFromBool(c.value), c.isTrue ? 1 : 0);
        EXPECT_EQ(C::getBool(c.value), c.boolean);
    }
    // Unlike isTrue, this reader ignores case, but it does not trim: " true" is false.
    EXPECT_TRUE(C::boolFromString("TRUE"));
    EXPECT_TRUE(C::boolFromString("1"));
    EXPECT_FALSE(C::boolFromString("yes"));
    EXPECT_FALSE(C::boolFromString(" true"));
}

TEST(CommonUtilsConversion, CaseInsensitiveKeyLookupTriesTheVariantsInOrder)
{
    struct Case {
        Json map;
        std::string key;
        Json expected;
    };
    // The key is tried as given, then in upper and lower case, and its parts around "_" or "-" are
    // also joined in camel case with either first letter: "entity_path" finds "entityPath" and
    // "EntityPath". Capitals do not split a key, so "EntityPath" misses "ENTITY_PATH". A miss and
    // data that is no object both give null.
    const std::vector<Case> cases = {
        {{{"ITEM", 1}}, "item", 1},
        {{{"entity_path", 2}}, "ENTITY_PATH", 2},
        {{{"entityPath", 3}}, "entity_path", 3},
        {{{"EntityPath", 4}}, "entity_path", 4},
        {{{"entityPath", 5}}, "entity-path", 5},
        {{{"entityPath", 6}}, "Entity-path", 6},
        {{{"key", 1}, {"KEY", 2}}, "Key", 2},              // upper case before lower case
        {{{"a", nullptr}, {"A", 1}}, "a", nullptr},         // a held null wins
        {{{"ENTITY_PATH", 1}}, "EntityPath", nullptr},
        {{{"x", 1}}, "", nullptr},
        {{{"aB", 1}}, "a--b", 1},                            // empty part adds nothing
        {Json::array({1}), "0", nullptr},
        {Json(), "a", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map.dump() + " [" + c.key + "]");
        EXPECT_EQ(C::getCaseInsensitiveKeyValue(c.map, c.key), c.expected);
    }
}

TEST(CommonUtilsConversion, FieldValueMapJoinsNamedFields)
{
    struct Case {
        const char* name;
        Json data;
        std::optional<std::string_view> nameFields;
        std::optional<std::string_view> labelFields;
        Json expected;
    };
    const Json segments = {{"segment1", "01"}, {"segment2", "200"}, {"description", "Main"}};
    // The names are split at their separator, looked up, and joined again with the same one:
    // "segment1.segment2" gives "01.200" under the label "Main". A missing field adds neither text
    // nor separator, so "a-b" with only b gives "x". A name without a separator keeps its value's
    // kind, as the number 5 shows, while joined values become text, so a null turns into "null".
    // Without a label there is no entry.
    const std::vector<Case> cases = {
        {"joined_value", segments, "segment1.segment2", "description", {{"Main", "01.200"}}},
        {"missing_fields_skipped", {{"b", "x"}, {"l", "L"}}, "a-b", "l", {{"L", "x"}}},
        {"one_char_kept", {{"a", ""}, {"l", "L"}}, "a.b", "l", {{"L", "."}}},
        {"single_name_split_at_underscore", {{"l", "L"}}, "item_number", "l", {{"L", ""}}},
        {"single_value_unchanged", {{"qty", 5}, {"l", "L"}}, "qty", "l", {{"L", 5}}},
        {"text_forms_joined", {{"a", nullptr}, {"b", 2.0}, {"l", "L"}}, "a|b", "l",
         {{"L", "null|2.0"}}},
        {"joined_label", {{"first", "Ann"}, {"last", "Lee"}, {"id", 7}}, "id", "first.last",
         {{"Ann.Lee", 7}}},
        {"numeric_label", {{"code", 12}, {"id", "x"}}, "id", "code", {{"12", "x"}}},
        {"missing_label", segments, "segment1", "label", Json::object()},
        {"null_label_fields", segments, "segment1", std::nullopt, Json::object()},
        {"null_name_fields", segments, std::nullopt, "description", {{"Main", nullptr}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(C::getFieldValueMapFromDataAndSeparator(c.data, c.nameFields, c.labelFields),
                  c.expected);
    }
}

TEST(CommonUtilsConversion, SeparatorsAreTestedInTheirOwnOrders)
{
    using Separator = std::optional<std::string>;
    // Here "|" is found before "." and "-" before "_", wherever they stand in the text.
    EXPECT_EQ(C::getSeparator(std::nullopt), std::nullopt);
    EXPECT_EQ(C::getSeparator("abc"), std::nullopt);
    EXPECT_EQ(C::getSeparator("a.b|c"), Separator("|"));
    EXPECT_EQ(C::getSeparator("a_b-c"), Separator("-"));
    EXPECT_EQ(C::getSeparator("a&b"), Separator("&"));

    using Segments = std::vector<std::string>;
    // Splitting prefers "." to "|", the reverse of getSeparator, so the two may pick different
    // separators for one text. Only the chosen one splits, and an empty part between two
    // separators is kept.
    EXPECT_EQ(C::getSegmentsFromCombination("a.b|c"), (Segments{"a", "b|c"}));
    EXPECT_EQ(C::getSegmentsFromCombination("01-200_3"), (Segments{"01", "200_3"}));
    EXPECT_EQ(C::getSegmentsFromCombination("a||b"), (Segments{"a", "", "b"}));
    EXPECT_EQ(C::getSegmentsFromCombination("abc"), (Segments{"abc"}));
}

TEST(CommonUtilsConversion, EnumerationReadersFallBackToTheirDefaults)
{
    // The enumeration's own name may stand in front. Another enumeration's prefix or a different
    // case is not recognised and gives Equal.
    EXPECT_EQ(C::getSelectCriteriaTypeFormString("GreaterThan"), SelectCriteriaType::GreaterThan);
    EXPECT_EQ(C::getSelectCriteriaTypeFormString("SelectCriteriaType.GreaterThan"),
              SelectCriteriaType::GreaterThan);
    EXPECT_EQ(C::getSelectCriteriaTypeFormString("LessThanEqual"),
              SelectCriteriaType::LessThanEqual);
    EXPECT_EQ(C::getSelectCriteriaTypeFormString("greaterthan"), SelectCriteriaType::Equal);
    EXPECT_EQ(C::getSelectCriteriaTypeFormString("ChartType.Contains"), SelectCriteriaType::Equal);

    EXPECT_EQ(C::getChartTypeAsString(std::nullopt), "HorizontalBar");
    EXPECT_EQ(C::getChartTypeAsString(ChartType::Doughnut), "Doughnut");
    EXPECT_EQ(C::getChartTypeFromString("ChartType.Pie"), ChartType::Pie);
    EXPECT_EQ(C::getChartTypeFromString("Scatter"), ChartType::Scatter);
    // "Bar" names no chart type here, so it takes the default, which is also what an absent type
    // is written as.
    EXPECT_EQ(C::getChartTypeFromString("Bar"), ChartType::HorizontalBar);
    EXPECT_EQ(C::getChartTypeFromString("pie"), ChartType::HorizontalBar);

    // This reader ignores case, unlike the two above, and falls back to LIST.
    EXPECT_EQ(C::getSearchResultDisplayType("table"), SearchResultDisplayType::TABLE);
    EXPECT_EQ(C::getSearchResultDisplayType("Tile"), SearchResultDisplayType::TILE);
    EXPECT_EQ(C::getSearchResultDisplayType("grid"), SearchResultDisplayType::LIST);
    EXPECT_EQ(C::getSearchResultDisplayType(""), SearchResultDisplayType::LIST);

    // Compared as dumped text, so the order of the entries is fixed too.
    EXPECT_EQ(C::getResultDisplayTypesInString().dump(),
              R"({"TABLE":"Table","LIST":"List","TILE":"Tile"})");
}

TEST(CommonUtilsConversion, ActionTypeFromLinkTexts)
{
    // An action is recognised in all lower or all upper case only. Mixed forms such as "Post" and
    // "localUpdate" fall back to get, as does an empty text.
    const std::vector<std::pair<std::string_view, HrefLinkAction>> cases = {
        {"post", HrefLinkAction::post},
        {"POST", HrefLinkAction::post},
        {"Post", HrefLinkAction::get},
        {"delete", HrefLinkAction::delete_},
        {"DELETE", HrefLinkAction::delete_},
        {"patch", HrefLinkAction::patch},
        {"PATCH", HrefLinkAction::patch},
        {"local_update", HrefLinkAction::localUpdate},
        {"LOCAL_UPDATE", HrefLinkAction::localUpdate},
        {"localUpdate", HrefLinkAction::get},
        {"local_get", HrefLinkAction::localGet},
        {"LOCAL_GET", HrefLinkAction::localGet},
        {"", HrefLinkAction::get},
    };
    for (const auto& [text, action] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(C::getActionType(text), action);
    }
}

}  // namespace
}  // namespace plexar
