/*
 * Checks the text helpers of StringExtension: the test for unset values, the conversions between
 * camel, snake and capitalized names, and the helpers that return an optional. The conversions
 * share one table of operation, input and expected text. The optional results are compared
 * directly, since they tell an unset text from a converted one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "util/string_extension.h"

namespace plexar {
namespace {

using S = StringExtension;

TEST(StringExtension, IsNotNullAcceptsTextsOptionalsAndValues)
{
    for (const char* unset : {"", "null", "NULL", "Null", "nULl"}) {
        SCOPED_TRACE(unset);
        EXPECT_FALSE(S::isNotNull(unset));
        EXPECT_FALSE(S::isNotNull(std::string(unset)));
        EXPECT_FALSE(S::isNotNull(std::optional<std::string>(unset)));
        EXPECT_FALSE(S::isNotNull(Json(unset)));
    }
    // The whole text has to be empty or spell null to be unset, so a blank or "nulls" counts as
    // set.
    for (const char* set : {" ", "nil", "nulls", "0"}) {
        SCOPED_TRACE(set);
        EXPECT_TRUE(S::isNotNull(std::string_view(set)));
        EXPECT_TRUE(S::isNotNull(Json(set)));
    }
    EXPECT_FALSE(S::isNotNull(std::optional<std::string>()));
    // The cast makes the argument a null C string; a bare nullptr has a type of its own and could
    // become a Json null instead.
    EXPECT_FALSE(S::isNotNull(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(S::isNotNull(Json()));
    // Zero and false are values, so a field that holds one counts as set.
    const Json row = {{"id", 0}, {"flag", false}};
    EXPECT_TRUE(S::isNotNull(row["id"]));
    EXPECT_TRUE(S::isNotNull(row["flag"]));
}

struct TextCase {
    const char* operation;
    std::function<std::string(std::string_view)> apply;
    std::string_view input;
    std::string expected;
};

TEST(StringExtension, ReshapesIdentifiers)
{
    // Each auto deduces a pointer to one function, which stops compiling if that helper gets an
    // overload.
    const auto capitalizeFirst = S::capitalizeFirstLetter;
    const auto camelToCapitalize = S::camelToCapitalize;
    const auto snakeToPascal = S::snakeToPascalCase;
    const auto snakeToCapitalize = S::snakeToCapitalize;
    const auto removeSpaces = S::removeAllSpaces;
    const auto camelToSnake = S::camelToSnake;
    const std::vector<TextCase> cases = {
        {"capitalizeFirstLetter", capitalizeFirst, "", ""},
        {"capitalizeFirstLetter", capitalizeFirst, "pURCHASE", "Purchase"},
        {"camelToCapitalize", camelToCapitalize, "purchaseOrderID", "Purchase Order Id"},
        {"camelToCapitalize", camelToCapitalize, "address2Line", "Address Line"},
        {"camelToCapitalize", camelToCapitalize, "Id", "Id"},
        {"camelToCapitalize", camelToCapitalize, "ID", "Id"},
        {"camelToCapitalize", camelToCapitalize, "2nd", ""},
        {"camelToCapitalize", camelToCapitalize, "", ""},
        {"camelToCapitalize", camelToCapitalize, "XMLHttpRequest", "Xmlhttp Request"},
        {"camelToCapitalize", camelToCapitalize, "menu_path", "Menu"},
        {"snakeToPascalCase", snakeToPascal, "menu_path", "MenuPath"},
        {"snakeToPascalCase", snakeToPascal, "MENU_PATH", "MenuPath"},
        {"snakeToPascalCase", snakeToPascal, "menuPath", "Menupath"},
        {"snakeToPascalCase", snakeToPascal, "a__b_", "AB"},
        {"snakeToCapitalize", snakeToCapitalize, "menu_path", "Menu Path"},
        {"snakeToCapitalize", snakeToCapitalize, "MENU", "Menu"},
        {"snakeToCapitalize", snakeToCapitalize, "_x", " X"},
        {"removeAllSpaces", removeSpaces, " a \t b\r\n c ", "abc"},
        {"removeAllSpaces", removeSpaces, "a\u00A0b\u3000c\uFEFFd", "abcd"},
        {"removeAllSpaces", removeSpaces, "caf\u00E9 \u00E0", "caf\u00E9\u00E0"},
        {"camelToSnake", camelToSnake, "purchaseOrderID", "purchase_order_id"},
        {"camelToSnake", camelToSnake, "MenuPath", "menu_path"},
        {"camelToSnake", camelToSnake, "ID", "id"},
        {"camelToSnake", camelToSnake, "getXMLData", "get_xmldata"},
        {"camelToSnake", camelToSnake, "line2Item", "line2item"},
        {"camelToSnake", camelToSnake, "", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + "('" + std::string(c.input) + "')");
        EXPECT_EQ(c.apply(c.input), c.expected);
    }
}

TEST(StringExtension, OptionalResultsAreNullForUnsetTexts)
{
    using Optional = std::optional<std::string>;
    EXPECT_EQ(S::snakeToCamelCase(""), std::nullopt);
    EXPECT_EQ(S::snakeToCamelCase("NULL"), std::nullopt);
    EXPECT_EQ(S::snakeToCamelCase("a"), Optional("a"));
    EXPECT_EQ(S::snakeToCamelCase("menu_path"), Optional("menuPath"));
    EXPECT_EQ(S::snakeToCamelCase("MENU_PATH"), Optional("menuPath"));

    EXPECT_EQ(S::replaceAllMathOperators(""), std::nullopt);
    EXPECT_EQ(S::replaceAllMathOperators("null"), std::nullopt);
    // The signs *, +, - and / go, while the parentheses and the percent sign stay.
    EXPECT_EQ(S::replaceAllMathOperators("(a*b)+c-d/e%"), Optional("(ab)cde%"));
}

}  // namespace
}  // namespace plexar
