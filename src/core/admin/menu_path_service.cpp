/*
 * Builds the menu path form by walking the column names of MenuPath and making one field for each.
 * Every field gets its marks and section from the fixed tables below, and its choices from
 * selectListOf, which uses fixed lists, the database or the session's lists. The instance and
 * application lists are kept in LoginState, so a later call can reuse them. The first column that
 * fails ends the whole form with its error.
 */
#include "admin/menu_path_service.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "definition/icon_name_map.h"
#include "definition/json_values.h"
#include "definition/local_data_repository.h"
#include "definition/menu_path.h"
#include "definition/module_names.h"
#include "definition/navigation_group.h"
#include "definition/qorvane_application.h"
#include "definition/record_repositories.h"
#include "session/login_state.h"

namespace plexar {
namespace {

using Columns = std::vector<std::string_view>;

bool listed(const Columns& columns, std::string_view column)
{
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

// These tables are matched by exact column name; a name that is not a column of the record has no
// effect.
const Columns kRequired = {"module_name", "module_api", "path_url", "label", "type"};
const Columns kReadOnly = {"id"};
const Columns kSwitches = {"allow_get", "allow_post", "allow_patch", "allow_delete",
                               "use_path_from_data_to_post", "enable_single_form_submission",
                               "single_entity_for_post", "as_child_show_in_main"};

// A heading of the form and the columns shown under it. The order of the columns here does not set
// the order of the fields, which follows the record.
struct Section {
    std::string_view name;
    Columns columns;
};

const std::array<Section, 5> kSections = {{
    {"Basics",
     {"id", "module_name", "module_api", "path_url", "parent_path_url", "path_code", "parent_path_code",
      "path_url_as_child", "alternate_host", "application_code", "path_pre_fix", "instance_name", "path_type",
      "type"}},
    {"Display", {"label", "icon", "description", "print_template_code", "result_display", "sequence",
                 "navigation_group"}},
    {"Control",
     {"post_url", "post_path_code", "default_trnx", "rest_table_name", "base_table_name", "single_entity_for_post",
      "as_child_show_in_main", "post_path_codes", "allow_get", "allow_post", "allow_patch", "allow_delete",
      "use_path_from_data_to_post", "enable_single_form_submission"}},
    {"Definition", {"entity_definition"}},
    {"Function", {"before_get", "after_get", "before_patch", "after_patch", "before_post", "after_post",
                  "before_delete", "after_delete"}},
}};

// The first section listing the column wins; a column in none of them gets no group.
std::optional<std::string> sectionOf(std::string_view column)
{
    for (const Section& section : kSections)
        if (listed(section.columns, column))
            return std::string(section.name);
    return std::nullopt;
}

Json pathTypes()
{
    return Json{{"SEARCH", "Search"}, {"DATA", "Data"},           {"CHILD", "Child"},
                {"REFERENCE", "Reference"}, {"VIEW", "View"}, {"ONLY_FORM", "Only form"}};
}

// Code -> shown text of each record, then the local entry and the empty choice.
template <class Record>
Json codeList(const std::vector<Record>& records, std::optional<std::string> Record::*code,
              std::optional<std::string> Record::*text)
{
    Json list = Json::object();
    // A record without a code is entered under the key "null", and records sharing a code leave
    // only the last one's text.
    for (const Record& record : records)
        list[(record.*code).value_or("null")] = orNull(record.*text);
    // Set after the records, so a stored record with the code LOCAL is shown as "Local" whatever
    // its own name is.
    list["LOCAL"] = "Local";
    list[""] = "";
    return list;
}

Result<Json> navigationGroups(const LocalDataRepository& data)
{
    const auto groups = data.getRecordsAsObjectsFromSQL<NavigationGroup>(
        "SELECT * from navigation_group ORDER BY group_name asc ");
    if (!groups)
        return Error{groups.error()};
    Json list = Json::object();
    // Unlike codeList, this adds neither a local entry nor an empty choice.
    for (const NavigationGroup& group : *groups)
        list[group.groupCode.value_or("null")] = orNull(group.groupName);
    return list;
}

Result<Json> instanceNames(LoginState& logins, const LocalDataRepository& data)
{
    // An empty list counts as not loaded, so while the table has no rows it is read again on each
    // call.
    if (!logins.loadedAppInstanceList() || logins.loadedAppInstanceList()->empty()) {
        auto read = data.repository<AppInstance>().getAllRecordsAsObjects();
        if (!read)
            return Error{read.error()};
        logins.offerInstances(std::move(*read));
    }
    // Fetched after the list may have been filled. It is dereferenced without a test, so
    // offerInstances must leave a list in place.
    const auto& loaded = logins.loadedAppInstanceList();
    return codeList(*loaded, &AppInstance::instanceCode, &AppInstance::instanceName);
}

Result<Json> applicationCodes(LoginState& logins, const LocalDataRepository& data)
{
    // Follows the same pattern as instanceNames, with keepCatalogue filling the session's list.
    if (!logins.allAplications() || logins.allAplications()->empty()) {
        auto read = data.getAllRecordsAsObjects<QorvaneApplication>();
        if (!read)
            return Error{read.error()};
        logins.keepCatalogue(std::move(*read));
    }
    const auto& applications = logins.allAplications();
    return codeList(*applications, &QorvaneApplication::code, &QorvaneApplication::name);
}

// The choices of a column that has them; none for the others.
Result<std::optional<Json>> selectListOf(LoginState& logins, const LocalDataRepository& data, std::string_view column)
{
    // Wraps a list so that the caller can tell three outcomes apart: an error, a list, and no list
    // for this column.
    const auto some = [](Result<Json> list) -> Result<std::optional<Json>> {
        if (!list)
            return Error{list.error()};
        return std::optional<Json>{std::move(*list)};
    };
    if (column == "icon")
        return some(iconNameMap());
    if (column == "path_type")
        return some(pathTypes());
    if (column == "module_name")
        return some(moduleNames());
    if (column == "navigation_group")
        return some(navigationGroups(data));
    if (column == "instance_name")
        return some(instanceNames(logins, data));
    if (column == "application_code")
        return some(applicationCodes(logins, data));
    // An empty optional is a success: the column simply has no choices.
    return std::optional<Json>{};
}

// Puts one field together. For example, module_name is required, belongs to Basics and becomes a
// select, while allow_get belongs to Control, has no list and becomes a switch.
Result<MenuFormField> menuPathFormField(LoginState& logins, const LocalDataRepository& data, std::string_view column)
{
    MenuFormField field = columnFormField(column);
    if (listed(kRequired, column))
        field.isRequired = true;
    if (listed(kReadOnly, column))
        field.isReadonly = true;
    field.fieldGroup = sectionOf(column);
    auto list = selectListOf(logins, data, column);
    if (!list)
        return Error{list.error()};
    // This tests the optional inside the result, the error having been handled above. Having a
    // list takes precedence over being a switch, and a column with neither keeps the input type
    // columnFormField gave it.
    if (*list) {
        field.selectList = std::move(*list);
        field.inputType = InputType::select;
    } else if (listed(kSwitches, column)) {
        field.inputType = InputType::switchField;
    }
    return field;
}

}  // namespace

Result<FormFields> MenuPathService::getEntityDefinitionFormFields(LoginState& logins, const LocalDataRepository& data)
{
    FormFields fields;
    for (const std::string& column : MenuPath::columnNames()) {
        auto field = menuPathFormField(logins, data, column);
        if (!field)
            return Error{field.error()};
        fields.push_back(std::move(*field));
    }
    return fields;
}

}  // namespace plexar
