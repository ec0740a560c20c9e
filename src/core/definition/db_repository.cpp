/*
 * Saves, finds and deletes the rows of one table, whose name, columns and key come from the
 * constructor's metadata or from initEntity. Rows arrive either as JSON maps through saveEntity or
 * as typed values through saveValues, and both choose between insert and update by the id. Rows of
 * the instance table take a longer way: their secrets are split off into the secret store before a
 * save and forgotten after a delete. Failures come back mostly as Error results, some of them also
 * logged.
 */
#include "definition/db_repository.h"

#include <algorithm>

#include "definition/entity_registry.h"
#include "definition/instance_secret_rows.h"
#include "definition/object_maps.h"
#include "store/db_connection.h"
#include "util/json_text.h"
#include "util/log.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The id of an update: an integer unchanged, a text parsed as a decimal integer.
Result<std::int64_t> updateId(const Json& id)
{
    if (id.is_number_integer())
        return id.get<std::int64_t>();
    if (id.is_string())
        if (const auto value = parseWholeNumber(id.get_ref<const std::string&>()))
            return *value;
    return Error{"Invalid id for an update: " + textForm(id)};
}

// Flags go back to the caller's row as the 1 or 0 that was written.
void copyWrittenFlags(const Json& written, Json& row)
{
    for (const auto& [key, value] : written.items()) {
        // Only booleans of the caller's row are replaced, so true becomes 1; columns found only in
        // the written row are not added.
        const auto it = row.find(key);
        if (it != row.end() && it->is_boolean())
            *it = value;
    }
}

}  // namespace

DbRepository::DbRepository(DbConnection& database, SecretStore& secrets, TableMetadata metadata)
    : _dbConnection(database), _secrets(secrets), _metadata(std::move(metadata))
{
}

DbRepository createDataRepository(DbConnection& database, SecretStore& secrets)
{
    return DbRepository(database, secrets);
}

void DbRepository::initEntity(std::string_view className)
{
    _entityName = std::string(className);
    _dbConnection.log().write("initEntity getAllRecordsAsObjects entity name 1  " + _entityName);
    // A class that the registry does not know changes only _entityName; the metadata set before
    // stays in force.
    if (const auto* entry = findRegistryEntry(className)) {
        _metadata.tableName = std::string(entry->tableName);
        _metadata.createDbSql = std::string(entry->createSql());
        _metadata.columnNames = entry->columnNames();
        _metadata.primaryId = "id";
    }
}

Result<> DbRepository::init()
{
    if (!_metadata.createDbSql)
        return Error{"The repository has no CREATE TABLE text"};
    _dbConnection.initTable(*_metadata.createDbSql);
    return {};
}

Result<std::string> DbRepository::requireTable() const
{
    if (!_metadata.tableName)
        return Error{"The repository of '" + _entityName + "' has no table"};
    return *_metadata.tableName;
}

Result<Json> DbRepository::saveEntity(Json row, bool isNewEntity)
{
    auto table = requireTable();
    if (!table)
        return Error{table.error()};
    const Json id = row.is_object() && row.contains("id") ? row["id"] : Json();
    // Null, "" and "null" count as no id and lead to an insert. Other values, 0 and -1 among them,
    // count as an id and lead to an update unless isNewEntity is set.
    const bool hasId = !id.is_null() && !(id.is_string() && (id == "" || id == "null"));
    if (isNewEntity || !hasId)
        return createNewEntity(row, *table);
    return updateExistingEntity(row, *table);
}

Result<DbRepository::SavedRow> DbRepository::saveValues(RowValues& row, bool isNewEntity,
                                                        std::string_view fallbackTable)
{
    // The fallback counts only while the metadata names no table.
    const std::string table = _metadata.tableName.value_or(std::string(fallbackTable));
    if (table == kInstanceTable)  // its secrets go to the secret store first: see saveEntity
        return Error{"Instance rows are saved as maps, never as record values"};
    const auto idEntry = std::find_if(row.begin(), row.end(), [](const RowEntry& e) { return e.column == "id"; });
    const auto* id = idEntry == row.end() ? nullptr : std::get_if<std::int64_t>(&idEntry->value);
    // Unlike saveEntity, this updates only for a positive integer id; an id of -1, 0 or none means
    // a new row.
    if (!isNewEntity && id && *id > 0) {
        _dbConnection.log().write("In _updateExistingEntity 1 : " + table + " : DbRepository");
        const auto changed = _dbConnection.updateValues(table, row, *id);
        if (!changed)
            return Error{"The row " + std::to_string(*id) + " of " + table + " could not be updated"};
        if (*changed == 0)
            return Error{"No row " + std::to_string(*id) + " in " + table + " to update"};
        return SavedRow{*id, false};
    }
    // The id column is left out of the insert, so a placeholder such as -1 is never written as the
    // key.
    if (idEntry != row.end())
        row.erase(idEntry);
    auto inserted = _dbConnection.insertValues(table, row);
    if (!inserted) {
        _dbConnection.log().write("saveEntity error " + inserted.error() + " : ");
        return Error{inserted.error()};
    }
    // The insert can fail in two ways: with an error, handled above, or with a result that holds
    // no id.
    if (!*inserted)
        return Error{"The row could not be inserted into " + table};
    return SavedRow{**inserted, true};
}

