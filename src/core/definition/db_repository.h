#pragma once
// The repository of one local table: save, find, search and delete over rows (maps
// of column to value). A repository made without metadata is configured by record
// class name with `initEntity`; the typed repository below adds the operations that
// hand out records. Reads, statements and saves that fail return the error.
//
// Works on the connection it is given, and keeps the secrets of instance rows in the
// secret store it is given; not thread-safe (core worker only).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/column_search.h"
#include "store/db_connection.h"
#include "util/json.h"
#include "util/result.h"
#include "util/row_values.h"

namespace plexar {

class SecretStore;

struct TableMetadata {
    std::optional<std::string> tableName;
    std::optional<std::vector<std::string>> columnNames;
    std::optional<std::string> createDbSql;
    std::optional<std::string> primaryId;
};

class DbRepository {
public:
    DbRepository(DbConnection& database, SecretStore& secrets, TableMetadata metadata = {});
    virtual ~DbRepository() = default;

    // Configures the repository for a registered record class; an unknown name
    // changes only the entity name.
    void initEntity(std::string_view className);
    // Creates the table when it is missing.
    Result<> init();

    const std::string& entityName() const { return _entityName; }
    const TableMetadata& metadata() const { return _metadata; }
    void setEntityName(std::string name) { _entityName = std::move(name); }
    void setTableName(std::string name) { _metadata.tableName = std::move(name); }
    void setColumnNames(std::vector<std::string> names) { _metadata.columnNames = std::move(names); }
    void setCreateDbSql(std::string sql) { _metadata.createDbSql = std::move(sql); }
    void setPrimaryId(std::string id) { _metadata.primaryId = std::move(id); }

    // Inserts when isNewEntity or when the row's "id" is null, "" or "null";
    // otherwise updates the row with that id. The row comes back (flags as 1/0, a
    // new "id" as text).
    Result<Json> saveEntity(Json row, bool isNewEntity = false);
    // The same for a record's row values, written as they are, which need a positive id
    // to be updated; the table falls back to `fallbackTable` (the record's own) when none
    // is set. An insert takes "id" out of the row. Gives the row's id and whether it was
    // inserted.
    struct SavedRow {
        std::int64_t id;
        bool inserted;
    };
    Result<SavedRow> saveValues(RowValues& row, bool isNewEntity, std::string_view fallbackTable);
    // The row map a save gives back: the saved values, a new id appended as text.
    static Json savedRowMap(const RowValues& row, const SavedRow& saved);

    // Saves each of the lines (rows) in one transaction, all or none, giving
    // {"items": [saved rows]}.
    Result<Json> saveLines(Json lines, bool isNewEntity);

    Result<Json> findAllRecords();
    // The first row, or a row of every column without a value; kept in entityMap().
    const Json& getEntity();
    const Json& entityMap() const { return _entityMap; }
    Result<Json> findObjectById(const Json& id);
    Result<Json> findObjectByData(const Json& data);
    Result<Json> searchRecords(const Json& values, std::string_view table, bool exactMatch,
                               const ColumnSearchOptions& options = {});
    // True when a row with the data's positive integer "id" was deleted.
    Result<bool> deleteEntity(const Json& data);
    std::string deleteAllRows();
    // Rows of the statement, values bound.
    Result<Json> runSQL(std::string_view sql, const std::vector<Json>& args = {});
    // Runs the statement, values bound.
    Result<> executeSQL(std::string_view sql, const std::vector<Json>& args = {});

    // The row with stored JSON columns turned into the objects they describe.
    Result<Json> toObjectMapFromRowMap(const Json& row);

protected:
    DbConnection& database() const { return _dbConnection; }
    // Where instance records read back their secrets.
    SecretStore& secrets() const { return _secrets; }
    Result<std::string> requireTable() const;
    Result<Json> findRowById(const Json& id);
    Result<Json> rowsFromSql(std::string_view sql, const std::vector<Json>& args);
    Result<Json> rowsFromSearch(const Json& values, std::string_view table, bool exactMatch,
                                const ColumnSearchOptions& options);

private:
    Result<Json> createNewEntity(Json& row, const std::string& table);
    Result<Json> insertRow(Json& row, const std::string& table);
    Result<Json> updateExistingEntity(Json& row, const std::string& table);
    Json newInstance() const;
    std::optional<std::string> storedInstanceCode(std::int64_t id);

    DbConnection& _dbConnection;
    SecretStore& _secrets;
    TableMetadata _metadata;
    std::string _entityName;
    Json _entityMap = Json::object();
};

// A new repository without metadata: the one seam through which callers get one.
DbRepository createDataRepository(DbConnection& database, SecretStore& secrets);

}  // namespace plexar
