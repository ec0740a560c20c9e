#include "backend/criteria_queries.h"

#include <algorithm>

#include "backend/backend_system.h"
#include "util/percent_encoding.h"
#include "util/text_replace.h"

namespace plexar {
namespace {

// What a criterion asks, whatever code spells it: "<>" is not-equal, an unknown code contains.
enum class Ask { contains, startsWith, endsWith, isNull, notNull, notEqual, compare };

Ask askOf(std::string_view code)
{
    if (code == "STARTS WITH")
        return Ask::startsWith;
    if (code == "ENDS WITH")
        return Ask::endsWith;
    if (code == "NULL")
        return Ask::isNull;
    if (code == "NOT NULL")
        return Ask::notNull;
    if (code == "!=" || code == "<>")
        return Ask::notEqual;
    if (code == "=" || code == ">" || code == ">=" || code == "<" || code == "<=")
        return Ask::compare;
    return Ask::contains;
}

// The value with each `special` text written as `escaped`, then percent-encoded.
std::string literal(const SearchCriteria& criterion, std::string_view special, std::string_view escaped)
{
    std::string value = criterion.fieldValue.value_or("");
    replaceAll(value, special, escaped);
    return percentEncode(value);
}

// A quoted literal of OData and Oracle's "q": a quote inside is doubled.
std::string doubledQuotes(const SearchCriteria& criterion)
{
    return literal(criterion, "'", "''");
}

// A quoted literal of the SOQL-like languages: a backslash and a quote inside are escaped
// by a backslash.
std::string backslashed(const SearchCriteria& criterion)
{
    std::string value = criterion.fieldValue.value_or("");
    replaceAll(value, "\\", "\\\\");
    replaceAll(value, "'", "\\'");
    return percentEncode(value);
}

// A value of a ServiceNow encoded query, which runs to the next "^": a caret inside is
// written twice.
std::string caretsDoubled(const SearchCriteria& criterion)
{
    return literal(criterion, "^", "^^");
}

// Whether the criterion writes a term: a null test always, any other with a value only.
bool writesTerm(const SearchCriteria& criterion, Ask ask)
{
    return ask == Ask::isNull || ask == Ask::notNull || criterion.hasValue();
}

// The terms of every criterion, each followed by the joiner; a term that needs a value
// is left out for a criterion without one, its joiner is not.
template <class Term>
std::string joined(const std::vector<SearchCriteria>& criteria, std::string_view joiner, Term term)
{
    std::string text;
    for (const SearchCriteria& criterion : criteria) {
        const Ask ask = askOf(criterion.condition);
        if (writesTerm(criterion, ask))
            text += term(criterion, ask);
        text += joiner;
    }
    return text;
}

// The terms written, with the joiner between them.
template <class Term>
std::string separated(const std::vector<SearchCriteria>& criteria, std::string_view joiner, Term term)
{
    std::string text;
    for (const SearchCriteria& criterion : criteria) {
        const Ask ask = askOf(criterion.condition);
        if (!writesTerm(criterion, ask))
            continue;
        if (!text.empty())
            text += joiner;
        text += term(criterion, ask);
    }
    return text;
}

// Whether the value, written right after its operator in a ServiceNow encoded query, would
// make another operator of it: the service reads the longest one, "Name>" and "=5" as
// "Name>=" and "5", "Name<" and ">5" as "Name<>" and "5".
bool joinsItsOperator(const SearchCriteria& criterion)
{
    const std::string value = criterion.fieldValue.value_or("");
    return (criterion.condition == ">" && value.starts_with("=")) ||
           (criterion.condition == "<" && (value.starts_with("=") || value.starts_with(">")));
}

// "Greater than" or "less than" a value that would join the operator, as two conditions
// the service cannot read otherwise: greater (less) or equal, and not equal. Nothing
// longer begins with ">=", "<=" or "!=", so the value stays the value.
std::string serviceNowStrictly(const SearchCriteria& criterion, const std::string& value)
{
    const std::string& f = criterion.fieldName;
    return f + criterion.condition + "=" + value + "^" + f + "!=" + value;
}

std::string odataTerm(const SearchCriteria& c, Ask ask, bool containsFunction)
{
    const std::string& f = c.fieldName;
    const std::string v = c.fieldValue ? doubledQuotes(c) : "null";
    switch (ask) {
    case Ask::startsWith:
        return "startswith(" + f + ",'" + v + "')";
    case Ask::endsWith:
        return "endswith(" + f + ",'" + v + "')";
    case Ask::isNull:
        return f + " eq null";
    case Ask::notNull:
        return f + " ne null";
    case Ask::notEqual:
        return f + " ne '" + v + "'";
    case Ask::compare: {
        if (c.condition == "=") {
            const bool flag = c.fieldValue == "true" || c.fieldValue == "false";
            return f + " eq  " + (flag ? *c.fieldValue : "'" + v + "'") + " ";
        }
        static const std::array<std::pair<std::string_view, std::string_view>, 4> operators = {
            {{">", "gt"}, {">=", "ge"}, {"<", "lt"}, {"<=", "le"}}};
        const auto op = std::find_if(operators.begin(), operators.end(),
                                     [&](const auto& pair) { return pair.first == c.condition; });
        return f + " " + std::string(op->second) + " '" + v + "'";
    }
    case Ask::contains:
        break;
    }
    return containsFunction ? "contains(" + f + ",'" + v + "')"
                                                  : "substringof('" + v + "'," + f + ")";
}

}  // namespace

std::string CriteriaQueries::findQueryStringSearchCriteriaList(const std::vector<SearchCriteria>& criteria,
                                                              std::string_view wildcard)
{
    const std::string w(wildcard);
    std::string text = joined(criteria, "+AND", [&](const SearchCriteria& c, Ask ask) -> std::string {
        const std::string& f = c.fieldName;
        switch (ask) {
        case Ask::startsWith:
            return "+" + f + "+LIKE+'" + backslashed(c) + w + "'";
        case Ask::endsWith:
            return "+" + f + "+LIKE+'" + w + backslashed(c) + "'";
        case Ask::isNull:
            return "+" + f + "=null";
        case Ask::notNull:
            return "+" + f + "!=null";
        case Ask::notEqual:
            return "+" + f + "!='" + backslashed(c) + "'";
        case Ask::compare:
            return "+" + f + c.condition + "'" + backslashed(c) + "'";
        case Ask::contains:
            break;
        }
        return "+" + f + "+LIKE+'" + w + backslashed(c) + w + "'";
    });
    if (text.size() > 4 && text.find("+AND") != std::string::npos)
        text.resize(text.size() - 4);
    return text;
}

std::string CriteriaQueries::findQueryStringSearchCriteriaListForOracleCloudSimilar(
    const std::vector<SearchCriteria>& criteria, std::string_view wildcard)
{
    const std::string w(wildcard);
    return separated(criteria, ";", [&](const SearchCriteria& c, Ask ask) -> std::string {
        const std::string& f = c.fieldName;
        const std::string v = doubledQuotes(c);
        switch (ask) {
        case Ask::startsWith:
            return f + " LIKE'" + v + w + "'";
        case Ask::endsWith:
            return f + " LIKE'" + w + v + "'";
        case Ask::isNull:
            return f + " IS NULL";
        case Ask::notNull:
            return f + " IS NOT NULL";
        case Ask::notEqual:
            return f + "<>'" + v + "'";
        case Ask::compare:
            return f + c.condition + "'" + v + "'";
        case Ask::contains:
            break;
        }
        return f + " LIKE '" + w + v + w + "'";
    });
}

std::string CriteriaQueries::findQueryStringSearchCriteriaListForServiceNow(const std::vector<SearchCriteria>& criteria)
{
    return joined(criteria, "^", [](const SearchCriteria& c, Ask ask) -> std::string {
        const std::string& f = c.fieldName;
        const std::string v = caretsDoubled(c);
        if (ask == Ask::compare && joinsItsOperator(c))
            return serviceNowStrictly(c, v);
        switch (ask) {
        case Ask::startsWith:
            return f + "STARTSWITH" + v;
        case Ask::endsWith:
            return f + "ENDSWITH" + v;
        case Ask::isNull:
            return f + "ISEMPTY";
        case Ask::notNull:
            return f + "ISNOTEMPTY";
        case Ask::notEqual:
            return f + "!=" + v;
        case Ask::compare:
            return f + c.condition + v;
        case Ask::contains:
            break;
        }
        return f + "LIKE" + v;
    });
}

std::string CriteriaQueries::findQueryStringSearchCriteriaListForODATA(const std::vector<SearchCriteria>& criteria,
                                                                      std::optional<EntityType> entityType)
{
    return odataFilterText(criteria, backendSystemOf(entityType).profile().search.containsFunction);
}

std::string odataFilterText(const std::vector<SearchCriteria>& criteria, bool containsFunction)
{
    std::string text;
    for (const SearchCriteria& criterion : criteria)
        text += std::string(text.empty() ? "" : " and ") + "( " +
                odataTerm(criterion, askOf(criterion.condition), containsFunction) + " )";
    return text;
}

}  // namespace plexar
