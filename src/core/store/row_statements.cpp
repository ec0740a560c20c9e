/*
 * Builds INSERT and UPDATE text with ? marks in place of values, so the caller must bind the
 * values in the row's own column order, and for an update the id last. Each call first checks
 * whether the kept text fits the table and columns, and builds and remembers a new one if not. The
 * returned reference points into that kept text and holds until the next call of the same kind
 * with another table or other columns.
 */
#include "store/row_statements.h"

#include <algorithm>

namespace plexar {

bool RowStatements::Text::fits(std::string_view tableName, const RowValues& row) const
{
    // The four-iterator equal also compares lengths, and order counts: after (a, b), a row (b, a)
    // is built anew. The test for empty sql keeps a fresh Text from matching.
    return !sql.empty() && table == tableName
        && std::equal(columns.begin(), columns.end(), row.begin(), row.end(),
                      [](const std::string& column, const RowEntry& entry) { return column == entry.column; });
}

void RowStatements::Text::remember(std::string_view tableName, const RowValues& row, std::string text)
{
    table = tableName;
    columns.clear();
    for (const auto& entry : row)
        columns.emplace_back(entry.column);
    sql = std::move(text);
}

const std::string& RowStatements::insert(std::string_view tableName, const RowValues& row)
{
    if (_insert.fits(tableName, row))
        return _insert.sql;
    std::string sql = "INSERT INTO " + std::string(tableName);
    if (row.empty()) {
        sql += " DEFAULT VALUES";
    } else {
        std::string placeholders;
        char separator = '(';
        for (const auto& entry : row) {
            sql += separator;
            sql += entry.column;
            placeholders += placeholders.empty() ? "?" : ", ?";
            separator = ',';
        }
        sql += ") VALUES (" + placeholders + ")";
    }
    _insert.remember(tableName, row, std::move(sql));
    return _insert.sql;
}

const std::string& RowStatements::update(std::string_view tableName, const RowValues& row)
{
    if (_update.fits(tableName, row))
        return _update.sql;
    std::string sql = "UPDATE " + std::string(tableName) + " SET ";
    for (const auto& entry : row) {
        sql += entry.column;
        sql += " = ?, ";
    }
    // Drops the trailing ", ", so "UPDATE t SET a = ?, " becomes "UPDATE t SET a = ?". Without a
    // column it would cut into "SET " instead, hence the need for at least one.
    sql.resize(sql.size() - 2);
    _update.remember(tableName, row, sql + " WHERE id = ?");
    return _update.sql;
}

}  // namespace plexar
