#pragma once
// The constant tables behind the passes that refine a generated application: the
// reference entities that fields become lookups on, the fields a path keeps as its own,
// the fixed select lists, the child paths each view object keeps, and the paths that
// take no new records.
#include <string_view>
#include <utility>
#include <vector>

namespace plexar {

struct LovEntity {
    std::string_view formFieldName;
    std::string_view dbFieldName;
    std::string_view formFieldLabel;  // the columns shown in the lookup, "|"-separated
    std::vector<std::pair<std::string_view, std::string_view>> fieldMapping;  // form field -> database field
    std::string_view entityPath;  // the entity, optionally "?" and a filter
};

struct SelectEntity {
    std::string_view pathUrl;
    std::string_view fieldName;
    std::vector<std::pair<std::string_view, std::string_view>> selectList;  // code -> label
};

// In table order; a name listed twice is looked up by its first row.
const std::vector<LovEntity>& lovReferenceFields();
// The fields a path identifies itself by, which never become lookups on it; empty for
// a path not listed.
const std::vector<std::string_view>& lovExcludedFields(std::string_view pathUrl);
const std::vector<SelectEntity>& fixedSelectLists();
// The path-code endings of the child paths a view object keeps; none for a path that is
// no view object.
const std::vector<std::string_view>* viewObjectChildren(std::string_view pathUrl);
bool isPathNotAllowingPost(std::string_view pathUrl);

}  // namespace plexar
