/*
 * Moves menu paths and form fields between their tables and the record types. Readers run a query
 * and parse its rows together, so a failed query or parse reaches the caller as an error instead
 * of a shorter list. Writers share two templates, insertNew and updateStored, which take the table
 * from the record type and name the record in their own error texts. loadPathFields joins the
 * reading side together: it picks the source of a path's fields and passes them to setPathFields,
 * which fills both places that hold them.
 */
#include "generation/stored_records.h"

#include <memory>

#include "definition/record_from_row.h"
#include "store/db_connection.h"
#include "util/bounded_json.h"

namespace plexar {
namespace {

template <class Record>
Result<std::int64_t> insertNew(DbConnection& database, const Record& record, std::string_view what)
{
    RowValues row = record.toRowValues();
    // The id is left out so that the database assigns one; a record copied from a stored row thus
    // becomes a new row instead of clashing with its source.
    std::erase_if(row, [](const RowEntry& entry) { return entry.column == "id"; });
    auto inserted = database.insertValues(Record::kTableName, row);
    if (!inserted)
        return Error{inserted.error()};
    // Two layers can fail: the call itself, handled above with its own error text, and a call that
    // succeeds but yields no id, handled here.
    if (!*inserted)
        return Error{std::string(what) + " could not be stored"};
    return **inserted;
}

template <class Record>
Result<> updateStored(DbConnection& database, const Record& record, std::string_view what)
{
    if (!record.id)
        return Error{std::string(what) + " has no stored row to update"};
    const auto changed = database.updateValues(Record::kTableName, record.toRowValues(), RowValue(*record.id));
    // Zero changed rows counts as a failure, so an id whose row has gone is reported. The
    // database's own error text is replaced by this message.
    if (!changed || *changed == 0)
        return Error{std::string(what) + " could not be updated"};
    return {};
}

}  // namespace

Result<std::vector<MenuPath>> storedPaths(DbConnection& database, std::string_view sql, const std::vector<Json>& args)
{
    auto rows = database.findBySQL(sql, args);
    if (!rows)
        return Error{rows.error()};
    return parsedRecords<MenuPath>(*rows);
}

Result<std::vector<MenuFormField>> fieldsOfStoredDefinition(const std::string& definitionText)
{
    // The form fields are JSON text inside JSON, so two parses are needed: first the definition,
    // then the string under entity.formFields. Text that cannot be parsed fails the object test
    // and gives an empty list, not an error.
    const Json stored = boundedJsonOrDiscarded(definitionText);
    if (!stored.is_object() || !stored.contains("entity") || !stored["entity"].is_object())
        return std::vector<MenuFormField>{};
    const Json& entity = stored["entity"];
    const auto text = entity.find("formFields");
    if (text == entity.end() || !text->is_string())
        return std::vector<MenuFormField>{};
    const Json list = boundedJsonOrDiscarded(text->get<std::string>());
    Json named = Json::array();
    if (list.is_array())
        for (const Json& map : list)
            if (map.is_object() && map.contains("name") && map["name"].is_string())
                named.push_back(map);
    return parsedRecords<MenuFormField>(named);
}

Result<std::vector<NavigationGroup>> storedNavigationGroups(DbConnection& database)
{
    auto rows = database.findBySQL("SELECT * FROM navigation_group");
    if (!rows)
        return Error{rows.error()};
    return parsedRecords<NavigationGroup>(*rows);
}

Result<std::vector<MenuFormField>> storedFieldsOf(DbConnection& database, std::int64_t menuPathId)
{
    auto rows = database.findBySQL("SELECT * FROM menu_form_field WHERE menu_path_id = ? ORDER BY id", {Json(menuPathId)});
    if (!rows)
        return Error{rows.error()};
    return parsedRecords<MenuFormField>(*rows);
}

void setPathFields(MenuPath& path, std::vector<MenuFormField> fields)
{
    // The list is copied first and moved afterwards; the other order would leave the path's own
    // list empty. The two lists are separate, so a later change to one does not show in the other.
    path.menuFormFields = fields;
    if (!path.entityDefinition)
        path.entityDefinition = std::make_shared<EntityDefinition>();
    path.entityDefinition->formFields = std::make_shared<std::vector<MenuFormField>>(std::move(fields));
}

Result<> loadPathFields(DbConnection& database, MenuPath& path)
{
    if (!path.id)
        return Error{"the menu path " + path.pathCode.value_or("") + " is not stored"};
    auto stored = storedFieldsOf(database, *path.id);
    if (!stored)
        return Error{stored.error()};
    std::vector<MenuFormField> fields = std::move(*stored);
    // The definition is consulted only when the table has no rows for the path; the two sources
    // are never mixed. If neither has fields, the path ends up with empty lists and the call still
    // succeeds.
    if (fields.empty()) {
        auto stored = database.findBySQL("SELECT entity_definition FROM menu_path WHERE id = ?", {Json(*path.id)});
        if (!stored)
            return Error{stored.error()};
        if (!stored->empty() && stored->at(0)["entity_definition"].is_string()) {
            auto kept = fieldsOfStoredDefinition(stored->at(0)["entity_definition"].get<std::string>());
            if (!kept)
                return Error{kept.error()};
            fields = std::move(*kept);
        }
    }
    setPathFields(path, std::move(fields));
    return {};
}

Result<std::int64_t> insertNewPath(DbConnection& database, const MenuPath& path)
{
    return insertNew(database, path, "the menu path " + path.pathCode.value_or(""));
}

Result<std::int64_t> insertNewField(DbConnection& database, const MenuFormField& field)
{
    return insertNew(database, field, "the form field " + field.name);
}

Result<> updateStoredPath(DbConnection& database, const MenuPath& path)
{
    return updateStored(database, path, "the menu path " + path.pathCode.value_or(""));
}

Result<> updateStoredField(DbConnection& database, const MenuFormField& field)
{
    // This must come first: it refuses a field without an id, which the statement at the end
    // relies on when it reads the id.
    if (auto updated = updateStored(database, field, "the form field " + field.name); !updated)
        return updated;
    // A row keeps a map the record leaves unset; a field without mappings has none.
    if (field.selectOtherFieldMappings && !field.selectOtherFieldMappings->empty())
        return {};
    return database.executeChecked("UPDATE menu_form_field SET select_other_field_mappings = NULL WHERE id = ?",
                                   {Json(*field.id)});
}

}  // namespace plexar
