#pragma once
// Operations on one text that turn identifiers into labels, table names and class keys,
// and the program's test for a value being set (`isNotNull`). Letter case is changed for
// ASCII letters only; identifiers and keys are ASCII.
#include <optional>
#include <string>
#include <string_view>

#include "util/json.h"

namespace plexar {

class StringExtension final {
public:
    StringExtension() = delete;

    // Set: present, not empty, and not "null" in any letter case.
    static bool isNotNull(std::string_view text);
    static bool isNotNull(const std::string& text) { return isNotNull(std::string_view(text)); }
    static bool isNotNull(const char* text) { return text && isNotNull(std::string_view(text)); }
    static bool isNotNull(const std::optional<std::string>& text);
    // Null is not set; a text is tested as above; any other value counts as set.
    static bool isNotNull(const Json& value);

    // First character upper-cased, the rest lower-cased ('pURCHASE' gives 'Purchase').
    static std::string capitalizeFirstLetter(std::string_view text);
    // The camel-case words, each through capitalizeFirstLetter, joined with one blank
    // ('purchaseOrderID' gives 'Purchase Order Id', 'address2Line' gives 'Address Line').
    static std::string camelToCapitalize(std::string_view text);
    // 'menu_path' and 'MENU_PATH' give 'MenuPath'; 'menuPath' gives 'Menupath'.
    static std::string snakeToPascalCase(std::string_view text);
    static std::string concat(std::string_view text, std::string_view other);
    // 'menu_path' gives 'Menu Path'; 'MENU' gives 'Menu'.
    static std::string snakeToCapitalize(std::string_view text);
    static std::string removeAllSpaces(std::string_view text);
    // '_' before every capital that follows a small letter, then lower case
    // ('purchaseOrderID' gives 'purchase_order_id', 'getXMLData' gives 'get_xmldata').
    static std::string camelToSnake(std::string_view text);
    // None when the text is not set; else snakeToPascalCase with a small first letter.
    static std::optional<std::string> snakeToCamelCase(std::string_view text);
    // None when the text is not set; else the text without "*", "+", "-" and "/".
    static std::optional<std::string> replaceAllMathOperators(std::string_view text);
};

}  // namespace plexar
