#pragma once
// The SQL text of the row writes (INSERT and UPDATE by id), built from a row's columns.
// The last text of each kind is kept, so a run of rows with the same columns, as a bulk
// save writes, builds it once.
#include <string>
#include <string_view>
#include <vector>

#include "util/row_values.h"

namespace plexar {

class RowStatements {
public:
    // "INSERT INTO t (a, b) VALUES (?, ?)", or "... DEFAULT VALUES" for no columns.
    const std::string& insert(std::string_view tableName, const RowValues& row);
    // "UPDATE t SET a = ?, b = ? WHERE id = ?"; the row has at least one column.
    const std::string& update(std::string_view tableName, const RowValues& row);

private:
    struct Text {
        std::string table;
        std::vector<std::string> columns;
        std::string sql;

        bool fits(std::string_view tableName, const RowValues& row) const;
        void remember(std::string_view tableName, const RowValues& row, std::string text);
    };

    Text _insert;
    Text _update;
};

}  // namespace plexar
