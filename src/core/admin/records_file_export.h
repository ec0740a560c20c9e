#pragma once
// The records file of the configuration export: eleven record classes, each as a member
// {"items": [rows]}, rows as stored (columns in table order, values unchanged), which is
// the form the configuration import loads. Instance secrets are never part of it.
#include <span>
#include <string_view>

#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DbConnection;

namespace RecordsFileExport {

// The record classes of the file, in file order.
std::span<const std::string_view> recordClasses();

// Every row of a table, as stored; a table that cannot be read fails, naming it.
Result<Json> tableRows(DbConnection& db, std::string_view tableName);

// The file's object. Of the instances, every secret column is null.
Result<Json> recordsFile(DbConnection& db);

}  // namespace RecordsFileExport
}  // namespace plexar
