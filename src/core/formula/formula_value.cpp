/*
 * Converts between field texts and the numbers, texts and nulls that formulas calculate with, and
 * holds the arithmetic, the operator lookup and the "vv" spelling of names. Operands are
 * normalised to floating numbers first, so that the arithmetic only has to tell integer pairs from
 * the rest.
 */
#include "formula/formula_value.h"

#include <cmath>
#include <limits>

#include "session/session.h"
#include "util/identifier_labels.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

std::string_view nonEmptyName(std::string_view name)
{
    if (name.empty())
        throw FormulaError("empty field name");
    return name;
}

}  // namespace

// Plain literals are tried first; only then is one sign taken off to recognise the two special
// words, so "-Infinity" gives negative infinity. The words must match in exact case.
std::optional<double> formulaNumber(std::string_view text)
{
    text = trimText(text);
    if (const auto number = parseNumericText(text))
        return number;
    double sign = 1;
    if (text.starts_with('+') || text.starts_with('-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    if (text == "Infinity")
        return sign * std::numeric_limits<double>::infinity();
    if (text == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

// Even an integer Json number becomes floating here, and the text "12" becomes 12.0, so
// calculations on field values take the floating branch of formulaArithmetic.
Json formulaOperand(const Json& value)
{
    if (value.is_null())
        return value;
    if (value.is_number())
        return value.get<double>();
    const std::string text = textForm(value);
    if (const auto number = formulaNumber(text))
        return *number;
    return text;
}

Json formulaArithmetic(const Json& a, const Json& b, FormulaOperation operation)
{
    // Division is kept out of the integer branch, so 7 / 2 gives 3.5 and an integer zero divisor
    // never reaches an integer division.
    if (a.is_number_integer() && b.is_number_integer() && operation != FormulaOperation::divide) {
        const auto x = a.get<std::int64_t>();
        const auto y = b.get<std::int64_t>();
        switch (operation) {
        case FormulaOperation::add: return x + y;
        case FormulaOperation::subtract: return x - y;
        case FormulaOperation::multiply: return x * y;
        default: return 0;
        }
    }
    // Both operands must be numbers; reading a text as a double makes the Json library throw.
    const double x = a.get<double>();
    const double y = b.get<double>();
    switch (operation) {
    case FormulaOperation::add: return x + y;
    case FormulaOperation::subtract: return x - y;
    case FormulaOperation::multiply: return x * y;
    case FormulaOperation::divide: return x / y;
    case FormulaOperation::none: break;
    }
    return 0;
}

// The order of the list decides, not the position in the text: "2*3+4" gives add, although "*"
// stands first.
FormulaOperation firstFormulaOperation(std::string_view text)
{
    for (const FormulaOperation operation : {FormulaOperation::add, FormulaOperation::subtract,
                                             FormulaOperation::multiply, FormulaOperation::divide}) {
        if (text.find(formulaOperatorCharacter(operation)) != std::string_view::npos)
            return operation;
    }
    return FormulaOperation::none;
}

char formulaOperatorCharacter(FormulaOperation operation)
{
    switch (operation) {
    case FormulaOperation::add: return '+';
    case FormulaOperation::subtract: return '-';
    case FormulaOperation::multiply: return '*';
    case FormulaOperation::divide: return '/';
    case FormulaOperation::none: break;
    }
    return '\0';
}

std::string vvFormOf(std::string_view name)
{
    return "vv" + capitalize(nonEmptyName(name));
}

std::string vvPartnerOf(std::string_view name)
{
    // Only the prefix is tested, so the rest of the name need not start with a capital.
    if (name.starts_with("vv"))
        return withSmallFirstLetter(nonEmptyName(name.substr(2)));
    return vvFormOf(name);
}

}  // namespace plexar
