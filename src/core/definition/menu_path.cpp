/*
 * Converts menu paths between JSON maps and table rows through one list, kRowColumns, which pairs
 * a column name with a member pointer or, for three columns, with a function that builds the
 * value. fromMap fills the plain members from that list, reads type and post_path_codes
 * separately, and only then builds the entity definition from the finished path. toRowValues uses
 * the same list in the other direction and needs a definition to be present. The two member
 * lookups search the list by column name, so a plain column added there is read, written and found
 * without further code here.
 */
#include "definition/menu_path.h"

#include <stdexcept>

#include "definition/json_values.h"
#include "definition/menu_path_members.h"
#include "definition/parse_to_string.h"
#include "definition/record_fields.h"
#include "util/bounded_json.h"
#include "util/common_utils.h"
#include "util/identifier_labels.h"
#include "util/json_text.h"
#include "util/value_text.h"

namespace plexar {
namespace {

using Column = RecordField<MenuPath>;

std::optional<RowValue> typeText(const MenuPath& path)
{
    return ParseToString::toValue(path.type);
}

// Asked for only once the path is known to have a definition.
std::optional<RowValue> definitionText(const MenuPath& path)
{
    return path.entityDefinition->entityForDb();
}

// A missing map is stored as the four-letter text null, not as an absent value. postPathCodesFrom
// turns it back into none, because that text decodes to a JSON null and not to an object.
std::optional<RowValue> postPathCodesText(const MenuPath& path)
{
    if (!path.postPathCodes)
        return std::string_view("null");
    return jsonText(*path.postPathCodes);
}

// The columns in the order of the row map. type, entity_definition and post_path_codes
// are read by hand.
constexpr Column kRowColumns[] = {
    {"id", &MenuPath::id},
    {"label", &MenuPath::label},
    {"description", &MenuPath::description},
    {"instance_name", &MenuPath::instanceName},
    {"module_name", &MenuPath::moduleName},
    {"path_url", &MenuPath::pathUrl},
    {"path_url_as_child", &MenuPath::pathUrlAsChild},
    {"alternate_host", &MenuPath::alternateHost},
    {"application_code", &MenuPath::applicationCode},
    {"path_pre_fix", &MenuPath::pathPreFix},
    {"parent_path_url", &MenuPath::parentPathUrl},
    {"path_code", &MenuPath::pathCode},
    {"parent_path_code", &MenuPath::parentPathCode},
    {"post_path_code", &MenuPath::postPathCode},
    {"module_api", &MenuPath::moduleApi},
    {"icon", &MenuPath::icon},
    {"default_trnx", &MenuPath::defaultTrnx},
    {"result_display", &MenuPath::resultDisplay},
    {"path_type", &MenuPath::pathType},
    {"post_url", &MenuPath::postUrl},
    {"type", &typeText},
    {"entity_definition", &definitionText},
    {"navigation_group", &MenuPath::navigationGroup},
    {"allow_delete", &MenuPath::allowDelete},
    {"allow_get", &MenuPath::allowGet},
    {"allow_post", &MenuPath::allowPost},
    {"allow_patch", &MenuPath::allowPatch},
    {"use_path_from_data_to_post", &MenuPath::usePathFromDataToPost},
    {"enable_single_form_submission", &MenuPath::enableSingleFormSubmission},
    {"rest_table_name", &MenuPath::restTableName},
    {"base_table_name", &MenuPath::baseTableName},
    {"print_template_code", &MenuPath::printTemplateCode},
    {"single_entity_for_post", &MenuPath::singleEntityForPost},
    {"as_child_show_in_main", &MenuPath::asChildShowInMain},
    {"post_path_codes", &postPathCodesText},
    {"before_get", &MenuPath::beforeGet},
    {"after_get", &MenuPath::afterGet},
    {"before_patch", &MenuPath::beforePatch},
    {"after_patch", &MenuPath::afterPatch},
    {"before_post", &MenuPath::beforePost},
    {"after_post", &MenuPath::afterPost},
    {"before_delete", &MenuPath::beforeDelete},
    {"after_delete", &MenuPath::afterDelete},
    {"sequence", &MenuPath::sequence},
};

// Stands in for a sequence that is missing or that getInt cannot turn into a number.
constexpr std::int64_t kDefaultSequence = 9999;

Json lookUp(const Json& map, std::string_view column)
{
    return CommonUtils::getCaseInsensitiveKeyValue(map, column);
}

// The id and the flags read their exact keys, camelCase first; the sequence reads any
// letter case and falls back to the end of the menu.
std::optional<std::int64_t> integerFrom(const Json& map, std::string_view column)
{
    // Sequence is the one integer column that never stays empty: a map without it gives 9999,
    // while a missing flag follows integerColumnValue.
    if (column == "sequence")
        return CommonUtils::getInt(lookUp(map, column)).value_or(kDefaultSequence);
    return integerColumnValue(map, column);
}

// A map, or the JSON text of one; anything else gives none.
std::optional<Json> postPathCodesFrom(const Json& value)
{
    if (value.is_object())
        return value;
    // Rows hold the map as text, so it is decoded here. Text such as ["A"] decodes to an array and
    // ends as none, like any other non-object.
    if (value.is_string()) {
        Json decoded = boundedJsonOrDiscarded(value.get<std::string>());
        if (decoded.is_object())
            return decoded;
    }
    return std::nullopt;
}

// Reads the members of the path, so its plain columns and its type must be filled before the call.
// The map is needed only for the four allow flags. The path code serves three fields at once:
// menuPathCode, entityName and entityPathCode.
std::shared_ptr<EntityDefinition> definitionFromColumns(const MenuPath& path, const Json& map)
{
    auto definition = std::make_shared<EntityDefinition>(EntityDefinition::noParams({
        .entityPath = path.pathUrl,
        .menuPathCode = path.pathCode,
        .pathUrlAsChild = path.pathUrlAsChild,
        .alternateHost = path.alternateHost,
        .pathPreFix = path.pathPreFix,
        .parentEntityPath = path.parentPathUrl,
        .postUrl = path.postUrl,
        .postPathCodeInDb = path.postPathCode,
        .resultDisplay = path.resultDisplay,
        .pathType = path.pathType,
        .entityModule = path.moduleApi,
        .entityType = path.type,
        .usePathFromDataToPost = path.usePathFromDataToPost,
        .enableSingleFormSubmission = path.enableSingleFormSubmission,
        .restTableName = path.restTableName,
        .baseTableName = path.baseTableName,
        .entityName = path.pathCode,
        .elementNames = std::make_shared<std::vector<std::string>>(),
        .entityHierarchyType = EntityHierarchyType::parent,
        .entityPathCode = path.pathCode,
        .entityParentPathCode = path.parentPathCode,
        .entityInstanceCode = path.instanceName,
    }));
    // These flags are read from the map again instead of being copied from the path, so they use
    // the key matching of lookUp and not that of integerColumnValue.
    definition->allowGet = CommonUtils::getInt(lookUp(map, "allow_get"));
    definition->allowPost = CommonUtils::getInt(lookUp(map, "allow_post"));
    definition->allowPatch = CommonUtils::getInt(lookUp(map, "allow_patch"));
    definition->allowDelete = CommonUtils::getInt(lookUp(map, "allow_delete"));
    return definition;
}

// A label made from the path where the text gives none.
void defaultFromPath(std::optional<std::string>& text, const std::optional<std::string>& pathUrl)
{
    // The text "null" counts as missing too, so it is never kept as a visible label. An empty
    // string is kept as it is.
    if (!text || *text == "null")
        text = getCapitalWords(pathUrl);
}

}  // namespace

MenuPath::MenuPath()
{
    entityTableName = kTableName;
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. It holds the same names as kRowColumns in a different order; a new column has to be
// added to both.
const std::vector<std::string>& MenuPath::columnNames()
{
    static const std::vector<std::string> columns = {
        "id", "path_url", "type", "module_name", "module_api", "parent_path_url", "path_code",
        "parent_path_code", "path_url_as_child", "alternate_host", "application_code", "path_pre_fix",
        "label", "icon", "description", "instance_name", "post_url", "post_path_code", "default_trnx",
        "result_display", "path_type", "entity_definition", "allow_get", "allow_post", "allow_patch",
        "allow_delete", "use_path_from_data_to_post", "enable_single_form_submission", "sequence",
        "navigation_group", "rest_table_name", "base_table_name", "print_template_code",
        "single_entity_for_post", "as_child_show_in_main", "post_path_codes", "before_get", "after_get",
        "before_patch", "after_patch", "before_post", "after_post", "before_delete", "after_delete",
    };
    return columns;
}

// Matches the column name exactly, including its case. get_if skips the integer and function
// entries, so "allow_get" or "type" gives a null member pointer, which the caller must test before
// applying it to a path.
MenuPathTextMember menuPathTextMember(std::string_view column)
{
    for (const Column& field : kRowColumns)
        if (const auto* text = std::get_if<Column::Text>(&field.member); text && field.column == column)
            return *text;
    return nullptr;
}

// The integer counterpart of menuPathTextMember: "sequence" gives a member, "label" gives null.
MenuPathIntegerMember menuPathIntegerMember(std::string_view column)
{
    for (const Column& field : kRowColumns)
        if (const auto* integer = std::get_if<Column::Integer>(&field.member); integer && field.column == column)
            return *integer;
    return nullptr;
}

// The order of the steps matters: the plain columns come first, then the type, then the definition
// that copies from both.
MenuPath MenuPath::fromMap(const Json& map)
{
    MenuPath path;
    // Entries backed by a function match neither branch and are left out of the loop: type and
    // post_path_codes are read below, and a stored entity_definition is ignored.
    for (const Column& column : kRowColumns) {
        if (const auto* text = std::get_if<Column::Text>(&column.member))
            path.*(*text) = textOrNull(lookUp(map, column.column), column.column);
        else if (const auto* integer = std::get_if<Column::Integer>(&column.member))
            path.*(*integer) = integerFrom(map, column.column);
    }
    path.type = EntityDefinition::getEntityTypeFromString(textOrNull(lookUp(map, "type"), "type"));
    // Passed on as raw JSON, without textOrNull, because the value may be an object as well as
    // text.
    path.postPathCodes = postPathCodesFrom(lookUp(map, "post_path_codes"));
    path.entityDefinition = definitionFromColumns(path, map);
    // A path_url must already have been read here, since both defaults are derived from it. The
    // definition takes neither label nor description, so it is not affected by them.
    defaultFromPath(path.label, path.pathUrl);
    defaultFromPath(path.description, path.pathUrl);
    return path;
}

// The copy takes everything first and then drops what ties it to the stored row, so a member added
// to MenuPath is copied unless it is reset here.
MenuPath MenuPath::withCopy(const MenuPath& other)
{
    MenuPath copy = other;
    // With the old id the copy would still stand for the row of the original.
    copy.id.reset();
    copy.entityTableName = kTableName;
    copy.menuFormFields.clear();
    return copy;
}

// Each value comes from the member or function named in kRowColumns, so the row follows the order
// of that list and not that of columnNames.
RowValues MenuPath::toRowValues() const
{
    // definitionText dereferences the pointer unchecked, so this test has to come before the
    // columns are read. A path from fromMap passes it; a default-constructed one throws until a
    // definition is set.
    if (!entityDefinition)
        throw std::logic_error("menu path " + pathCode.value_or("null") + " has no entity definition");
    return newRecordRowValues<MenuPath>(*this, kRowColumns);
}

// Goes through toRowValues, so it also throws for a path without a definition.
Json MenuPath::toMapFromEntity() const
{
    return toRowMap(toRowValues());
}

// Prints a short selection of members and leaves the definition out, so it also works for a path
// that toRowValues would reject.
std::string MenuPath::toString() const
{
    const auto text = [](const auto& value) { return textForm(orNull(value)); };
    return "MenuPath{_id: " + text(id) + ", module_name: " + text(moduleName) + ", moduleApi: " + text(moduleApi)
        + ", navigationGroup: " + text(navigationGroup) + ", pathUrl: " + text(pathUrl)
        + ", parentPathUrl: " + text(parentPathUrl) + ", pathCode: " + text(pathCode)
        + ",parentPathCode: " + text(parentPathCode) + ",}";
}

}  // namespace plexar
