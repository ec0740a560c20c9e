#pragma once
// Reading and writing the menu paths and form fields that the generators and importers
// work on, straight through the database, with every failure handed back to the caller.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "definition/menu_form_field.h"
#include "definition/menu_path.h"
#include "definition/navigation_group.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DbConnection;

// The menu paths of the query, values bound, in the order read.
Result<std::vector<MenuPath>> storedPaths(DbConnection& database, std::string_view sql, const std::vector<Json>& args = {});

// Every navigation group, in table order.
Result<std::vector<NavigationGroup>> storedNavigationGroups(DbConnection& database);

// The rows of menu_form_field of a path, in table order.
Result<std::vector<MenuFormField>> storedFieldsOf(DbConnection& database, std::int64_t menuPathId);
// Makes the fields the path's field list and its definition's form fields.
void setPathFields(MenuPath& path, std::vector<MenuFormField> fields);

// The path's form fields: its rows of menu_form_field in table order or, when it has
// none, the fields kept inside its stored entity definition. Both become the path's
// field list and its definition's form fields.
Result<> loadPathFields(DbConnection& database, MenuPath& path);

// The fields kept inside a stored entity definition text; none for other text. A kept
// field with a value of the wrong kind fails them all.
Result<std::vector<MenuFormField>> fieldsOfStoredDefinition(const std::string& definitionText);

// A new row; its id.
Result<std::int64_t> insertNewPath(DbConnection& database, const MenuPath& path);
Result<std::int64_t> insertNewField(DbConnection& database, const MenuFormField& field);
// Rewrites the stored row of a record by its id; fails when no row was written. A field
// without select mappings has its stored ones removed.
Result<> updateStoredPath(DbConnection& database, const MenuPath& path);
Result<> updateStoredField(DbConnection& database, const MenuFormField& field);

// Keeps the first failure of a run that goes on after failures.
class FirstFailure {
public:
    template <typename T>
    bool keep(const Result<T>& result)
    {
        if (!result && _text.empty())
            _text = result.error();
        return bool(result);
    }
    Result<> outcome() const
    {
        if (_text.empty())
            return {};
        return Error{_text};
    }

private:
    std::string _text;
};

}  // namespace plexar
