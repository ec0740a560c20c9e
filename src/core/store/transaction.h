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

}  // namespace plexar
