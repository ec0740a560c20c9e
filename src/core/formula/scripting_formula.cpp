/*
 * Calculates one formula section and collects its assignments in a map. Each statement loses its
 * target, then its aggregate, then its parentheses, until a flat chain of operands under a single
 * operator is left. Operands are resolved from literals, form fields, the parent form or session
 * keywords, and a missing one is carried as null up to the combination step. The form passed down
 * as context is a line of the top-level document inside an aggregate and the section's own form
 * elsewhere.
 */
#include "formula/scripting_formula.h"

#include <algorithm>
#include <array>
#include <utility>

#include "formula/formula_value.h"
#include "session/default_value_tokens.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/text_replace.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// A field value may hold parentheses or aggregates of its own and so rebuild the group
// it replaced; these bounds end such a formula with an error instead of looping.
constexpr std::size_t kMaxGroupsPerExpression = 10000;
constexpr std::size_t kMaxAggregateDepth = 64;

constexpr std::array<std::string_view, 2> kAggregates = {"SUM", "COUNT"};

std::string withoutBraces(std::string_view text)
{
    std::string result(text);
    replaceAll(result, "{{", "");
    replaceAll(result, "}}", "");
    return result;
}

// The part must not be empty, or the search would never move on. Matches do not overlap, so "{{{"
// holds "{{" once.
std::size_t occurrences(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Two resolved operands under one operation; see the combination rules of the language.
Json combine(const Json& first, const Json& second, FormulaOperation operation)
{
    // Two present operands need to be numbers with a real operation; a text beside a number gives
    // 0, not an error.
    if (!first.is_null() && !second.is_null()) {
        if (first.is_number() && second.is_number() && operation != FormulaOperation::none)
            return formulaArithmetic(first, second, operation);
        return 0;
    }
    if (first.is_null() && second.is_null())
        return 0;
    // One operand is missing: add returns the other unchanged, even a text, while multiply and
    // divide give 0.
    const Json& only = first.is_null() ? second : first;
    switch (operation) {
    case FormulaOperation::add:
    case FormulaOperation::none:
        return only;
    case FormulaOperation::subtract:
        if (!only.is_number())
            throw FormulaError("a text next to a missing operand of '-': " + textForm(only));
        // The present operand is negated whichever side it stood on: "{{a}}-{{b}}" with a = 5 and
        // no b gives -5, the same as "{{b}}-{{a}}".
        return formulaArithmetic(0, only, FormulaOperation::subtract);
    case FormulaOperation::multiply:
    case FormulaOperation::divide:
        break;
    }
    return 0;
}

// The entry under the name, else under its alternative; none when the map holds neither.
std::optional<Json> valueUnder(const Json* map, const std::string& name, const std::string& alternative)
{
    if (!map || !map->is_object())
        return std::nullopt;
    // The exact name wins even when its entry is null; the alternative is tried only if the key is
    // absent.
    if (map->contains(name))
        return (*map)[name];
    if (map->contains(alternative))
        return (*map)[alternative];
    return std::nullopt;
}

}  // namespace

ScriptingFormula::ScriptingFormula(const TokenSources& tokens, std::string formula, FormHeaderPtr formHeader,
                                   FormHeaderPtr topLevelFormHeader, FormHeaderPtr parentFormHeader)
    : formula(std::move(formula)),
      formHeader(std::move(formHeader)),
      topLevelFormHeader(std::move(topLevelFormHeader)),
      parentFormHeader(std::move(parentFormHeader)),
      _tokens(tokens)
{}

Json ScriptingFormula::getValue()
{
    // Starts from an empty map so that a repeated call does not keep the targets of the previous
    // one.
    _retDataMap = Json::object();
    return _getValueFromFormula();
}

