#include "store/transaction.h"

#include <utility>

#include "store/db_connection.h"
#include "store/sqlite_statement.h"
#include "util/log.h"

namespace plexar {

Result<Transaction> Transaction::begin(DbConnection& connection)
{
    auto db = connection.database();
    if (!db)
        return Error{db.error()};
    std::string name = "plexar_sp_" + std::to_string(connection._savepointDepth + 1);
    if (auto begun = executeSql(*db, "SAVEPOINT " + name); !begun)
        return Error{begun.error()};
    ++connection._savepointDepth;
    return Transaction(connection, std::move(name));
}

Transaction::Transaction(Transaction&& other) noexcept
    : _connection(std::exchange(other._connection, nullptr)), _name(std::move(other._name))
{
}

Transaction::~Transaction()
{
    if (!_connection)
        return;
    auto db = _connection->database();
    if (db) {
        auto rolledBack = executeSql(*db, "ROLLBACK TO " + _name);
        if (rolledBack)
            rolledBack = executeSql(*db, "RELEASE " + _name);
        if (!rolledBack)
            _connection->log().write("Transaction rollback failed: " + rolledBack.error());
    }
    end();
}

Result<> Transaction::commit()
{
    if (!_connection)
        return Error{"The transaction has ended already"};
    auto db = _connection->database();
    if (!db)
        return Error{db.error()};
    if (auto released = executeSql(*db, "RELEASE " + _name); !released)
        return released;
    end();
    return {};
}

void Transaction::end()
{
    --_connection->_savepointDepth;
    _connection = nullptr;
}

}  // namespace plexar
