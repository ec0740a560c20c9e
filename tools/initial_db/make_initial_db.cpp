// Host tool: writes the initial database asset. Usage:
//   plexar_make_initial_db OUTPUT SEED.sql...
// Creates every local table from its creation text, runs the seed files in order,
// stamps the current schema version and writes the GZIP of the file to OUTPUT.
#include <sqlite3.h>

#include <filesystem>
#include <iostream>

#include "store/db_connection.h"
#include "store/schema/table_schemas.h"
#include "util/file_io.h"
#include "util/gzip.h"

namespace {

// SQLite runs the statements of the text one after another and stops at the first error, so a
// whole seed file can be passed in one call.
bool exec(sqlite3* db, const std::string& sql, const std::string& what)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    std::cerr << what << ": " << (message ? message : "unknown error") << '\n';
    // SQLite allocated the message, so its own function must free it; null is accepted.
    sqlite3_free(message);
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace plexar;
    if (argc < 2) {
        std::cerr << "usage: plexar_make_initial_db OUTPUT [SEED.sql...]\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    // Appends to the full name: out.gz gives out.gz.sqlite beside it.
    std::filesystem::path scratch = output;
    scratch += ".sqlite";
    std::filesystem::create_directories(output.parent_path());
    // Tables left over from an earlier run could clash with the creation below.
    std::filesystem::remove(scratch);

    sqlite3* db = nullptr;
    if (sqlite3_open(scratch.c_str(), &db) != SQLITE_OK) {
        std::cerr << "cannot create " << scratch << '\n';
        return 1;
    }
    // One transaction spans tables and seeds, so a seed file must not contain its own BEGIN.
    bool ok = exec(db, "BEGIN", "begin");
    // Tables come before the seeds that fill them; after a failure the remaining steps are
    // skipped.
    for (const auto& schema : allTableSchemas())
        ok = ok && exec(db, std::string(schema.createSql), std::string(schema.tableName));
    for (int i = 2; ok && i < argc; ++i) {
        auto seed = readFile(argv[i]);
        ok = seed && exec(db, *seed, argv[i]);
    }
    // VACUUM cannot run inside a transaction, so it has to follow COMMIT.
    ok = ok && exec(db, "PRAGMA user_version = " + std::to_string(DbConnection::kSchemaVersion), "version")
        && exec(db, "COMMIT", "commit") && exec(db, "VACUUM", "vacuum");
    sqlite3_close(db);
    if (!ok)
        return 1;

    auto bytes = readFile(scratch);
    // The first error is carried along to the single check below.
    auto packed = bytes ? gzipCompress(*bytes) : Result<std::string>(Error{bytes.error()});
    auto written = packed ? writeFileAtomically(output, *packed) : Result<>(Error{packed.error()});
    std::filesystem::remove(scratch);
    if (!written) {
        std::cerr << written.error() << '\n';
        return 1;
    }
    return 0;
}
