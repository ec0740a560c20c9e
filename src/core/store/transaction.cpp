/*
 * Opens a savepoint in begin and ends it by RELEASE in commit or by a rollback in the destructor.
 * The connection's depth counter rises and falls with the guards, which gives nested ones
 * different names.
 */
#include "store/transaction.h"

#include <utility>

#include "store/db_connection.h"
#include "util/log.h"

namespace plexar {

Result<Transaction> Transaction::begin(DbConnection& connection)
{
    // With no guard open the name is plexar_sp_1; inside that one it is plexar_sp_2.
    std::string name = "plexar_sp_" + std::to_string(connection._savepointDepth + 1);
    if (auto begun = connection.executeChecked("SAVEPOINT " + name); !begun)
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
    auto rolledBack = _connection->executeChecked("ROLLBACK TO " + _name);
    // ROLLBACK TO undoes the work but leaves the savepoint open; RELEASE removes it.
    if (rolledBack)
        rolledBack = _connection->executeChecked("RELEASE " + _name);
    if (!rolledBack)
        _connection->log().write("Transaction rollback failed: " + rolledBack.error());
    end();
}

Result<> Transaction::commit()
{
    if (!_connection)
        return Error{"The transaction has ended already"};
    // When this fails the guard stays active, so the destructor still rolls back.
    if (auto released = _connection->executeChecked("RELEASE " + _name); !released)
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
