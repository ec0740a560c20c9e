/*
 * Writes search criteria as URL filter text in one of three query dialects, chosen by the entity
 * type; a type that is neither ServiceNow nor OData, or no type at all, gets the Oracle form. The
 * three term writers share one order: the named conditions, then the comparisons, and last a
 * "contains" match that catches a condition they do not know. They expect values already encoded,
 * and insert field names as they are.
 */
#include "lookup/lookup_criteria_text.h"

#include "util/percent_encoding.h"

namespace plexar {
namespace {

constexpr const char* kComparisons[] = {"=", ">", ">=", "<", "<="};

bool isComparison(const std::string& condition)
{
    for (const char* code : kComparisons)
        if (condition == code)
            return true;
    return false;
}

// STARTS WITH on Name with "Al" gives Name%20LIKE'Al%25', which the server reads as Name
// LIKE'Al%'.
std::string oracleTerm(const std::string& f, const std::string& c, const std::string& v)
{
    if (c == "STARTS WITH")
        return f + "%20LIKE'" + v + "%25'";
    if (c == "ENDS WITH")
        return f + "%20LIKE'%25" + v + "'";
    if (c == "NULL")
        return f + "%20IS%20NULL";
    if (c == "NOT NULL")
        return f + "%20IS%20NOT%20NULL";
    if (c == "!=" || c == "<>")
        return f + "<>" + v;
    if (isComparison(c))
        return f + c + "'" + v + "'";
    // An empty or unknown condition ends here, so it widens the search to "contains" instead of
    // failing.
    return f + "%20LIKE%20'%25" + v + "%25'";
}

std::string serviceNowTerm(const std::string& f, const std::string& c, const std::string& v)
{
    if (c == "STARTS WITH")
        return f + "STARTSWITH" + v;
    if (c == "ENDS WITH")
        return f + "ENDSWITH" + v;
    if (c == "NULL")
        return f + "IS%20NULL";
    if (c == "NOT NULL")
        return f + "IS%20NOT%20NULL";
    if (c == "!=" || c == "<>")
        return f + "<>" + v;
    if (isComparison(c))
        return f + c + v;
    return f + "%20LIKE" + v;
}

std::string oDataTerm(std::optional<EntityType> type, const std::string& f, const std::string& c, const std::string& v)
{
    static const std::vector<std::pair<std::string, std::string>> kOperators = {
        {"=", "eq"}, {"!=", "ne"}, {"<>", "ne"}, {">", "gt"}, {">=", "ge"}, {"<", "lt"}, {"<=", "le"}};
    if (c == "STARTS WITH")
        return "startswith(" + f + ",'" + v + "')";
    if (c == "ENDS WITH")
        return "endswith(" + f + ",'" + v + "')";
    if (c == "NULL")
        return f + "%20eq%20null";
    if (c == "NOT NULL")
        return f + "%20ne%20null";
    for (const auto& [code, written] : kOperators) {
        if (c != code)
            continue;
        // Booleans are bare words in OData: "=" with "true" gives Active%20eq%20true, while "A1"
        // gives Code%20eq%20'A1'. With another operator even "true" is quoted.
        const bool flag = c == "=" && (v == "true" || v == "false");
        return f + "%20" + written + "%20" + (flag ? v : "'" + v + "'");
    }
    // OData 4 has contains(field, value); the older substringof takes its arguments the other way
    // round.
    if (type == EntityType::msDynamics || type == EntityType::msDynamicsBusiness)
        return "contains(" + f + ",'" + v + "')";
    return "substringof('" + v + "'," + f + ")";
}

// Quotes are doubled inside OData and Oracle literals before the value is encoded.
std::string literalOf(const std::string& value)
{
    // O'Neil becomes O''Neil, which both languages read as one quote inside the literal. Encoding
    // first could hide the quote from this loop.
    std::string doubled;
    for (char c : value) {
        doubled += c;
        if (c == '\'')
            doubled += '\'';
    }
    return percentEncode(doubled);
}

}  // namespace

// A missing type equals none of these and so gives false.
bool isODataType(std::optional<EntityType> type)
{
    return type == EntityType::msDynamics || type == EntityType::msDynamicsBusiness || type == EntityType::sapHana
        || type == EntityType::sapHanaCloud || type == EntityType::sapHanaCloudSimilar;
}

std::string lookupCriteriaText(std::optional<EntityType> type, const std::vector<SearchCriteria>& criteria)
{
    std::string text;
    for (const SearchCriteria& criterion : criteria) {
        const std::string& f = criterion.fieldName;
        const std::string& c = criterion.condition;
        if (type == EntityType::serviceNow) {
            // ServiceNow terms put no quotes around the value, so it is encoded without doubling
            // the quotes in it.
            text += serviceNowTerm(f, c, percentEncode(criterion.fieldValue.value_or(""))) + "^";
        } else if (isODataType(type)) {
            // Empty text marks the first term, so "and" stands only between terms:
            // (%20A%20eq%20'1'%20)%20and%20(%20B%20gt%20'2'%20).
            text += (text.empty() ? "" : "%20and%20") + std::string("(%20")
                  + oDataTerm(type, f, c, literalOf(criterion.fieldValue.value_or(""))) + "%20)";
        } else {
            text += oracleTerm(f, c, literalOf(criterion.fieldValue.value_or(""))) + "&";
        }
    }
    return text;
}

}  // namespace plexar
