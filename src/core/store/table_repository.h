#pragma once
// The repository of one record class: the row operations of DbRepository plus the
// ones that hand out records. Rows become records through `fromMap`, which a
// record's own repository may replace.
#include <optional>
#include <vector>

#include "store/db_repository.h"
#include "store/record_from_row.h"

namespace plexar {

template <class T>
class TableRepository : public DbRepository {
public:
    using DbRepository::DbRepository;

    virtual T fromMap(const Json& row) const { return recordFromRow<T>(row); }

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

    // The same, giving back the saved row (flags as 1/0, a new "id" as text) or
    // {"error": text}.
    Json save(const T& record, bool isNewEntity = false)
    {
        RowValues row = record.toRowValues();
        auto saved = saveValues(row, isNewEntity, T::kTableName);
        if (!saved)
            return Json{{"error", saved.error()}};
        return savedRowMap(row, *saved);
    }

    std::vector<T> getAllRecordsAsObjects()
    {
        std::vector<T> records;
        if (auto rows = findAllRecords())
            for (const auto& row : *rows)
                records.push_back(fromMap(row));
        return records;
    }

    Result<std::optional<T>> findEntityById(std::int64_t id)
    {
        auto row = findRowById(id);
        if (!row)
            return Error{row.error()};
        if (row->empty())
            return std::optional<T>{};
        return std::optional<T>{fromMap(*row)};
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
        for (const auto& row : *rows)
            records.push_back(fromMap(row));
        return records;
    }
};

}  // namespace plexar