Json ScriptingFormula::_getValueFromFormula()
{
    // The total matters only when no statement assigns: "2;3" answers {"value": 5}. It is still
    // checked for assignments, so "a={{name}};b=5" fails if name holds a text, because a number
    // may not follow a text.
    Json total = 0;
    if (!formula.empty()) {
        for (const std::string& statement : splitText(formula, ";")) {
            std::optional<std::string> target;
            std::string expression = statement;
            if (statement.find('=') != std::string::npos) {
                // Only the first two parts count: "a=1=2" assigns 1 to a.
                const auto parts = splitText(statement, "=");
                target = parts[0];
                expression = parts[1];
            }
            const Json value = _getRightSideValue(expression, formHeader);
            if (value.is_number()) {
                if (!total.is_number())
                    throw FormulaError("a number after the text " + textForm(total));
                total = formulaArithmetic(total, value, FormulaOperation::add);
            } else {
                total = value;
            }
            if (target && StringExtension::isNotNull(*target)) {
                const std::string key =
                    target->find("{{") != std::string::npos ? withoutBraces(*target) : *target;
                // A target assigned twice keeps its first place but takes the last value.
                _retDataMap[key] = value;
            }
        }
    }
    if (_retDataMap.empty())
        _retDataMap["value"] = total;
    return _retDataMap;
}

// Aggregates first, then parentheses innermost first, then the operator split.
Json ScriptingFormula::_getRightSideValue(std::string expression, const FormHeaderPtr& context)
{
    const std::string upper = toUpperText(trimText(expression));
    for (const std::string_view keyword : kAggregates) {
        if (upper.starts_with(keyword)) {
            // The position is found in the upper-case copy and used on the original, which relies
            // on both having the same length. Only blanks can precede the keyword, so " sum
            // {{amount}}" keeps just its blanks and "{{amount}}".
            expression.erase(toUpperText(expression).find(keyword), keyword.size());
            return _aggregateOverLines(expression, keyword == "SUM");
        }
    }
    return _getRightSideValueFromHeader(expression, context);
}

Json ScriptingFormula::_aggregateOverLines(std::string_view rest, bool isSum)
{
    if (!topLevelFormHeader || !topLevelFormHeader->formLines)
        return 0;
    // Nesting arises when a group's value rewrites the expression into one that starts with an
    // aggregate again, which leads back here before the outer call has finished.
    if (++_aggregateDepth > kMaxAggregateDepth)
        throw FormulaError("aggregates nest too deeply");
    Json total = 0;
    std::int64_t count = 0;
    for (const FormHeaderPtr& line : *topLevelFormHeader->formLines) {
        // COUNT evaluates the expression too, so a faulty one still fails, but the value is
        // ignored and every line counts.
        const Json value = _getRightSideValueFromHeader(std::string(rest), line);
        if (isSum) {
            if (!value.is_number())
                throw FormulaError("a line value that is not a number: " + textForm(value));
            total = formulaArithmetic(total, value, FormulaOperation::add);
        }
        ++count;
    }
    --_aggregateDepth;
    return isSum ? total : Json(count);
}

Json ScriptingFormula::_getRightSideValueFromHeader(const std::string& expression,
                                                    const FormHeaderPtr& context)
{
    std::string text = expression;
    FormHeaderPtr form = context;
    for (std::size_t groups = 0;; ++groups) {
        // The last "(" has no other group inside it, so the first ")" after it closes it:
        // "(1+(2*3))" first becomes "(1+6)", then "7". A text lacking either parenthesis goes
        // straight to the operator split.
        const auto open = text.rfind('(');
        if (open == std::string::npos || text.find(')') == std::string::npos)
            return _getStatementValue(text, form);
        const auto close = text.find(')', open);
        if (close == std::string::npos)
            throw FormulaError("'(' without ')' in " + text);
        if (groups == kMaxGroupsPerExpression)
            throw FormulaError("the groups of the expression do not come to an end");
        const std::string inner = text.substr(open + 1, close - open - 1);
        // Identical groups are replaced together, with one evaluation for all of them.
        replaceAll(text, "(" + inner + ")", textForm(_getStatementValue(inner, form)));
        // The rewritten expression starts over, aggregates included, in the own form.
        const std::string upper = toUpperText(trimText(text));
        if (std::ranges::any_of(kAggregates, [&](std::string_view k) { return upper.starts_with(k); }))
            return _getRightSideValue(text, formHeader);
        // Within an aggregate only the first group evaluated, the rightmost, reads the line: in
        // "SUM ({{a}}*2)+({{b}}*3)", b comes from the line and a from the section's own form.
        form = formHeader;
    }
}

