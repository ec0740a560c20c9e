#pragma once
// The front of the local configuration tables, over the database it is built on and the
// secret store that keeps the secrets of instance rows. Every call makes a fresh table
// repository configured by record class name and forwards one request. A failed query or
// save is a failure the caller must look at (its text is also written to the log); an
// empty answer is a real one. Cheap to make: build one where it is needed.
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <string>
#include <string_view>
#include <vector>

#include "definition/menu_form_field.h"
#include "definition/menu_path.h"
#include "definition/record_repositories.h"
#include "definition/table_repository.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class SecretStore;

class LocalDataRepository final {
public:
    LocalDataRepository(DbConnection& database, SecretStore& secrets) : _database(database), _secrets(secrets) {}

    DbRepository getClientRepository() const { return createDataRepository(_database, _secrets); }
    // The database and the secret store the tables are read from and written to.
    DbConnection& database() const { return _database; }
    SecretStore& secrets() const { return _secrets; }

    // The repository of a record class, configured by its class name.
    template <class T>
    RecordRepositoryOf<T> repository() const
    {
        return RecordRepositoryOf<T>(_database, _secrets);
    }

    // The saved row (flags as 1/0, a new "id" as text).
    template <class T>
    Result<Json> save(const T& record, bool isNewEntity = false) const
    {
        return logged("Error save  ", [&] { return repository<T>().save(record, isNewEntity); });
    }

    template <class T>
    Result<Json> saveEntity(Json row, bool isNewEntity = false) const
    {
        return logged("Error saveEntity  ",
                      [&] { return repository<T>().saveEntity(std::move(row), isNewEntity); });
    }

    // The row of a table named by an entity path ("menu_path", or
    // "menu_form_field?q=..."): the class name is the path before "?q" in
    // PascalCase. Fails without an entity path.
    Result<Json> saveEntityByPath(Json row, std::optional<std::string> entityPath, bool isNewEntity = false) const;

    // The record class of a table named by its entity path: the path before "?q",
    // in PascalCase ("menu_form_field?q=..." gives "MenuFormField").
    std::string classNameForEntityPath(std::string_view entityPath) const;

    // Saves one row of the named record class.
    Result<Json> saveRowOf(std::string_view className, Json row, bool isNewEntity) const;
    // Saves the lines (rows) of a document of the named record class in one transaction,
    // all or none, giving {"items": [saved rows]}.
    Result<Json> saveLinesOf(std::string_view className, Json lines, bool isNewEntity) const;

    // The record, or none when no row has the id.
    template <class T>
    Result<std::optional<T>> findEntityById(std::int64_t id) const
    {
        return logged("findEntityById error  ", [&] { return repository<T>().findEntityById(id); });
    }

    // The row with stored JSON columns as objects; an empty map when no row has the id.
    template <class T>
    Result<Json> findObjectByData(const Json& data) const
    {
        return logged("findObjectByData  ", [&] { return repository<T>().findObjectByData(data); });
    }

    template <class T>
    Result<Json> findAllRecords() const
    {
        return logged("findAllRecords  ", [&] { return repository<T>().findAllRecords(); });
    }

    template <class T>
    Result<std::vector<T>> getAllRecordsAsObjects() const
    {
        return logged("findAllRecordsAsObjects getAllRecordsAsObjects error  ",
                      [&] { return repository<T>().getAllRecordsAsObjects(); });
    }

    template <class T>
    Result<Json> searchRecords(const Json& values, std::string_view table, bool exactMatch = false,
                               const ColumnSearchOptions& options = {}) const
    {
        return logged("searchRecords  ",
                      [&] { return repository<T>().searchRecords(values, table, exactMatch, options); });
    }

    template <class T>
    Result<std::vector<T>> searchRecordsAsObjects(const Json& values, std::string_view table,
                                                  const ColumnSearchOptions& options = {},
                                                  bool exactMatch = false) const
    {
        return logged("findAllRecordsAsObjects searchRecordsAsObjects error  ", [&] {
            return repository<T>().searchRecordsAsObjects(values, table, options, exactMatch);
        });
    }

    Result<std::vector<MenuPath>> searchRecordsAsObjectsForMenuPaths(const Json& values) const;

    template <class T>
    Result<std::vector<T>> getRecordsAsObjectsFromSQL(std::string_view sql, const std::vector<Json>& args = {}) const
    {
        return logged("getRecordsAsObjectsFromSQL  ",
                      [&] { return repository<T>().getRecordsAsObjectsFromSQL(sql, args); });
    }

    Result<std::vector<MenuPath>> getRecordsAsObjectsFromSQLForMenu(std::string_view sql,
                                                                    const std::vector<Json>& args = {}) const
    {
        return getRecordsAsObjectsFromSQL<MenuPath>(sql, args);
    }

    // The form fields of a menu path; nothing without an id.
    Result<std::optional<std::vector<MenuFormField>>> getMenuFields(std::optional<std::int64_t> menuPathId) const;
    // The menu paths of the same type that share the path's parent code (and its
    // parent URL, when set) and are not their own parent.
    Result<std::vector<MenuPath>> getChildMenus(const MenuPath& menuPath) const;

    // True when a row with the data's positive integer "id" was deleted.
    template <class T>
    Result<bool> deleteEntity(const Json& data) const
    {
        return logged("deleteEntity error  ", [&] { return repository<T>().deleteEntity(data); });
    }

    // Rows of the statement, values bound.
    Result<Json> runSQL(std::string_view sql, const std::vector<Json>& args = {}) const;
    // Runs the statement, values bound.
    Result<> executeSQL(std::string_view sql, const std::vector<Json>& args = {}) const;

private:
    void logFailure(std::string_view fixedText, std::string_view error) const;

    // Runs one forwarded request: what it throws becomes its failure, and a failure
    // is written to the log before it goes back to the caller.
    template <class F, class R = std::invoke_result_t<F>>
    R logged(std::string_view fixedText, F&& request) const
    {
        R result = [&]() -> R {
            try {
                return request();
            } catch (const std::exception& e) {
                return Error{e.what()};
            }
        }();
        if (!result)
            logFailure(fixedText, result.error());
        return result;
    }

    DbConnection& _database;
    SecretStore& _secrets;
};

}  // namespace plexar
