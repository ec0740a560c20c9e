#pragma once
// Builds initial-database assets for tests: an SQLite file made from the given
// SQL and stored version, GZIP-compressed under <root>/assets/init/qorvane_erp.txt.
#include <filesystem>
#include <string>

namespace plexar::test {

// Writes an SQLite database file at `path` from `sql`, stamped with `version`.
void writeSqliteFile(const std::filesystem::path& path, const std::string& sql, int version);

// Writes the initial-database asset below `root` and returns the decompressed bytes.
std::string writeInitialDbAsset(const std::filesystem::path& root, const std::string& sql,
                                int version);

// Writes arbitrary bytes as the initial-database asset below `root`.
void writeRawInitialDbAsset(const std::filesystem::path& root, const std::string& bytes);

}  // namespace plexar::test
