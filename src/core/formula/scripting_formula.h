#pragma once
// Evaluates one section of a formula: statements separated by ";", each an expression
// or target=expression. Expressions are split by a single operator kind without
// precedence, parentheses are evaluated innermost first and replaced by their value's
// text, and SUM / COUNT run the rest of the expression over the lines of the top-level
// document. Stored formulas rely on exactly these rules, quirks included.
#include <cstddef>
#include <string>
#include <string_view>

#include "form/form_header.h"
#include "util/json.h"

namespace plexar {

struct TokenSources;

class ScriptingFormula {
public:
    // The QV_ keywords of the formula read their values from `tokens`, which outlive it.
    ScriptingFormula(const TokenSources& tokens, std::string formula, FormHeaderPtr formHeader,
                     FormHeaderPtr topLevelFormHeader, FormHeaderPtr parentFormHeader);

    // Target -> value in the order the targets first appear; {"value": total} when the
    // section assigns nothing. Throws FormulaError for a formula that cannot be evaluated.
    Json getValue();

    // The value of a field in a form: the last matching field with a displayed text,
    // else the form's changedData, else its formData, under the name or its "vv" form.
    // Null when the form is null or holds no value.
    static Json _getValueForFromAllForms(std::string_view name, const FormHeader* form);

    std::string formula;
    FormHeaderPtr formHeader;
    FormHeaderPtr topLevelFormHeader;
    FormHeaderPtr parentFormHeader;

private:
    Json _getValueFromFormula();
    Json _getRightSideValue(std::string expression, const FormHeaderPtr& context);
    Json _getRightSideValueFromHeader(const std::string& expression, const FormHeaderPtr& context);
    Json _getStatementValue(std::string_view statement, const FormHeaderPtr& context);
    Json _getOperandValue(std::string_view operand, const FormHeaderPtr& context, bool firstOperand);
    Json _getValueForFormFields(const std::string& name);
    Json _getValueForQVFields(std::string_view keyword);
    Json _aggregateOverLines(std::string_view rest, bool isSum);

    const TokenSources& _tokens;
    Json _retDataMap = Json::object();
    std::size_t _aggregateDepth = 0;  // guards against field values that rebuild aggregates
};

}  // namespace plexar
