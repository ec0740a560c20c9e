/*
 * Describes the message_box table as data: which column belongs to which member, which columns are
 * check boxes and which are required. The record templates that MessageBox inherits from are
 * instantiated here for it, next to the layout they are given.
 */
#include "definition/message_box.h"

#include "definition/record_layout.h"

namespace plexar {
namespace message_box_layout {

constexpr RecordField<MessageBox> kFields[] = {
    {"id", &MessageBox::id},
    {"message_name", &MessageBox::messageName},
    {"message_label", &MessageBox::messageLabel},
    {"message_code", &MessageBox::messageCode},
    {"message_type", &MessageBox::messageType},
    {"message_data", &MessageBox::messageData},
    {"default_query_code", &MessageBox::defaultQueryCode},
    {"path_url", &MessageBox::pathUrl},
    {"path_code", &MessageBox::pathCode},
    {"description", &MessageBox::description},
    {"icon", &MessageBox::icon},
    {"application_code", &MessageBox::applicationCode},
    {"module_code", &MessageBox::moduleCode},
    {"module_api", &MessageBox::moduleApi},
    {"width", &MessageBox::width},
    {"height", &MessageBox::height},
    {"show_in_dashboard", &MessageBox::showInDashboard},
    {"show_in_navigator", &MessageBox::showInNavigator},
    {"sequence", &MessageBox::sequence},
    {"multi_line_message", &MessageBox::multiLineMessage},
    {"rest_data_key", &MessageBox::restDataKey},
    {"type", &MessageBox::type},
    {"show_in_all_dashboards", &MessageBox::showInAllDashboards},
    {"show_in_all_navigators", &MessageBox::showInAllNavigators},
};
// Each name must match a column of kFields, and each one belongs to an integer member. Width,
// height and sequence are integers as well but are not check boxes, so they stay out.
constexpr std::string_view kCheckBoxColumns[] = {
    "show_in_dashboard", "show_in_navigator", "multi_line_message", "show_in_all_dashboards", "show_in_all_navigators"};
constexpr std::string_view kRequiredColumns[] = {
    "id", "message_name", "message_label", "message_code", "message_type"};

// The empty braces leave the fourth part of the layout without entries; they are needed to reach
// the required columns behind it.
constexpr RecordLayout<MessageBox> kLayout{
    kFields, TableDescription::tableNameAndColumns, kCheckBoxColumns, {}, kRequiredColumns};

}  // namespace message_box_layout

const RecordLayout<MessageBox> MessageBox::kLayout = message_box_layout::kLayout;
// Both levels of the base are instantiated, as MessageBox derives from SavedTableRecord.
template struct TableRecord<MessageBox>;
template struct SavedTableRecord<MessageBox>;

}  // namespace plexar
