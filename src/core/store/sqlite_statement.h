#pragma once
// RAII over the SQLite C API: a prepared statement that binds `Json` values and
// reads rows as `Json` objects (columns in result order). Errors carry
// sqlite3_errmsg.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "util/json.h"
#include "util/result.h"
#include "util/row_values.h"

namespace plexar {

// Finalizes a statement the Statement owns; a borrowed (cached) one is only reset
// for its next use.
struct StatementDeleter {
    bool borrowed = false;
    void operator()(sqlite3_stmt* statement) const noexcept
    {
        if (!borrowed) {
            sqlite3_finalize(statement);
            return;
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

class Statement {
public:
    // Prepares exactly one statement; trailing text other than blanks and ";" is
    // rejected, so one call never runs two statements.
    static Result<Statement> prepare(sqlite3* db, std::string_view sql);
    // Uses a statement that stays prepared elsewhere (a cache); it is reset, not
    // finalized, when this object goes.
    static Statement borrow(sqlite3* db, sqlite3_stmt* statement);
    // Gives up ownership of an owned statement (for a cache to keep).
    sqlite3_stmt* release() { return _statement.release(); }

    // Binds the values to ?1, ?2, ... in order. Booleans bind as 1/0, objects and
    // arrays as their JSON text.
    Result<> bind(const std::vector<Json>& values);
    // The same for row values; borrowed texts are bound without a copy, as by bindRow.
    Result<> bind(std::span<const RowValue> values);
    // Binds a row's values in its order, then `last` when given. Borrowed texts are bound
    // without a copy: the row must outlive this statement's use.
    Result<> bindRow(const RowValues& row, const RowValue* last = nullptr);

    enum class Step { Row, Done, Failed };
    Step step();

    // The current row as an object keyed by column name.
    Json row() const;

    // Steps to the end, collecting the rows.
    Result<Json> readAll();
    // Steps once; for statements that return no rows.
    Result<> run();

    sqlite3_stmt* handle() const { return _statement.get(); }

private:
    Statement(sqlite3* db, sqlite3_stmt* statement, bool borrowed = false)
        : _db(db), _statement(statement, StatementDeleter{borrowed}) {}
    Error lastError() const;
    Result<> bindOne(int index, const RowValue& value);

    sqlite3* _db;
    std::unique_ptr<sqlite3_stmt, StatementDeleter> _statement;
};

// Runs one statement without parameters; its rows, if any, are dropped.
Result<> executeSql(sqlite3* db, std::string_view sql);

}  // namespace plexar
