#pragma once
// Builds the Oracle EBS configuration from table-description files instead of a
// back-end reply. The table pass writes one menu path per table of every file directly
// in the table folder (its fields kept inside the path's definition); the key pass marks
// the key fields the key folder names; the child-path pass links top-level paths that
// share a key field both ways, once across runs. Files are read from the two folders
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

struct EbsFolders {
    std::optional<std::filesystem::path> tables;  // the setting EbsTableFolder
    std::optional<std::filesystem::path> keys;    // the setting EbsKeyFolder
};

inline constexpr std::string_view kEbsApplicationCode = "OracleEBS";

// The entries of a folder, sorted by path; only its regular files with `filesOnly`.
Result<std::vector<std::filesystem::path>> folderEntries(const std::filesystem::path& folder, bool filesOnly);

// The module of a file's product prefix (any letter case); "OTHER" when none.
std::string ebsModuleName(std::string_view prefix);

// The table pass, then the key pass.
Result<> createEbsMenus(DbConnection& database, const EbsFolders& folders);
// The paths written; tables of files whose prefix names no module are skipped.
Result<std::size_t> createEbsMenuPaths(DbConnection& database, const std::filesystem::path& tableFolder);
// Path URL form of a table name -> key field names, from every file of the folder; a
// later table of the same name replaces the earlier list.
Result<std::map<std::string, std::vector<std::string>>> findPrimaryKeys(const std::filesystem::path& keyFolder);
// Marks the key fields of every stored oracleCloudSimilar path; the paths changed.
Result<std::size_t> updateMenuPathsWithPrimaryKeysForEbs(DbConnection& database, const std::filesystem::path& keyFolder);
// The child paths written.
Result<std::size_t> createMenuPathsWithParentPathForAll(DbConnection& database, const std::string& applicationCode,
                                                        EntityType entityType);

}  // namespace plexar
