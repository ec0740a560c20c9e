#pragma once
// Values of the formula language and the arithmetic on them. A value is a Json null
// (none), a number or a text. Numbers read from text are floating; integers come only
// from a total's start value, the result 0 of the combination rules and COUNT, and
// stay integers while only integers meet. Number texts are those of textForm.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "util/enums.h"
#include "util/json.h"

namespace plexar {

// A formula that cannot be evaluated; FormulaField catches it and answers none.
class FormulaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The number of a numeric text: blanks around it ignored, a decimal literal with optional
// sign, point and exponent, or NaN / Infinity with an optional sign.
std::optional<double> formulaNumber(std::string_view text);

// A number as floating, a numeric text as its number, null as null, any other value as
// its text form.
Json formulaOperand(const Json& value);

// a op b on two numbers: integers stay integers except for division, which follows
// floating-point rules (a zero divisor gives an infinity or NaN).
Json formulaArithmetic(const Json& a, const Json& b, FormulaOperation operation);

// The operation of the first of "+", "-", "*", "/" (in this order) that the text
// holds; none when it holds none of them.
FormulaOperation firstFormulaOperation(std::string_view text);
char formulaOperatorCharacter(FormulaOperation operation);

// "vv" and the name with a capital first letter (amount -> vvAmount).
std::string vvFormOf(std::string_view name);
// The other spelling of a name: vvAmount -> amount, amount -> vvAmount. An empty name
// and "vv" alone are errors.
std::string vvPartnerOf(std::string_view name);

}  // namespace plexar
