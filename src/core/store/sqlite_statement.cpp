#include "store/sqlite_statement.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "util/json_text.h"

namespace plexar {
namespace {

bool onlyTerminators(const char* begin, const char* end)
{
    return std::all_of(begin, end, [](char c) {
        return c == ';' || c == ' ' || c == '\n' || c == '\r' || c == '\t';
    });
}

// The column's value is fetched once and read through its handle: each sqlite3_column_*
// call locks the connection on its own. The handle is only valid until the next step, on
// the thread that steps the statement, which is how it is used here.
Json columnValue(sqlite3_stmt* statement, int column)
{
    sqlite3_value* value = sqlite3_column_value(statement, column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return sqlite3_value_int64(value);
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
        return std::string(bytes ? bytes : "", std::size_t(sqlite3_value_bytes(value)));
    }
    default:
        return nullptr;
    }
}

// Adds the current row to `rows`, its entries in column order without looking for their
// keys, which are all different. Room for every column first: a growing object copies its
// entries, keys and values, each time it moves.
void appendRow(Json& rows, sqlite3_stmt* statement, const std::vector<std::string>& names)
{
    auto& members = rows.emplace_back(Json::object()).get_ref<Json::object_t&>();
    members.reserve(names.size());
    for (std::size_t column = 0; column < names.size(); ++column)
        members.emplace_back(names[column], columnValue(statement, int(column)));
}

bool allDifferent(std::vector<std::string_view> names)
{
    std::ranges::sort(names);
    return std::ranges::adjacent_find(names) == names.end();
}

}  // namespace

Result<Statement> Statement::prepare(sqlite3* db, std::string_view sql)
{
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &raw, &tail) != SQLITE_OK)
        return Error{sqlite3_errmsg(db)};
    Statement statement(db, raw);
    if (!raw)
        return Error{"no statement in the SQL text"};
    if (tail && !onlyTerminators(tail, sql.data() + sql.size()))
        return Error{"more than one statement in the SQL text"};
    return statement;
}

Statement Statement::borrow(sqlite3* db, sqlite3_stmt* statement)
{
    return Statement(db, statement, true);
}

Result<> Statement::bind(const std::vector<Json>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (auto bound = bindOne(int(i) + 1, rowValueOf(values[i])); !bound)
            return bound;
    return {};
}

Result<> Statement::bind(std::span<const RowValue> values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (auto bound = bindOne(int(i) + 1, values[i]); !bound)
            return bound;
    return {};
}

Result<> Statement::bindRow(const RowValues& row, const RowValue* last)
{
    int index = 1;
    for (const auto& [column, value] : row)
        if (auto bound = bindOne(index++, value); !bound)
            return bound;
    return last ? bindOne(index, *last) : Result<>();
}

// A borrowed text stays where it is until the statement is reset, so SQLite may read it
// in place; an owned one goes with the value and is copied.
Result<> Statement::bindOne(int index, const RowValue& value)
{
    sqlite3_stmt* s = handle();
    const int rc = std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::nullptr_t>)
                return sqlite3_bind_null(s, index);
            else if constexpr (std::is_same_v<V, bool>)
                return sqlite3_bind_int(s, index, v ? 1 : 0);
            else if constexpr (std::is_same_v<V, std::int64_t>)
                return sqlite3_bind_int64(s, index, v);
            else if constexpr (std::is_same_v<V, double>)
                return sqlite3_bind_double(s, index, v);
            else if constexpr (std::is_same_v<V, std::string_view>)
                return sqlite3_bind_text(s, index, v.data(), int(v.size()), SQLITE_STATIC);
            else
                return sqlite3_bind_text(s, index, v.data(), int(v.size()), SQLITE_TRANSIENT);
        },
        value);
    return rc == SQLITE_OK ? Result<>() : lastError();
}

Statement::Step Statement::step()
{
    switch (sqlite3_step(handle())) {
    case SQLITE_ROW:
        return Step::Row;
    case SQLITE_DONE:
        return Step::Done;
    default:
        return Step::Failed;
    }
}

Json Statement::row() const
{
    Json row = Json::object();
    const int count = sqlite3_column_count(handle());
    for (int column = 0; column < count; ++column)
        row[sqlite3_column_name(handle(), column)] = columnValue(handle(), column);
    return row;
}

Result<Json> Statement::readAll()
{
    // The column names are those of every row: read them once, and when they are all
    // different add each row's entries without looking for their keys.
    std::vector<std::string> names;
    const int count = sqlite3_column_count(handle());
    for (int column = 0; column < count; ++column)
        names.emplace_back(sqlite3_column_name(handle(), column));
    const bool distinct = allDifferent({names.begin(), names.end()});

    Json rows = Json::array();
    for (;;) {
        switch (step()) {
        case Step::Row:
            if (!distinct) {
                rows.push_back(row());
                break;
            }
            appendRow(rows, handle(), names);
            break;
        case Step::Done:
            return rows;
        case Step::Failed:
            return lastError();
        }
    }
}

Result<> Statement::run()
{
    Step result = step();
    while (result == Step::Row)
        result = step();
    if (result == Step::Failed)
        return lastError();
    return {};
}

Error Statement::lastError() const { return Error{sqlite3_errmsg(_db)}; }

Result<> executeSql(sqlite3* db, std::string_view sql)
{
    auto statement = Statement::prepare(db, sql);
    if (!statement)
        return Error{statement.error()};
    return statement->run();
}

}  // namespace plexar
