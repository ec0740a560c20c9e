#pragma once
// The repository of one record class: the row operations of DbRepository plus the
// ones that hand out records. Rows become records through `recordOf` (by default
// `fromMap`), which a record's own repository may replace; a row that cannot become
// a record fails the read.
#include <optional>
#include <vector>

#include "definition/db_repository.h"
#include "definition/record_from_row.h"

namespace plexar {

template <class T>
class TableRepository : public DbRepository {
public:
    using DbRepository::DbRepository;

    virtual T fromMap(const Json& row) const { return recordFromRow<T>(row, secrets()); }
    // The record of a row, or why the row cannot be one (what `fromMap` throws).
    virtual Result<T> recordOf(const Json& row) const
    {
        return resultOf([&] { return fromMap(row); });
    }

    // Writes the record straight from its members (no row map is built): inserted when
    // new or without a positive id, else updated. The id of its row.
    Result<std::int64_t> saveRecord(const T& record, bool isNewEntity = false)
    {
        RowValues row = record.toRowValues();
        auto saved = saveValues(row, isNewEntity, T::kTableName);
        if (!saved)
            return Error{saved.error()};
        return saved->id;
    }

    // The same, giving back the saved row (flags as 1/0, a new "id" as text).
    Result<Json> save(const T& record, bool isNewEntity = false)
    {
        RowValues row = record.toRowValues();
        auto saved = saveValues(row, isNewEntity, T::kTableName);
        if (!saved)
            return Error{saved.error()};
        return savedRowMap(row, *saved);
    }

    Result<std::vector<T>> getAllRecordsAsObjects() { return toRecords(findAllRecords()); }

    Result<std::optional<T>> findEntityById(std::int64_t id)
    {
        auto row = findRowById(id);
        if (!row)
            return Error{row.error()};
        if (row->empty())
            return std::optional<T>{};
        auto record = recordOf(*row);
        if (!record)
            return Error{record.error()};
        return std::optional<T>{std::move(*record)};
    }

    Result<std::vector<T>> searchRecordsAsObjects(const Json& values, std::string_view table,
                                                  const ColumnSearchOptions& options = {},
                                                  bool exactMatch = false)
    {
        return toRecords(rowsFromSearch(values, table, exactMatch, options));
    }

    Result<std::vector<T>> getRecordsAsObjectsFromSQL(std::string_view sql,
                                                      const std::vector<Json>& args = {})
    {
        return toRecords(rowsFromSql(sql, args));
    }

private:
    Result<std::vector<T>> toRecords(const Result<Json>& rows) const
    {
        if (!rows)
            return Error{rows.error()};
        std::vector<T> records;
        records.reserve(rows->size());
        for (const auto& row : *rows) {
            auto record = recordOf(row);
            if (!record)
                return Error{record.error()};
            records.push_back(std::move(*record));
        }
        return records;
    }
};

}  // namespace plexar
