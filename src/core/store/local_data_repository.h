#pragma once
// The static front of the local configuration tables. Every call makes a fresh
// table repository configured by record class name, forwards one request, and on
// any failure writes a diagnostic and gives a fallback (nothing, an empty list or
// an empty map) instead of failing. Saves give the saved row or {"error": text}.
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <string>
#include <string_view>
#include <vector>

#include "definition/menu_form_field.h"
#include "definition/menu_path.h"
#include "store/table_repository.h"
#include "util/json.h"
#include "util/log.h"
#include "util/result.h"

namespace plexar {

struct FormHeader;

class LocalDataRepository final {
public:
    LocalDataRepository() = delete;

    static DbRepository getClientRepository() { return createDataRepository(); }

    template <class T>
    static std::optional<Json> save(const T& record, bool isNewEntity = false)
    {
        return guarded("Error save  ", std::optional<Json>{}, [&] {
            return checked("Error save  ", repository<T>().save(record, isNewEntity));
        });
    }

    template <class T>
    static std::optional<Json> saveEntity(Json row, bool isNewEntity = false)
    {
        return guarded("Error saveEntity  ", std::optional<Json>{}, [&] {
            return checked("Error saveEntity  ", repository<T>().saveEntity(std::move(row), isNewEntity));
        });
    }

    // The row of a table named by an entity path ("menu_path", or
    // "menu_form_field?q=..."): the class name is the path before "?q" in
    // PascalCase. Fails without an entity path.
    static Result<std::optional<Json>> saveEntityByPath(Json row, std::optional<std::string> entityPath,
                                                        bool isNewEntity = false);

    // The record class of a table named by its entity path: the path before "?q",
    // in PascalCase ("menu_form_field?q=..." gives "MenuFormField").
    static std::string classNameForEntityPath(std::string_view entityPath);

    // Saves a local form document of the named record class: its row, or every row
    // of its "items" in one transaction ({"items": [...]}), all or none.
    static std::optional<Json> saveWithFormHeader(const FormHeader& formHeader, bool isNewEntity,
                                                  std::string_view className);

    template <class T>
    static std::optional<T> findEntityById(std::int64_t id)
    {
        return guarded("findEntityById error  ", std::optional<T>{}, [&] {
            return valueOr("findEntityById error  ", repository<T>().findEntityById(id), std::optional<T>{});
        });
    }

    template <class T>
    static Json findObjectByData(const Json& data)
    {
        return guarded("findObjectByData  ", Json::object(), [&] {
            return valueOr("findObjectByData  ", repository<T>().findObjectByData(data), Json::object());
        });
    }

    template <class T>
    static std::optional<Json> findAllRecords()
    {
        return guarded("findAllRecords  ", std::optional<Json>{}, [&] {
            auto rows = repository<T>().findAllRecords();
            if (!rows)
                logFailure("findAllRecords  ", "the table could not be read");
            return rows;
        });
    }

    template <class T>
    static std::vector<T> getAllRecordsAsObjects()
    {
        return guarded("findAllRecordsAsObjects getAllRecordsAsObjects error  ", std::vector<T>{},
                       [&] { return repository<T>().getAllRecordsAsObjects(); });
    }

    template <class T>
    static Json searchRecords(const Json& values, std::string_view table, bool exactMatch = false,
                              const ColumnSearchOptions& options = {})
    {
        return guarded("searchRecords  ", Json::array(), [&] {
            return valueOr("searchRecords  ", repository<T>().searchRecords(values, table, exactMatch, options),
                           Json::array());
        });
    }

    template <class T>
    static std::vector<T> searchRecordsAsObjects(const Json& values, std::string_view table,
                                                 const ColumnSearchOptions& options = {},
                                                 bool exactMatch = false)
    {
        constexpr std::string_view text = "findAllRecordsAsObjects searchRecordsAsObjects error  ";
        return guarded(text, std::vector<T>{}, [&] {
            return valueOr(text, repository<T>().searchRecordsAsObjects(values, table, options, exactMatch),
                           std::vector<T>{});
        });
    }

    static std::vector<MenuPath> searchRecordsAsObjectsForMenuPaths(const Json& values);

    template <class T>
    static std::vector<T> getRecordsAsObjectsFromSQL(std::string_view sql, const std::vector<Json>& args = {})
    {
        constexpr std::string_view text = "getRecordsAsObjectsFromSQL  ";
        return guarded(text, std::vector<T>{}, [&] {
            return valueOr(text, repository<T>().getRecordsAsObjectsFromSQL(sql, args), std::vector<T>{});
        });
    }

    static std::vector<MenuPath> getRecordsAsObjectsFromSQLForMenu(std::string_view sql,
                                                                   const std::vector<Json>& args = {})
    {
        return getRecordsAsObjectsFromSQL<MenuPath>(sql, args);
    }

    // The form fields of a menu path; nothing without an id.
    static std::optional<std::vector<MenuFormField>> getMenuFields(std::optional<std::int64_t> menuPathId);
    // The menu paths of the same type that share the path's parent code (and its
    // parent URL, when set) and are not their own parent.
    static std::vector<MenuPath> getChildMenus(const MenuPath& menuPath);

    template <class T>
    static std::optional<bool> deleteEntity(const Json& data)
    {
        return guarded("deleteEntity error  ", std::optional<bool>{}, [&] {
            auto deleted = repository<T>().deleteEntity(data);
            return deleted ? std::optional<bool>(*deleted)
                           : valueOr("deleteEntity error  ", Result<std::optional<bool>>(Error{deleted.error()}),
                                     std::optional<bool>{});
        });
    }

    // Rows of the statement, values bound; an empty list when it fails.
    static Json runSQL(std::string_view sql, const std::vector<Json>& args = {});
    // Runs the statement, values bound; always an empty list.
    static Json executeSQL(std::string_view sql, const std::vector<Json>& args = {});

private:
    template <class T>
    static TableRepository<T> repository()
    {
        TableRepository<T> repo;
        repo.initEntity(T::kClassName);
        return repo;
    }

    static void logFailure(std::string_view fixedText, std::string_view error);

    // Runs one forwarded request; a thrown failure is logged and gives the fallback.
    template <class F, class R = std::invoke_result_t<F>>
    static R guarded(std::string_view fixedText, R fallback, F&& request)
    {
        try {
            return request();
        } catch (const std::exception& e) {
            logFailure(fixedText, e.what());
            return fallback;
        }
    }
    static std::optional<Json> checked(std::string_view fixedText, Json saved);

    // The value, or the fallback after logging the failure.
    template <class V>
    static V valueOr(std::string_view fixedText, Result<V> result, V fallback)
    {
        if (!result) {
            logFailure(fixedText, result.error());
            return fallback;
        }
        return std::move(*result);
    }
};

}  // namespace plexar
