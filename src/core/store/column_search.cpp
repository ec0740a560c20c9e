/*
 * Turns column values or search criteria into one SELECT text with its bound arguments and the
 * list of column names it mentions. The value or criteria conditions pass through a WhereBuilder,
 * which keeps text, arguments and names in step; pairs of equal columns are appended after it,
 * then LIMIT and OFFSET. No SQL is run here, and the table and column names are written as given,
 * so the caller has to check them before preparing the text.
 */
#include "store/column_search.h"

#include <algorithm>
#include <cctype>

#include "util/json_text.h"

namespace plexar {
namespace {

std::string textOf(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : jsonText(value);
}

std::string upperTrimmed(std::string_view text)
{
    // For "  ab " the first and last kept positions are 2 and 3, so two characters are taken; text
    // of blanks alone gives an empty string.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    std::string out(text.substr(first, last - first + 1));
    // The parameter is unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return out;
}

// Collects conditions joined with " AND " behind " WHERE ".
class WhereBuilder {
public:
    // Holds a reference, so the query must outlive the builder.
    explicit WhereBuilder(ColumnSearchQuery& query) : _query(query) {}

    void add(const std::string& column, const std::string& condition)
    {
        _conditions += (_conditions.empty() ? "" : " AND ") + column + condition;
        _query.columns.push_back(column);
    }
    void add(const std::string& column, const std::string& condition, Json bound)
    {
        // Text and argument are added together, which keeps `args` in the order of the "?" marks.
        add(column, condition);
        _query.args.push_back(std::move(bound));
    }
    std::string text() const { return _conditions.empty() ? "" : " WHERE " + _conditions; }

private:
    ColumnSearchQuery& _query;
    std::string _conditions;
};

void addValueConditions(WhereBuilder& where, const Json& values, bool exactMatch)
{
    // Anything but an object adds no condition, so the query then selects every row unless equal
    // columns narrow it.
    if (!values.is_object())
        return;
    // Null needs IS NULL because "= NULL" never matches in SQL. An exact match binds the value
    // with its JSON type, while LIKE needs text: 42 is bound as "%42%".
    for (const auto& [column, value] : values.items()) {
        if (value.is_null())
            where.add(column, " IS NULL ");
        else if (exactMatch)
            where.add(column, " = ?", value);
        else
            where.add(column, " LIKE ?", "%" + textOf(value) + "%");
    }
}

Result<> addCriteriaConditions(WhereBuilder& where, const std::vector<SearchCriteria>& criteria,
                               bool exactMatch)
{
    for (const auto& criterion : criteria) {
        if (criterion.fieldName.empty())
            return Error{"A search criterion has no field name"};
        // An exact match overrides the operator of every criterion.
        const std::string c = exactMatch ? "=" : criterion.condition;
        const std::string& name = criterion.fieldName;
        const bool hasValue = criterion.fieldValue && !criterion.fieldValue->empty();
        // The null tests come before the check for a value because they need none; a criterion of
        // another kind without a value is skipped.
        if (c == "NULL" || c == "null") {
            where.add(name, " IS NULL ");
        } else if (c == "NOT NULL" || c == "not null") {
            where.add(name, " IS NOT NULL ");
        } else if (!hasValue) {
            continue;
        } else if (c == "STARTS WITH" || c == "starts with") {
            where.add(name, " LIKE ?", *criterion.fieldValue + "%");
        } else if (c == "ENDS WITH" || c == "end with") {
            where.add(name, " LIKE ?", "%" + *criterion.fieldValue);
        } else if (c == "=" || c == "!=" || c == ">" || c == ">=" || c == "<" || c == "<=") {
            where.add(name, " " + c + " ?", *criterion.fieldValue);
        } else {
            where.add(name, " LIKE ?", "%" + *criterion.fieldValue + "%");
        }
    }
    return {};
}

std::string equalColumnsText(const std::string& where,
                             const std::map<std::string, std::string>& pairs,
                             std::vector<std::string>& columns)
{
    std::string text;
    for (const auto& [left, right] : pairs) {
        const std::string a = upperTrimmed(left);
        const std::string b = upperTrimmed(right);
        columns.push_back(a);
        columns.push_back(b);
        // Text from the builder is either empty or longer than " WHERE ", so a size under 6 means
        // no clause has begun. The pair a, b gives " WHERE A = B" then, and " AND A = B" after
        // existing conditions.
        if (text.empty())
            text = where.size() < 6 ? " WHERE " : " AND ";
        else
            text += " AND ";
        text += a + " = " + b;
    }
    return text;
}

}  // namespace

Result<ColumnSearchQuery> buildColumnSearchQuery(const Json& values, std::string_view tableName,
                                                 bool exactMatch,
                                                 const ColumnSearchOptions& options)
{
    // Rejected up front because the OFFSET step below dereferences the limit.
    if (options.offset && !options.limit)
        return Error{"A search offset needs a limit"};

    ColumnSearchQuery query;
    WhereBuilder where(query);
    // A criteria list that is present but empty still replaces `values`, leaving the query without
    // conditions from either.
    if (options.searchCriteriaList) {
        if (auto added = addCriteriaConditions(where, *options.searchCriteriaList, exactMatch); !added)
            return Error{added.error()};
    } else {
        addValueConditions(where, values, exactMatch);
    }

    std::string condition = where.text();
    if (options.equalColumns)
        condition += equalColumnsText(condition, *options.equalColumns, query.columns);

    query.sql = "SELECT * FROM " + std::string(tableName) + " " + condition;
    if (options.limit)
        query.sql += " LIMIT " + std::to_string(*options.limit);
    // The offset counts pages, SQL counts rows: limit 20 with offset 2 skips 40 rows.
    if (options.offset)
        query.sql += " OFFSET  " + std::to_string(*options.limit * *options.offset);
    return query;
}

}  // namespace plexar