Json ScriptingFormula::_getStatementValue(std::string_view statement, const FormHeaderPtr& context)
{
    const FormulaOperation operation = firstFormulaOperation(statement);
    // Combining with null turns an unresolved operand into 0, so a statement does not yield null.
    if (operation == FormulaOperation::none)
        return combine(_getOperandValue(statement, context, true), nullptr, FormulaOperation::none);
    // Operands are taken left to right, so "10-4-3" gives 3. Other operators stay inside the
    // parts, where "2*3" is no operand: "2*3+4" gives 4, while "(2*3)+4" gives 10.
    const auto parts = splitText(statement, std::string(1, formulaOperatorCharacter(operation)));
    Json value = combine(_getOperandValue(parts[0], context, true),
                         _getOperandValue(parts[1], context, false), operation);
    for (std::size_t i = 2; i < parts.size(); ++i) {
        // A text can get this far when its neighbour was missing; combining it further would
        // silently turn it into 0.
        if (value.is_string())
            throw FormulaError("a text in the middle of an operation: " + textForm(value));
        value = combine(value, _getOperandValue(parts[i], context, false), operation);
    }
    return value;
}

Json ScriptingFormula::_getOperandValue(std::string_view operand, const FormHeaderPtr& context,
                                        bool firstOperand)
{
    const std::string text(trimText(operand));
    if (const auto number = formulaNumber(text))
        return *number;
    if (text.starts_with("{{")) {
        const std::string name(trimText(withoutBraces(text)));
        if (name.find('.') != std::string::npos)
            return formulaOperand(_getValueForFormFields(name));
        return formulaOperand(_getValueForFromAllForms(name, context.get()));
    }
    if (text.starts_with("QV"))
        return formulaOperand(_getValueForQVFields(text));
    // Literal text before a field is accepted in first place only. "No {{code}}" with code 7 gives
    // "No  7", with two blanks, since the literal keeps its own and one is added.
    if (firstOperand && occurrences(text, "{{") == 1) {
        const auto at = text.find("{{");
        std::string name = text.substr(at + 2);
        replaceAll(name, "}}", "");
        const Json value = _getValueForFromAllForms(trimText(name), context.get());
        return formulaOperand(text.substr(0, at) + " " + textForm(value));
    }
    // Any other text, such as a bare word, counts as a missing operand, so "abc+2" gives 2.
    return nullptr;
}

Json ScriptingFormula::_getValueForFormFields(const std::string& name)
{
    const auto parts = splitText(name, ".");
    // Checked before the parent form, so a name with two dots gives null even where no parent
    // exists. A prefix naming some other form gives null as well.
    if (parts.size() != 2)
        return nullptr;
    if (!parentFormHeader)
        throw FormulaError("no parent form for {{" + name + "}}");
    if (parentFormHeader->name != parts[0])
        return nullptr;
    return _getValueForFromAllForms(parts[1], parentFormHeader.get());
}

Json ScriptingFormula::_getValueForQVFields(std::string_view keyword)
{
    if (!DefaultValueTokens::isToken(keyword))
        return nullptr;
    const auto value = DefaultValueTokens::getDefaultValueOverride(_tokens, keyword);
    return value ? Json(*value) : Json(nullptr);
}

Json ScriptingFormula::_getValueForFromAllForms(std::string_view name, const FormHeader* form)
{
    const std::string own(name);
    const std::string alternative = vvFormOf(name);  // an empty name is an error
    if (!form)
        return nullptr;
    Json value;
    if (form->formFields) {
        // The loop runs on after a match, so the last matching field with a text wins. A matching
        // field without a text holder is an error and does not fall back to the stored data.
        for (const MenuFormField& field : *form->formFields) {
            const bool matches = field.name == own || field.name == alternative ||
                                 field.selectPathCodeFieldName == own ||
                                 field.selectPathCodeFieldName == alternative;
            if (!matches)
                continue;
            if (!field.textEditingController)
                throw FormulaError("the field " + field.name + " has no text");
            if (StringExtension::isNotNull(*field.textEditingController))
                value = *field.textEditingController;
        }
    }
    if (value.is_null())
        value = valueUnder(form->changedData.get(), own, alternative).value_or(nullptr);
    // An entry of changedData that does not count as a value gives way to formData, but is kept if
    // formData has neither name.
    if (!StringExtension::isNotNull(value) && form->formData)
        value = valueUnder(&*form->formData, own, alternative).value_or(value);
    return value;
}

}  // namespace plexar