Json DbRepository::savedRowMap(const RowValues& row, const SavedRow& saved)
{
    Json map = toRowMap(row);
    // Flags are given back as 1 or 0 instead of true or false.
    for (auto& [column, value] : map.get_ref<Json::object_t&>()) {
        if (value.is_boolean())
            value = value.get<bool>() ? 1 : 0;
    }
    // saveValues removed the id from the row before inserting, so the new one is added here, as
    // text: 7 becomes "7". After an update the row still has its own id.
    if (saved.inserted)
        appendNewEntry(map, "id", std::to_string(saved.id));
    return map;
}

Result<Json> DbRepository::createNewEntity(Json& row, const std::string& table)
{
    if (!row.is_object())
        return Error{"A saved row must be a map"};
    // An id passed along with a new row is dropped; the one from the insert takes its place.
    row.erase("id");
    if (table != kInstanceTable)
        return insertRow(row, table);

    // For the instance table, the row that rowWithoutSecrets returns is inserted, while the caller
    // gets back its own row with the new id.
    auto stored = rowWithoutSecrets(_secrets, row);
    if (!stored)
        return Error{stored.error()};
    auto saved = insertRow(*stored, table);
    if (!saved)
        return saved;
    copyWrittenFlags(*stored, row);
    row["id"] = (*saved)["id"];
    return std::move(row);
}

Result<Json> DbRepository::insertRow(Json& row, const std::string& table)
{
    auto inserted = _dbConnection.insertObject(table, row);
    if (!inserted) {
        _dbConnection.log().write("saveEntity error " + inserted.error() + " : ");
        return Error{inserted.error()};
    }
    if (!*inserted)
        return Error{"The row could not be inserted into " + table};
    // The new id is returned as text, such as "7". saveEntity accepts that form again, because
    // updateId parses it.
    row["id"] = std::to_string(**inserted);
    return std::move(row);
}

std::optional<std::string> DbRepository::storedInstanceCode(std::int64_t id)
{
    // A failed read, a missing row and a code that is not text all give no code.
    auto row = _dbConnection.findById(kInstanceTable, "id", id);
    if (!row || !row->contains("instance_code") || !(*row)["instance_code"].is_string())
        return std::nullopt;
    return (*row)["instance_code"].get<std::string>();
}

Result<Json> DbRepository::updateExistingEntity(Json& row, const std::string& table)
{
    _dbConnection.log().write("In _updateExistingEntity 1 : " + table + " : DbRepository");
    auto id = updateId(row["id"]);
    if (!id) {
        _dbConnection.log().write("saveEntity error " + id.error());
        return Error{id.error()};
    }
    // The code is read before the update, while the table still holds the old one, since the
    // incoming row may carry a different code. Other tables just get a copy of the row.
    auto withoutSecrets = table == kInstanceTable ? rowWithoutSecrets(_secrets, row, storedInstanceCode(*id))
                                                  : Result<Json>(row);
    if (!withoutSecrets)
        return Error{withoutSecrets.error()};
    Json stored = std::move(*withoutSecrets);
    // The update works on the copy; of what it changes there, only the flags are carried over to
    // the row the caller gets back.
    const auto changed = _dbConnection.updateObject(table, stored, *id);
    if (!changed)
        return Error{"The row " + std::to_string(*id) + " of " + table + " could not be updated"};
    // An update that matches no row is reported as an error, so a caller never takes a vanished
    // row for a saved one.
    if (*changed == 0)
        return Error{"No row " + std::to_string(*id) + " in " + table + " to update"};
    copyWrittenFlags(stored, row);
    return std::move(row);
}

Result<Json> DbRepository::findAllRecords()
{
    auto table = requireTable();
    if (!table)
        return Error{table.error()};
    auto rows = _dbConnection.fetchAllRows(*table);
    if (!rows)
        return rows;
    // A null result is an error here too, so callers need not tell it from a list of rows.
    if (rows->is_null())
        return Error{"The rows of " + *table + " could not be read"};
    return rows;
}

