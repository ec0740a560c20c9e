/*
 * Turns the rows of two tables into SQL value tuples, split by application code and cut into files
 * of limited length. For each entry of kKinds, tupleFiles lets groupedTuples step through the
 * table and write its rows with tupleOf, then appendFiles cuts the groups into numbered files. A
 * table's tuples are all held in memory before its first file is made, and an error in either
 * table discards the whole result.
 */
#include "admin/tuple_files_export.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include <sqlite3.h>

#include "admin/configuration_file_text.h"
#include "configuration/configuration_files.h"
#include "store/db_connection.h"
#include "store/sqlite_statement.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar::TupleFilesExport {
namespace {

struct Kind {
    std::string_view member;
    std::string_view table;
    std::string_view nameInfix;
    std::size_t tuplesPerFile;
};

// The order here is the order of the files in the result. The infix keeps the two kinds apart:
// code "abc" gives "plexar_abc_1" and "plexar_abc_mff_1".
constexpr Kind kKinds[] = {{"MenuPath", "menu_path", "_", kMenuPathsPerFile},
                           {"MenuFormField", "menu_form_field", "_mff_", kFormFieldsPerFile}};

// An application's tuples, in row order.
using Group = std::pair<std::string, std::vector<std::string>>;

// The code becomes part of a file name in the export folder: it may not lead out of it,
// name another folder or change the extension.
Result<> checkFileNamePart(const std::string& code)
{
    // The parameter is unsigned because, where char is signed, the bytes of non-ASCII letters
    // would be negative and be refused as control characters.
    const bool safe = std::ranges::none_of(code, [](unsigned char c) {
        return c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':' || c == '.';
    });
    if (safe)
        return {};
    return Error{"the application code \"" + code + "\" cannot be part of a file name"};
}

Error unreadable(const Kind& kind, std::string_view why)
{
    return Error{"the table " + std::string(kind.table) + " cannot be read: " + std::string(why)};
}

std::string_view columnText(sqlite3_stmt* row, int column)
{
    // The text is asked for before its length, since sqlite3_column_text may convert the value and
    // so change the byte count. The view lasts only until the statement steps on; SQL NULL gives
    // an empty one.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string_view();
}

void appendInteger(std::string& out, std::int64_t value)
{
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and its error code needs no check.
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, written.ptr);
}

// The tuple of the current row, written straight from its columns.
std::string tupleOf(sqlite3_stmt* row, int columnCount)
{
    std::string tuple = "(";
    tuple.reserve(512);
    for (int column = 0; column < columnCount; ++column) {
        if (column > 0)
            tuple += ',';
        switch (sqlite3_column_type(row, column)) {
        case SQLITE_NULL: tuple += "NULL"; break;
        case SQLITE_INTEGER: appendInteger(tuple, sqlite3_column_int64(row, column)); break;
        case SQLITE_FLOAT: tuple += sqlLiteral(Json(sqlite3_column_double(row, column))); break;
        default: appendQuotedText(tuple, columnText(row, column));
        }
    }
    tuple += ')';
    return tuple;
}

// The tuples of every row, grouped by application code; rows read in stored order.
Result<std::vector<Group>> groupedTuples(DbConnection& db, const Kind& kind)
{
    const auto columns = ConfigurationFiles::tupleColumns(kind.member);
    // The SELECT below is built from the same list, so a position in the list is also the column's
    // index in the row.
    const int codeColumn = static_cast<int>(std::ranges::find(columns, "application_code") - columns.begin());
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < columns.size(); ++i)
        sql += (i == 0 ? "" : ", ") + std::string(columns[i]);
    sql += " FROM " + std::string(kind.table);
    auto database = db.database();
    if (!database)
        return unreadable(kind, database.error());
    auto statement = Statement::prepare(*database, sql);
    if (!statement)
        return unreadable(kind, statement.error());

    std::vector<Group> groups;
    for (auto step = statement->step(); step != Statement::Step::Done; step = statement->step()) {
        // A failed step is kept apart from the end of the rows, so a half-read table does not pass
        // for a complete one.
        if (step == Statement::Step::Failed)
            return unreadable(kind, sqlite3_errmsg(*database));
        sqlite3_stmt* row = statement->handle();
        const std::string_view stored = columnText(row, codeColumn);
        // Copied, as the view points into SQLite's own memory while the code outlives the row as
        // its group's key.
        std::string code = StringExtension::isNotNull(stored) ? std::string(stored) : std::string();
        if (equalsIgnoringCase(code, "local"))
            continue;
        auto group = std::ranges::find(groups, code, &Group::first);
        // A code is checked once, when its first row opens a group. Rows of "local" have been
        // skipped by then.
        if (group == groups.end()) {
            if (auto checked = checkFileNamePart(code); !checked)
                return Error{checked.error()};
            groups.emplace_back(std::move(code), std::vector<std::string>{});
            // emplace_back may move the vector's storage, so the iterator is taken anew.
            group = std::prev(groups.end());
        }
        group->second.push_back(tupleOf(row, static_cast<int>(columns.size())));
    }
    return groups;
}

void appendFiles(const Kind& kind, std::vector<Group>& groups, std::vector<TupleFile>& files)
{
    for (auto& [code, tuples] : groups) {
        // With 25000 menu-path tuples, first runs 0, 10000, 20000 and gives files 1 to 3, the last
        // with 5000.
        for (std::size_t first = 0, n = 1; first < tuples.size(); first += kind.tuplesPerFile, ++n) {
            const auto end = tuples.begin() + static_cast<std::ptrdiff_t>(std::min(first + kind.tuplesPerFile, tuples.size()));
            Json list = Json::array();
            for (auto tuple = tuples.begin() + static_cast<std::ptrdiff_t>(first); tuple != end; ++tuple)
                list.push_back(std::move(*tuple));
            files.push_back({"plexar_" + code + std::string(kind.nameInfix) + std::to_string(n),
                             Json{{std::string(kind.member), std::move(list)}}});
        }
    }
}

}  // namespace

Result<std::vector<TupleFile>> tupleFiles(DbConnection& db)
{
    std::vector<TupleFile> files;
    for (const Kind& kind : kKinds) {
        auto groups = groupedTuples(db, kind);
        if (!groups)
            return Error{groups.error()};
        appendFiles(kind, *groups, files);
    }
    return files;
}

}  // namespace plexar::TupleFilesExport
