/*
 * Builds database files and compressed assets for tests. SQL is run into a scratch SQLite file,
 * whose bytes are read, compressed and written as the asset; arbitrary bytes can skip those steps
 * and be written directly. Failures in SQLite or in writing the asset are thrown.
 */
#include "support/asset_fixture.h"

#include <sqlite3.h>

#include <stdexcept>

#include "util/file_io.h"
#include "util/gzip.h"

namespace plexar::test {

void writeSqliteFile(const std::filesystem::path& path, const std::string& sql, int version)
{
    std::filesystem::create_directories(path.parent_path());
    // A file left from before would still hold its tables, and CREATE statements would fail on
    // them.
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create test database");
    // The leading semicolon ends SQL that lacks its own; a doubled one is just an empty statement.
    const std::string all = sql + ";PRAGMA user_version = " + std::to_string(version) + ";";
    char* message = nullptr;
    const int rc = sqlite3_exec(db, all.c_str(), nullptr, nullptr, &message);
    // Copied before the message is freed, and thrown after the database is closed.
    const std::string error = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("test database SQL failed: " + error);
}

std::string writeInitialDbAsset(const std::filesystem::path& root, const std::string& sql, int version)
{
    const auto scratch = root / "scratch.sqlite";
    writeSqliteFile(scratch, sql, version);
    auto bytes = readFile(scratch);
    std::filesystem::remove(scratch);
    writeRawInitialDbAsset(root, *gzipCompress(*bytes));
    return *bytes;
}

void writeRawInitialDbAsset(const std::filesystem::path& root, const std::string& bytes)
{
    const auto asset = root / "assets" / "init" / "qorvane_erp.txt";
    std::filesystem::create_directories(asset.parent_path());
    if (!writeFileAtomically(asset, bytes))
        throw std::runtime_error("cannot write test asset");
}

}  // namespace plexar::test
