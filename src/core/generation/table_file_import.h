#pragma once
// Builds a configuration from a back-end's exported table descriptions instead of its
// replies: table files (a JSON object per file: table name -> columns with "ColumName",
// "DataType" and "DataLength") and key files (table name -> key columns), the file name's
// first part the product prefix of its tables. The paths written are of the system that
// types described tables (SystemRoles::typesDescribedTables, backend/default_systems.h).
// The table pass writes one menu path per table of every file directly in the table
// folder (its fields kept inside the path's definition); the key pass marks the key fields
// the key folder names; the child-path pass links top-level paths that share a key field
// both ways, once across runs. Files are read from the two folders
// only. Every pass waits for its writes, and fails with the first that was not stored.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/enums.h"
#include "util/result.h"

namespace plexar {

class DbConnection;

struct TableFileFolders {
    std::optional<std::filesystem::path> tables;  // the setting EbsTableFolder
    std::optional<std::filesystem::path> keys;    // the setting EbsKeyFolder
};

inline constexpr std::string_view kTableFileApplicationCode = "OracleEBS";

// The entries of a folder, sorted by path; only its regular files with `filesOnly`.
Result<std::vector<std::filesystem::path>> folderEntries(const std::filesystem::path& folder, bool filesOnly);

// The module of a file's product prefix (any letter case); "OTHER" when none.
std::string moduleOfTablePrefix(std::string_view prefix);

// The table pass, then the key pass.
Result<> createMenusFromTableFiles(DbConnection& database, const TableFileFolders& folders);
// The paths written; tables of files whose prefix names no module are skipped.
Result<std::size_t> createMenuPathsFromTableFiles(DbConnection& database, const std::filesystem::path& tableFolder);
// Path URL form of a table name -> key field names, from every file of the folder; a
// later table of the same name replaces the earlier list.
Result<std::map<std::string, std::vector<std::string>>> findPrimaryKeys(const std::filesystem::path& keyFolder);
// Marks the key fields of every stored path of the described tables' type; the paths changed.
Result<std::size_t> markKeyFieldsFromKeyFiles(DbConnection& database, const std::filesystem::path& keyFolder);
// The child paths written.
Result<std::size_t> createMenuPathsWithParentPathForAll(DbConnection& database, const std::string& applicationCode,
                                                        EntityType entityType);

}  // namespace plexar
