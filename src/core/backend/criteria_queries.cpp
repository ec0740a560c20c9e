#include "backend/criteria_queries.h"

#include <algorithm>

#include "definition/backend_profile.h"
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

// The value with each quote written as `quote` (none: left as it is), then percent-encoded.
std::string literal(const SearchCriteria& criterion, std::string_view quote = {})
{
    std::string value = criterion.fieldValue.value_or("");
    if (quote == "\\'")
        replaceAll(value, "\\", "\\\\");
    if (!quote.empty())
        replaceAll(value, "'", quote);
    return percentEncode(value);
}

// The terms of every criterion, each followed by the joiner; a term that needs a value
// is left out for a criterion without one, its joiner is not.
template <class Term>
std::string joined(const std::vector<SearchCriteria>& criteria, std::string_view joiner, Term term)
{
    std::string text;
    for (const SearchCriteria& criterion : criteria) {
        const Ask ask = askOf(criterion.condition);
        if (ask == Ask::isNull || ask == Ask::notNull || criterion.hasValue())
            text += term(criterion, ask);
        text += joiner;
    }
    return text;
}

std::string odataTerm(const SearchCriteria& c, Ask ask, ContainsTerm containsTerm)
{
    const std::string& f = c.fieldName;
    const std::string v = c.fieldValue ? literal(c, "''") : "null";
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
    return containsTerm == ContainsTerm::contains ? "contains(" + f + ",'" + v + "')"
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
            return "+" + f + "+LIKE+'" + literal(c, "\\'") + w + "'";
        case Ask::endsWith:
            return "+" + f + "+LIKE+'" + w + literal(c, "\\'") + "'";
        case Ask::isNull:
            return "+" + f + "=null";
        case Ask::notNull:
            return "+" + f + "!=null";
        case Ask::notEqual:
            return "+" + f + "!='" + literal(c, "\\'") + "'";
        case Ask::compare:
            return "+" + f + c.condition + "'" + literal(c, "\\'") + "'";
        case Ask::contains:
            break;
        }
        return "+" + f + "+LIKE+'" + w + literal(c, "\\'") + w + "'";
    });
    if (text.size() > 4 && text.find("+AND") != std::string::npos)
        text.resize(text.size() - 4);
    return text;
}

std::string CriteriaQueries::findQueryStringSearchCriteriaListForOracleCloudSimilar(
    const std::vector<SearchCriteria>& criteria, std::string_view wildcard)
{
    const std::string w(wildcard);
    return joined(criteria, "&", [&](const SearchCriteria& c, Ask ask) -> std::string {
        const std::string& f = c.fieldName;
        switch (ask) {
        case Ask::startsWith:
            return f + " LIKE'" + literal(c, "''") + w + "'";
        case Ask::endsWith:
            return f + " LIKE'" + w + literal(c, "''") + "'";
        case Ask::isNull:
            return f + " IS NULL";
        case Ask::notNull:
            return f + " IS NOT NULL";
        case Ask::notEqual:
            return f + "<>" + literal(c, "''");
        case Ask::compare:
            return f + c.condition + "'" + literal(c, "''") + "'";
        case Ask::contains:
            break;
        }
        return f + " LIKE '" + w + literal(c, "''") + w + "'";
    });
}

std::string CriteriaQueries::findQueryStringSearchCriteriaListForServiceNow(const std::vector<SearchCriteria>& criteria)
{
    return joined(criteria, "^", [](const SearchCriteria& c, Ask ask) -> std::string {
        const std::string& f = c.fieldName;
        const std::string v = literal(c);
        switch (ask) {
        case Ask::startsWith:
            return f + "STARTSWITH" + v;
        case Ask::endsWith:
            return f + "ENDSWITH" + v;
        case Ask::isNull:
            return f + "IS NULL";
        case Ask::notNull:
            return f + "IS NOT NULL";
        case Ask::notEqual:
            return f + "<>" + v;
        case Ask::compare:
            return f + c.condition + v;
        case Ask::contains:
            break;
        }
        return f + " LIKE" + v;
    });
}

std::string CriteriaQueries::findQueryStringSearchCriteriaListForODATA(const std::vector<SearchCriteria>& criteria,
                                                                      std::optional<EntityType> entityType)
{
    std::string text;
    const ContainsTerm containsTerm = backendProfileOf(entityType).search.containsTerm;
    for (const SearchCriteria& criterion : criteria)
        text += "( " + odataTerm(criterion, askOf(criterion.condition), containsTerm) + " )and";
    if (text.ends_with("and"))
        text.resize(text.size() - 3);
    return text;
}

}  // namespace plexar
