#pragma once
// A unit of work on the local database that rolls back unless committed. Guards
// nest (each is an SQLite savepoint), so a save of several rows can run inside an
// install that has a guard of its own. Commit inner guards before outer ones.
// The destructor never throws.
#include <string>

#include "util/result.h"

namespace plexar {

class DbConnection;

class [[nodiscard]] Transaction final {
public:
    static Result<Transaction> begin(DbConnection& connection);

    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;
    ~Transaction();

    Result<> commit();

private:
    Transaction(DbConnection& connection, std::string name)
        : _connection(&connection), _name(std::move(name)) {}
    void end();

    DbConnection* _connection;  // null once committed, rolled back or moved from
    std::string _name;
};

// Runs `work` (which returns a Result) under one guard: committed when the work
// succeeds, rolled back when it fails. Hands back the work's own result.
template <class Work>
auto inOneTransaction(DbConnection& connection, Work&& work) -> decltype(work())
{
    auto transaction = Transaction::begin(connection);
    if (!transaction)
        return Error{transaction.error()};
    auto done = work();
    if (!done)
        return done;
    if (auto committed = transaction->commit(); !committed)
        return Error{committed.error()};
    return done;
}

}  // namespace plexar
