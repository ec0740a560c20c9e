/*
 * Maps message box records to and from their table rows. One field list drives the column names,
 * the reading and the writing, so a column added there takes part in all three. The constructor
 * adds the table details that each record carries.
 */
#include "dashboard/message_box.h"

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

using R = MessageBox;

// Each entry pairs a column name with the member that holds it; a new entry also needs the count
// of 24 raised.
constexpr std::array<RecordField<R>, 24> kFields = {{
    {"id", &R::id},
    {"message_name", &R::messageName},
    {"message_label", &R::messageLabel},
    {"message_code", &R::messageCode},
    {"message_type", &R::messageType},
    {"message_data", &R::messageData},
    {"default_query_code", &R::defaultQueryCode},
    {"path_url", &R::pathUrl},
    {"path_code", &R::pathCode},
    {"description", &R::description},
    {"icon", &R::icon},
    {"application_code", &R::applicationCode},
    {"module_code", &R::moduleCode},
    {"module_api", &R::moduleApi},
    {"width", &R::width},
    {"height", &R::height},
    {"show_in_dashboard", &R::showInDashboard},
    {"show_in_navigator", &R::showInNavigator},
    {"sequence", &R::sequence},
    {"multi_line_message", &R::multiLineMessage},
    {"rest_data_key", &R::restDataKey},
    {"type", &R::type},
    {"show_in_all_dashboards", &R::showInAllDashboards},
    {"show_in_all_navigators", &R::showInAllNavigators},
}};

}  // namespace

MessageBox::MessageBox()
{
    entityTableName = std::string(kTableName);
    entityColumnNames = columnNames();
    // These are column names, not member names, so they must be spelled as in the field list
    // above.
    checkBoxColumnNames = {"show_in_dashboard", "show_in_navigator", "multi_line_message",
                           "show_in_all_dashboards", "show_in_all_navigators"};
    requiredColumnNames = {"id", "message_name", "message_label", "message_code", "message_type"};
}

const std::vector<std::string>& MessageBox::columnNames()
{
    static const std::vector<std::string> names = recordColumnNames<R>(kFields);
    return names;
}

MessageBox MessageBox::fromMap(const Json& map)
{
    // Starting from a constructed record means the table name and column lists are already set.
    MessageBox record;
    readRecordFields<R>(record, map, kFields);
    return record;
}

Json MessageBox::toMapFromEntity() const
{
    // Uses the same list as fromMap, which keeps reading and writing in step.
    return writeRecordRow<R>(*this, kFields);
}

}  // namespace plexar
