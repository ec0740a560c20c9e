/*
 * Translates between rows of menu_path and MenuPath objects, and rewrites stored definitions when
 * a form field is deleted. Two tables pair column names with members of MenuPath, and both
 * directions of the translation loop over them, so a column added to a list is read and written
 * alike. Several columns are read twice, once into the path and once into its entity definition,
 * where they replace what the stored definition says. The deletion works from the data of the open
 * forms but saves through a LocalDataRepository on the same database.
 */
#include "form/menu_path_repository.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "definition/changed_copy.h"
#include "definition/json_values.h"
#include "definition/local_data_repository.h"
#include "definition/menu_path_members.h"
#include "definition/parse_to_string.h"
#include "definition/record_from_row.h"
#include "form/form_header.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "store/schema/table_schemas.h"
#include "util/bounded_json.h"
#include "util/json_text.h"

namespace plexar {
namespace {

// The text columns this repository reads and writes, in the order of its row map;
// navigation_group follows entity_definition there.
constexpr std::array<std::string_view, 19> kTextColumnNames = {
    "label", "description", "instance_name", "module_name", "path_url", "parent_path_url", "path_code",
    "path_url_as_child", "path_pre_fix", "alternate_host", "application_code", "parent_path_code", "post_path_code",
    "module_api", "icon", "default_trnx", "result_display", "path_type", "post_url",
};

// The flag columns: 1 only for the integer 1, else 0.
constexpr std::array<std::string_view, 6> kFlagColumnNames = {
    "allow_delete", "allow_get", "allow_post", "allow_patch", "use_path_from_data_to_post",
    "enable_single_form_submission",
};

// Each column name with the member of MenuPath that holds it.
template <class Member, std::size_t N>
std::array<std::pair<std::string_view, Member>, N> withMembers(const std::array<std::string_view, N>& names,
                                                               Member (*memberOf)(std::string_view))
{
    std::array<std::pair<std::string_view, Member>, N> columns{};
    for (std::size_t i = 0; i < N; ++i) {
        columns[i] = {names[i], memberOf(names[i])};
        // A listed name without a member stops here at first use; otherwise a null member pointer
        // would be dereferenced later while reading or writing a row.
        if (!columns[i].second)
            throw std::logic_error("menu_path has no column " + std::string(names[i]));
    }
    return columns;
}

const auto& textColumns()
{
    // Built once, on the first call, and shared afterwards. If building throws, the static stays
    // uninitialised and the next call tries again.
    static const auto columns = withMembers(kTextColumnNames, &menuPathTextMember);
    return columns;
}

const auto& flagColumns()
{
    static const auto columns = withMembers(kFlagColumnNames, &menuPathIntegerMember);
    return columns;
}

const Json& valueAt(const Json& row, std::string_view column)
{
    // One shared null stands in for a missing column, so callers see no difference between a
    // missing column and a stored null. The returned reference may point into the row, which must
    // therefore outlive it.
    static const Json null;
    const auto found = row.find(column);
    return found == row.end() ? null : *found;
}

std::optional<std::int64_t> integerOrNull(const Json& value, std::string_view column)
{
    if (value.is_null())
        return std::nullopt;
    // Nothing is converted: the text "3", the fraction 3.0 and true are all refused, and the
    // message names the column.
    if (!value.is_number_integer())
        throw std::invalid_argument("\"" + std::string(column) + "\" must be an integer, not "
                                    + value.type_name());
    return value.get<std::int64_t>();
}

std::optional<std::string> textAt(const Json& row, std::string_view column)
{
    return textOrNull(valueAt(row, column), column);
}

std::optional<std::int64_t> integerAt(const Json& row, std::string_view column)
{
    return integerOrNull(valueAt(row, column), column);
}

// The stored definition with the row's say on where the entity lives and what a
// user may do with it.
std::shared_ptr<const EntityDefinition> storedDefinition(const Json& row, const Log& log)
{
    // The stored definition must be read before the columns are applied, since they overwrite it.
    // A null column clears the member as well: with a null path_code, a code held in the stored
    // definition does not survive.
    auto definition = std::make_shared<EntityDefinition>(
        EntityDefinition::fromString(textAt(row, "entity_definition"), log));
    definition->entityPathCode = textAt(row, "path_code");
    definition->entityParentPathCode = textAt(row, "parent_path_code");
    definition->pathUrlAsChild = textAt(row, "path_url_as_child");
    definition->alternateHost = textAt(row, "alternate_host");
    definition->applicationCode = textAt(row, "application_code");
    definition->pathPreFix = textAt(row, "path_pre_fix");
    definition->entityInstanceCode = textAt(row, "instance_name");
    definition->allowGet = integerAt(row, "allow_get");
    definition->allowPost = integerAt(row, "allow_post");
    definition->allowPatch = integerAt(row, "allow_patch");
    definition->allowDelete = integerAt(row, "allow_delete");
    return definition;
}

// The form fields that an open form's data holds for its definition: a list of
// field maps, or the JSON text of one, under "formFields". None without a definition
// map; a field map that reads as no field fails them all.
Result<std::optional<std::vector<MenuFormField>>> openFormFields(const Json& definition)
{
    using Fields = std::optional<std::vector<MenuFormField>>;
    // None and an empty list mean different things to the caller: none skips the form, while an
    // empty list goes on to be saved as a definition without fields.
    if (!definition.is_object())
        return Fields();
    // Copied, because text is replaced by its decoded value below while the form's data must stay
    // as it is.
    Json fields = valueAt(definition, "formFields");
    if (fields.is_string())
        fields = boundedJsonOrDiscarded(fields.get<std::string>());
    if (!fields.is_array())
        return Fields(std::vector<MenuFormField>{});
    auto list = parsedRecords<MenuFormField>(fields);
    if (!list)
        return Error{list.error()};
    return Fields(std::move(*list));
}

// The fields without the deleted name and with only the first field of each name.
std::vector<MenuFormField> withoutDeletedAndRepeated(std::vector<MenuFormField> fields, const Json& deletedName)
{
    // Each field is compared with those already kept, so order is preserved and the first of a
    // name wins. The names a, b, a, c with b deleted leave a, c. A deleted name that is not text
    // removes nothing, but repeats are still dropped.
    std::vector<MenuFormField> kept;
    for (auto& field : fields) {
        const bool deleted = deletedName.is_string() && deletedName.get_ref<const std::string&>() == field.name;
        const bool repeated = std::any_of(kept.begin(), kept.end(),
                                          [&](const MenuFormField& other) { return other.name == field.name; });
        if (!deleted && !repeated)
            kept.push_back(std::move(field));
    }
    return kept;
}

bool isOpenMenuPathForm(const FormHeader& form)
{
    // An unset entity path equals no name, so such a form is passed over. The check for
    // "entity_definition" lets the caller read that key directly.
    return form.entityDefinition && form.entityDefinition->entityPath == MenuPath::kTableName
        && form.formData && form.formData->is_object() && form.formData->contains("entity_definition");
}

}  // namespace

MenuPathRepository::MenuPathRepository(DbConnection& database, SecretStore& secrets)
    : TableRepository<MenuPath>(database, secrets, TableMetadata{
        .tableName = std::string(MenuPath::kTableName),
        .columnNames = MenuPath::columnNames(),
        .createDbSql = std::string(createTableSql(MenuPath::kTableName).value_or("")),
        .primaryId = "id",
    })
{
}

MenuPath MenuPathRepository::fromMap(const Json& row) const
{
    MenuPath path;
    path.type = EntityDefinition::getEntityTypeFromString(textAt(row, "type"));
    // This comes before the flags and throws if one of the four allow_ columns holds neither an
    // integer nor null.
    path.entityDefinition = storedDefinition(row, database().log());
    // The path's flags are reduced to 1 or 0, while the definition keeps the integer as stored. An
    // allow_get of 2 thus reads as 0 on the path and as 2 in its definition; null reads as 0 and
    // as unset.
    for (const auto& [column, member] : flagColumns())
        path.*member = valueAt(row, column) == Json(1) ? 1 : 0;
    path.sequence = integerAt(row, "sequence");
    path.id = integerAt(row, "id");
    for (const auto& [column, member] : textColumns())
        path.*member = textAt(row, column);
    path.navigationGroup = textAt(row, "navigation_group");
    return path;
}

Json MenuPathRepository::toMapFromRecord(const MenuPath& path)
{
    // The definition is dereferenced below, so a path without one is refused before the row is
    // begun.
    if (!path.entityDefinition)
        throw std::logic_error("menu path " + path.pathCode.value_or("null") + " has no entity definition");
    // The 19 text and 6 flag columns together with id, type, entity_definition, navigation_group
    // and sequence make up the 30 columns. Unset text, flags and sequence are written as null and
    // not left out, so saving the row clears them.
    Json row = Json::object();
    row["id"] = path.id.value_or(-1);
    for (const auto& [column, member] : textColumns())
        row[std::string(column)] = orNull(path.*member);
    row["type"] = ParseToString::toValue(path.type);
    row["entity_definition"] = path.entityDefinition->entityForDb();
    row["navigation_group"] = orNull(path.navigationGroup);
    for (const auto& [column, member] : flagColumns())
        row[std::string(column)] = orNull(path.*member);
    row["sequence"] = orNull(path.sequence);
    return row;
}

Result<bool> MenuPathRepository::deleteFieldsFromEntityDefinition(
    const Json& deletedField, const std::map<std::string, std::shared_ptr<FormHeader>>& openForms)
{
    // Anything but an object gives a null name, and the forms are then only rid of repeated
    // fields.
    const Json deletedName = deletedField.is_object() ? valueAt(deletedField, "name") : Json();
    const LocalDataRepository local(database(), secrets());
    // The map runs in the order of its keys. The first failure returns at once, after the forms
    // before it have been saved. The forms' own data is read but not changed.
    for (const auto& [key, form] : openForms) {
        if (!form || !isOpenMenuPathForm(*form))
            continue;
        const auto read = openFormFields((*form->formData)["entity_definition"]);
        if (!read)
            return Error{"The fields of the open menu path form " + key + " cannot be read: " + read.error()};
        // Copied because the result is const; the list is moved out of this copy further down.
        auto fields = *read;
        if (!fields)
            continue;
        const Json& id = valueAt(*form->formData, "id");
        // The id must be an integer before the lookup, because get would otherwise throw or cut
        // off a fraction.
        if (!id.is_number_integer())
            return Error{"The open menu path form " + key + " has no integer id"};
        auto found = local.findEntityById<MenuPath>(id.get<std::int64_t>());
        if (!found)
            return Error{found.error()};
        // The result has two layers: a failed read was handled above, and an empty value here
        // means that the store has no such path.
        auto& path = *found;
        if (!path)
            return Error{"No menu path " + jsonText(id) + " for the open form " + key};
        // The definition is shared and const, so it is replaced by a changed copy; other holders
        // of the old pointer keep seeing the old fields.
        path->entityDefinition = changedCopy(path->entityDefinition, [&](EntityDefinition& copy) {
            copy.formFields =
                std::make_shared<std::vector<MenuFormField>>(withoutDeletedAndRepeated(std::move(*fields), deletedName));
        });
        if (auto saved = local.saveEntity<MenuPath>(path->toMapFromEntity(), false); !saved)
            return Error{"The menu path " + jsonText(id) + " could not be saved: " + saved.error()};
    }
    return true;
}

}  // namespace plexar
