#pragma once
// Readers of configuration files. A file is the Base64 text of the GZIP of one
// UTF-8 JSON object, in one of two forms:
//  - tuple form: {"MenuPath": [tuple, ...], "MenuFormField": [tuple, ...]}, each
//    tuple the SQL value list of one row in the fixed column order below;
//  - record form: {"<RecordClass>": {"items": [row, ...]}, ...}, rows as column maps.
// Every file is loaded in one transaction: on any error nothing of it is kept.
// Values from a file are always bound, never spliced into SQL.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DbConnection;
class SecretStore;

namespace ConfigurationFiles {

inline constexpr std::size_t kTuplesPerInsert = 150;

// What reading one file may cost in memory, its inflated text and the value read from it
// together: 256 times the file's size, and 16 MiB for any file. A configuration costs up
// to some 80 times its size (rows of form fields with many empty columns), a file of
// nothing but empty lists some 18,000 times.
inline constexpr std::size_t kMemoryBudgetPerFileByte = 256;
inline constexpr std::size_t kMinimumMemoryBudget = std::size_t{16} * 1024 * 1024;
std::size_t memoryBudget(std::size_t fileBytes);

// Trimmed text -> Base64 -> GZIP -> UTF-8 JSON; the result is a JSON object. A file
// that inflates past the default InflateLimit, or past its memory budget, fails before
// anything else is read; one whose JSON passes the default JsonBounds (nesting, number of
// values) or would take the rest of the budget fails as soon as the reading reaches that
// point. Each failure names the limit.
Result<Json> decode(std::string_view fileText);

// The columns a tuple of "MenuPath" or "MenuFormField" carries, in file order;
// empty for any other member name.
std::span<const std::string_view> tupleColumns(std::string_view memberName);

// One tuple: "(" literal {"," literal} ")" with blanks around the parts; a literal
// is a single-quoted text ('' stands for '), a number or NULL. Gives the values,
// which must be exactly `columnCount`.
Result<std::vector<Json>> parseTuple(std::string_view tuple, std::size_t columnCount);

// Inserts the tuples of every member of a decoded tuple-form file, 150 rows per
// statement.
Result<> loadTupleForm(DbConnection& connection, const Json& file);

// The record classes a record-form file may carry.
std::span<const std::string_view> recordClassNames();

// Creates missing tables and inserts every row of a decoded record-form file as a
// new record (a row's "id" is dropped). Menu paths are imported first, and the form
// fields of the file follow their paths to the new ids. Chart definitions get their
// default type or code; the secrets of instances go to `secrets`.
Result<> loadRecordForm(DbConnection& connection, SecretStore& secrets, const Json& file);

}  // namespace ConfigurationFiles
}  // namespace plexar
