#pragma once
// One entity or document of an application on one back-end, or one of the program's
// local configuration tables: a row of menu_path. It says where the entity's records
// live, how menus show it, what a user may do with its records, where new records are
// posted and which hooks run around each call, and it owns the entity's definition.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/entity_definition.h"
#include "definition/generic_entity.h"
#include "definition/menu_form_field.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/row_values.h"

namespace plexar {

class MenuPath : public GenericEntity {
public:
    static constexpr std::string_view kClassName = "MenuPath";
    static constexpr std::string_view kTableName = "menu_path";

    // Every field empty, no definition, no form fields.
    MenuPath();

    // The 44 columns of menu_path in the repository's order.
    static const std::vector<std::string>& columnNames();

    // From a row (snake_case keys) or a JSON map (camelCase or other letter cases). The
    // definition is built from the columns, never from the stored entity_definition
    // text, and has no form fields. A missing sequence is 9999; a missing label or
    // description is made from the path. A text column holding anything but text or
    // null throws std::invalid_argument.
    static MenuPath fromMap(const Json& map);
    // Every stored field of `other` but the id; the copy shares `other`'s definition and
    // child menus and has no form fields, so saving it writes a new row.
    static MenuPath withCopy(const MenuPath& other);

    // The row of menu_path: all 44 columns, "id" -1 when never stored. Throws
    // std::logic_error for a path without a definition.
    RowValues toRowValues() const;
    Json toMapFromEntity() const;
    std::string toString() const;

    // Field by field; the definition and the child menus count as equal when shared.
    bool operator==(const MenuPath&) const = default;

    std::optional<std::int64_t> id;
    std::optional<std::string> pathUrl;
    std::optional<EntityType> type;
    std::optional<std::string> moduleName;
    std::optional<std::string> moduleApi;
    std::optional<std::string> parentPathUrl;
    std::optional<std::string> pathCode;
    std::optional<std::string> parentPathCode;
    std::optional<std::string> pathUrlAsChild;
    std::optional<std::string> alternateHost;
    std::optional<std::string> applicationCode;
    std::optional<std::string> pathPreFix;
    std::optional<std::string> label;
    std::optional<std::string> icon;
    std::optional<std::string> description;
    std::optional<std::string> instanceName;  // "LOCAL" for a local entity
    std::optional<std::string> postUrl;       // one URL or several joined by ","
    std::optional<std::string> postPathCode;  // one code or several joined by ","
    std::optional<std::string> defaultTrnx;
    std::optional<std::string> resultDisplay;
    std::optional<std::string> pathType;  // SEARCH, DATA, CHILD, REFERENCE, VIEW or ONLY_FORM
    std::shared_ptr<const EntityDefinition> entityDefinition;
    std::optional<std::int64_t> allowGet;
    std::optional<std::int64_t> allowPost;
    std::optional<std::int64_t> allowPatch;
    std::optional<std::int64_t> allowDelete;
    std::optional<std::int64_t> usePathFromDataToPost;
    std::optional<std::int64_t> enableSingleFormSubmission;
    std::optional<std::int64_t> sequence;
    std::optional<std::string> navigationGroup;
    std::optional<std::string> restTableName;
    std::optional<std::string> baseTableName;
    std::optional<std::string> printTemplateCode;
    std::optional<std::int64_t> singleEntityForPost;
    std::optional<std::int64_t> asChildShowInMain;
    std::optional<Json> postPathCodes;  // map
    std::optional<std::string> beforeGet;
    std::optional<std::string> afterGet;
    std::optional<std::string> beforePatch;
    std::optional<std::string> afterPatch;
    std::optional<std::string> beforePost;
    std::optional<std::string> afterPost;
    std::optional<std::string> beforeDelete;
    std::optional<std::string> afterDelete;

    // Not stored: the child paths of the entity, once the search code attaches them,
    // every child path found for new records of the path, and the path's form fields
    // while importers and the search code work on it.
    std::shared_ptr<const std::vector<MenuPath>> childMenus;
    std::shared_ptr<const std::vector<MenuPath>> allChildMenus;
    std::vector<MenuFormField> menuFormFields;
};

}  // namespace plexar
