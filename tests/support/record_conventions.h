#pragma once
// Checks of what every stored record class promises the record registry: its column list
// holds exactly its table's columns (in the repository's order), each column fills a
// member of its own under the column name and under its camelCase form, the metadata
// lists name its own columns, and its row map reads back into the same record.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/schema/table_schemas.h"
#include "util/json.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar::test {

// The column names of a CREATE TABLE text, in table order.
inline std::vector<std::string> createTableColumns(std::string_view table)
{
    const std::string_view sql = createTableSql(table).value_or("");
    const std::size_t open = sql.find('(');
    const std::size_t close = sql.rfind(')');
    std::vector<std::string> columns;
    if (open == std::string_view::npos || close == std::string_view::npos)
        return columns;
    for (const std::string& definition : splitText(sql.substr(open + 1, close - open - 1), ",")) {
        const std::string_view trimmed = trimText(definition);
        columns.emplace_back(trimmed.substr(0, trimmed.find(' ')));
    }
    return columns;
}

// A map holding `value` under every column of R.
template <class R>
Json everyColumn(const Json& value)
{
    Json map = Json::object();
    for (const std::string& column : R::columnNames())
        map[column] = value;
    return map;
}

// `repositoryOrder`: the column list when it differs from the table's order.
template <class R>
void expectRecordConventions(std::optional<std::vector<std::string>> repositoryOrder = std::nullopt)
{
    SCOPED_TRACE(std::string(R::kClassName));
    const std::vector<std::string> tableColumns = createTableColumns(R::kTableName);
    ASSERT_FALSE(tableColumns.empty()) << "no CREATE TABLE text for " << R::kTableName;
    const std::vector<std::string>& columns = R::columnNames();
    EXPECT_EQ(columns, repositoryOrder.value_or(tableColumns));
    std::vector<std::string> sortedColumns = columns;
    std::vector<std::string> sortedTable = tableColumns;
    std::ranges::sort(sortedColumns);
    std::ranges::sort(sortedTable);
    EXPECT_EQ(sortedColumns, sortedTable);

    const R empty;
    EXPECT_EQ(R::fromMap(Json::object()), empty);
    // A numeric text suits text and integer columns alike.
    std::vector<R> singles;
    for (const std::string& column : columns) {
        const R single = R::fromMap(Json{{column, "7"}});
        EXPECT_NE(single, empty) << column << " fills no member";
        const std::string camel = StringExtension::snakeToCamelCase(column).value_or("");
        EXPECT_EQ(R::fromMap(Json{{camel, "7"}}), single) << camel << " differs from " << column;
        for (std::size_t i = 0; i < singles.size(); ++i)
            EXPECT_NE(singles[i], single) << columns[i] << " and " << column << " fill one member";
        singles.push_back(single);
    }

    const auto namesColumns = [&](const std::vector<std::string>& list, const char* what) {
        for (const std::string& name : list)
            EXPECT_NE(std::ranges::find(columns, name), columns.end()) << what << " " << name;
    };
    namesColumns(empty.entityColumnNames, "entityColumnNames");
    namesColumns(empty.requiredColumnNames, "requiredColumnNames");
    namesColumns(empty.checkBoxColumnNames, "checkBoxColumnNames");
    namesColumns(empty.hiddenColumnNames, "hiddenColumnNames");
    namesColumns(empty.readOnlyColumnNames, "readOnlyColumnNames");
    if (!empty.entityColumnNames.empty()) {
        EXPECT_EQ(empty.entityColumnNames, columns);
    }
    if (!empty.entityTableName.empty()) {
        EXPECT_EQ(empty.entityTableName, R::kTableName);
    }
}

// The row map has `keyOrder` as its keys, reads back into the same record, and writes a
// missing id as -1.
template <class R>
void expectRowMapRoundTrip(const std::vector<std::string>& keyOrder)
{
    SCOPED_TRACE(std::string(R::kClassName));
    const R record = R::fromMap(everyColumn<R>("7"));
    const Json row = record.toMapFromEntity();
    std::vector<std::string> keys;
    for (const auto& [key, value] : row.items())
        keys.push_back(key);
    EXPECT_EQ(keys, keyOrder);
    EXPECT_EQ(R::fromMap(row), record);
    EXPECT_EQ(R().toMapFromEntity()["id"], -1);
}

}  // namespace plexar::test
