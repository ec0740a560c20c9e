#pragma once
// The description a record gives its TableRecord base: its columns and the table metadata
// a new record carries. Included only by the sources of such records, each of which
// defines the description and then compiles its bases:
//
//     const RecordLayout<Module> Module::kLayout{kFields, TableDescription::fullTable};
//     template struct TableRecord<Module>;
#include <span>
#include <string_view>

#include "definition/record_fields.h"
#include "definition/record_text.h"
#include "definition/table_metadata.h"
#include "definition/table_record.h"

namespace plexar {

// How much of its table a new record describes, as its own definition says.
enum class TableDescription {
    none,
    tableName,
    columnNames,
    tableNameAndColumns,
    fullTable,  // name, columns, CREATE TABLE text and key "id"
};

template <class R>
struct RecordLayout {
    std::span<const RecordField<R>> fields;
    TableDescription description = TableDescription::none;
    std::span<const std::string_view> checkBoxColumns = {};
    std::span<const std::string_view> readOnlyColumns = {};
    std::span<const std::string_view> requiredColumns = {};
};

namespace record_layout_detail {

inline std::vector<std::string> names(std::span<const std::string_view> columns)
{
    return {columns.begin(), columns.end()};
}

}  // namespace record_layout_detail

template <class R>
TableRecord<R>::TableRecord()
{
    const RecordLayout<R>& described = R::kLayout;
    switch (described.description) {
    case TableDescription::none:
        break;
    case TableDescription::tableName:
        entityTableName = R::kTableName;
        break;
    case TableDescription::columnNames:
        entityColumnNames = R::columnNames();
        break;
    case TableDescription::tableNameAndColumns:
        entityTableName = R::kTableName;
        entityColumnNames = R::columnNames();
        break;
    case TableDescription::fullTable:
        setTableMetadata(*this, R::kTableName, R::columnNames());
        break;
    }
    checkBoxColumnNames = record_layout_detail::names(described.checkBoxColumns);
    readOnlyColumnNames = record_layout_detail::names(described.readOnlyColumns);
    requiredColumnNames = record_layout_detail::names(described.requiredColumns);
}

template <class R>
const std::vector<std::string>& TableRecord<R>::columnNames()
{
    static const std::vector<std::string> names = recordColumnNames<R>(R::kLayout.fields);
    return names;
}

template <class R>
R TableRecord<R>::fromMap(const Json& map)
{
    R record;
    readRecordFields<R>(record, map, R::kLayout.fields);
    return record;
}

template <class R>
std::string TableRecord<R>::toString() const
{
    const R& record = static_cast<const R&>(*this);
    return recordText(R::kClassName, writeRecordFields<R>(record, R::kLayout.fields), record);
}

template <class R>
RowValues SavedTableRecord<R>::toRowValues() const
{
    return newRecordRowValues<R>(static_cast<const R&>(*this), R::kLayout.fields);
}

template <class R>
Json SavedTableRecord<R>::toMapFromEntity() const
{
    return toRowMap(static_cast<const R&>(*this).toRowValues());
}

}  // namespace plexar