Json DbRepository::newInstance() const
{
    Json row = Json::object();
    // Without column names the new row is an empty object.
    for (const auto& column : _metadata.columnNames.value_or(std::vector<std::string>{}))
        row[column] = nullptr;
    return row;
}

// Gives the record fetched from the table, or a blank row of nulls when there is none or the read
// fails. The reference is to _entityMap, so the next call replaces what an earlier caller still
// holds.
const Json& DbRepository::getEntity()
{
    auto table = requireTable();
    auto rows = table ? _dbConnection.fetchOneRecord(*table) : Result<Json>(Error{table.error()});
    if (rows && rows->is_array() && !rows->empty()) {
        _entityMap = (*rows)[0];
    } else {
        if (!rows)
            _dbConnection.log().write("getEntity error " + rows.error() + " , ");
        _entityMap = newInstance();
    }
    return _entityMap;
}

Result<Json> DbRepository::findRowById(const Json& id)
{
    auto table = requireTable();
    if (!table)
        return Error{table.error()};
    return _dbConnection.findById(*table, _metadata.primaryId.value_or("id"), id);
}

Result<Json> DbRepository::findObjectById(const Json& id)
{
    auto row = findRowById(id);
    if (!row)
        return row;
    return toObjectMapFromRowMap(*row);
}

Result<Json> DbRepository::findObjectByData(const Json& data)
{
    const Json id = data.is_object() && data.contains("id") ? data["id"] : Json();
    // Text ids are refused here, even "7"; a missing or null id passes on to the lookup.
    if (!id.is_null() && !id.is_number_integer())
        return Error{"The data's id is not an integer: " + textForm(id)};
    return findObjectById(id);
}

Result<Json> DbRepository::rowsFromSearch(const Json& values, std::string_view table, bool exactMatch,
                                          const ColumnSearchOptions& options)
{
    return _dbConnection.findByColumnValues(values, table, exactMatch, options);
}

Result<Json> DbRepository::searchRecords(const Json& values, std::string_view table, bool exactMatch,
                                         const ColumnSearchOptions& options)
{
    return rowsFromSearch(values, table, exactMatch, options);
}

Result<Json> DbRepository::rowsFromSql(std::string_view sql, const std::vector<Json>& args)
{
    return _dbConnection.findBySQL(sql, args);
}

Result<bool> DbRepository::deleteEntity(const Json& data)
{
    _dbConnection.log().write("data to be deleted " + jsonText(data));
    const Json id = data.is_object() && data.contains("id") ? data["id"] : Json();
    // An id of "7" or 2.5 is an error, while a missing, zero or negative id deletes nothing and
    // gives false.
    if (id.is_string() || (id.is_number_float() && id.get<double>() > 0))
        return Error{"The data's id is not an integer: " + textForm(id)};
    bool deleted = false;
    if (id.is_number_integer() && id.get<std::int64_t>() > 0) {
        auto table = requireTable();
        if (!table)
            return Error{table.error()};
        // The instance row must be read before it is deleted, because its contents are needed
        // afterwards to forget its secrets. Other tables skip the query and use an empty object.
        const auto existing = *table == kInstanceTable ? findRowById(id) : Result<Json>(Json::object());
        auto count = _dbConnection.deleteObject(*table, _metadata.primaryId.value_or("id"), id);
        if (!count)
            return Error{count.error()};
        deleted = *count > 0;
        if (deleted && existing)
            forgetInstanceSecrets(_secrets, *existing, _dbConnection.log());
    }
    _dbConnection.log().write(std::string("deleteStatus : ") + (deleted ? "true" : "false"));
    return deleted;
}

std::string DbRepository::deleteAllRows()
{
    auto table = requireTable();
    auto message = table ? _dbConnection.deleteAllRows(*table) : Result<std::string>(Error{table.error()});
    // Success and failure both come back as plain text: the deletion's message or the error's.
    const std::string text = message ? *message : message.error();
    _dbConnection.log().write("deleteMessage " + text);
    return text;
}

Result<Json> DbRepository::runSQL(std::string_view sql, const std::vector<Json>& args)
{
    return _dbConnection.findBySQL(sql, args);
}

Result<> DbRepository::executeSQL(std::string_view sql, const std::vector<Json>& args)
{
    return _dbConnection.executeChecked(sql, args);
}

Result<Json> DbRepository::toObjectMapFromRowMap(const Json& row)
{
    // The conversion goes by _entityName, which initEntity sets, and not by the table's name.
    return objectMapFromRow(_dbConnection, _entityName, row);
}

}  // namespace plexar
