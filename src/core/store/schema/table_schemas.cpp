/*
 * Holds the SQLite definition of each configuration table as a pair of table name and CREATE TABLE
 * text, and gives it out in two ways: as the whole list, or as one statement looked up by name.
 * Both read the same constant array, so there is nothing to set up and calls may come in any
 * order. No SQL runs here; the caller executes the text it receives. Each statement gives its
 * table an id INTEGER PRIMARY KEY AUTOINCREMENT, which SQLite fills in when an insert leaves it
 * out and which the UPDATE text of RowStatements uses to select its row.
 */
#include "store/schema/table_schemas.h"

#include <algorithm>

namespace plexar {
namespace {

// Every local table and the exact text that creates it. The record registry, the
// schema upgrade and the initial-database tool all read this one list.
constexpr TableSchema kTableSchemas[] = {
    {"menu_path",
     "CREATE TABLE IF NOT EXISTS menu_path( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " path_url TEXT   NOT NULL  , type TEXT   , module_name TEXT   NOT NULL  ,"
     " module_api TEXT   NOT NULL  , parent_path_url TEXT   ,"
     " path_url_as_child TEXT   , alternate_host TEXT   , application_code TEXT   ,"
     " path_pre_fix TEXT   , path_code TEXT   , parent_path_code TEXT   ,"
     " post_path_code TEXT   , rest_table_name TEXT   , base_table_name TEXT   ,"
     " print_template_code TEXT   , single_entity_for_post INTEGER   ,"
     " as_child_show_in_main INTEGER   , post_path_codes TEXT   , label TEXT   ,"
     " icon TEXT   , description TEXT   , instance_name TEXT   , post_url TEXT   ,"
     " default_trnx TEXT   , result_display TEXT   , path_type TEXT   ,"
     " entity_definition TEXT   , navigation_group TEXT   , after_delete TEXT   ,"
     " before_get TEXT   , after_get TEXT   , before_patch TEXT   ,"
     " after_patch TEXT   , before_post TEXT   , after_post TEXT   ,"
     " before_delete TEXT   , allow_get INTEGER   , allow_post INTEGER   ,"
     " allow_patch INTEGER   , allow_delete INTEGER   ,"
     " use_path_from_data_to_post INTEGER   ,"
     " enable_single_form_submission INTEGER   , sequence INTEGER   )"},
    {"menu_form_field",
     "CREATE TABLE IF NOT EXISTS menu_form_field( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " menu_path_id INTEGER   NOT NULL  , name TEXT   , parent_field_name TEXT   ,"
     " application_code TEXT   , label TEXT   , title TEXT   , field_group TEXT   ,"
     " description TEXT   , input_type TEXT   , default_value TEXT   ,"
     " max_length TEXT   , is_readonly INTEGER   , is_hidden INTEGER   ,"
     " is_primary_key INTEGER   , is_intransient INTEGER   ,"
     " is_foreign_key INTEGER   , field_formula TEXT   ,"
     " is_readonly_after_insert INTEGER   , is_printable INTEGER   ,"
     " is_disabled INTEGER   , validation_formula TEXT   ,"
     " java_script_function TEXT   , is_not_selectable INTEGER   ,"
     " is_unique_key INTEGER   , is_required INTEGER   , is_not_posted INTEGER   ,"
     " is_posted_on_patch INTEGER   , is_not_copied INTEGER   ,"
     " is_confirmation_required INTEGER   , is_required_in_search INTEGER   ,"
     " button_path TEXT   , button_function TEXT   , button_function_name TEXT   ,"
     " source_field_name TEXT   , select_path_code TEXT   ,"
     " select_path_code_field_name TEXT   , lov_href_path TEXT   ,"
     " select_path_code_field_label TEXT   , sequence TEXT   , select_list TEXT   ,"
     " select_other_field_mappings TEXT   , control_field TEXT   ,"
     " db_column_name TEXT   )"},
    {"menu_form_field_v",
     "CREATE TABLE IF NOT EXISTS menu_form_field_v( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " menu_path_id INTEGER   NOT NULL  , name TEXT   , parent_field_name TEXT   ,"
     " label TEXT   , title TEXT   , field_group TEXT   , description TEXT   ,"
     " input_type TEXT   , default_value TEXT   , max_length TEXT   ,"
     " is_readonly INTEGER   , is_hidden INTEGER   , is_primary_key INTEGER   ,"
     " is_intransient INTEGER   , is_foreign_key INTEGER   , field_formula TEXT   ,"
     " is_readonly_after_insert INTEGER   , is_printable INTEGER   ,"
     " is_disabled INTEGER   , validation_formula TEXT   ,"
     " java_script_function TEXT   , is_not_selectable INTEGER   ,"
     " is_unique_key INTEGER   , is_required INTEGER   , is_not_posted INTEGER   ,"
     " is_posted_on_patch INTEGER   , is_not_copied INTEGER   ,"
     " is_confirmation_required INTEGER   , is_required_in_search INTEGER   ,"
     " button_path TEXT   , button_function TEXT   , button_function_name TEXT   ,"
     " source_field_name TEXT   , select_path_code TEXT   ,"
     " select_path_code_field_name TEXT   , lov_href_path TEXT   ,"
     " select_path_code_field_label TEXT   , sequence TEXT   , select_list TEXT   ,"
     " select_other_field_mappings TEXT   , control_field TEXT   , path_code TEXT   ,"
     " path_url TEXT   , type TEXT   , instance_name TEXT   )"},
    {"action_header",
     "CREATE TABLE IF NOT EXISTS action_header( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " action_name TEXT   NOT NULL  , action_code TEXT   NOT NULL  ,"
     " action_path TEXT   , action_type TEXT   NOT NULL  , action_method TEXT   ,"
     " email TEXT   , local_var_name TEXT   , description TEXT   , icon TEXT   )"},
    {"action_assignment",
     "CREATE TABLE IF NOT EXISTS action_assignment( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " action_header_id INTEGER   NOT NULL  , menu_path_code TEXT   NOT NULL  ,"
     " menu_path_id INTEGER   , description TEXT   , icon TEXT   )"},
    {"app_default",
     "CREATE TABLE IF NOT EXISTS app_default( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " application_code TEXT   NOT NULL  , field_name TEXT   NOT NULL  ,"
     " field_value TEXT   , is_required INTEGER   , show_after_login INTEGER   ,"
     " menu_path_code TEXT   , form_field_name TEXT   , description TEXT   ,"
     " rest_field_name TEXT   , rest_field_label TEXT   )"},
    {"app_instance",
     "CREATE TABLE IF NOT EXISTS app_instance( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " type TEXT   NOT NULL  , instance_name TEXT   NOT NULL  ,"
     " instance_code TEXT   NOT NULL  , rest_type_code TEXT   NOT NULL  ,"
     " sequence INTEGER   NOT NULL  , icon TEXT   , description TEXT   ,"
     " host_name TEXT   NOT NULL  , base_api TEXT   , authorization_type TEXT   ,"
     " user_name TEXT   , password TEXT   , login_key TEXT   , login_url TEXT   ,"
     " authorization_end_point TEXT   , token_end_point TEXT   , identifier TEXT   ,"
     " secret TEXT   , host_port INTEGER   , redirect_url TEXT   ,"
     " application_code TEXT   , dashboard_name TEXT   , auth_scopes TEXT   ,"
     " desktop_redirect_url TEXT   )"},
    {"chart_definition",
     "CREATE TABLE IF NOT EXISTS chart_definition( id INTEGER PRIMARY KEY AUTOINCREMENT ,"
     "  chart_name TEXT    NOT NULL , chart_code TEXT    NOT NULL ,"
     " chart_type TEXT    NOT NULL , chart_data TEXT    , default_query_code TEXT    ,"
     " path_url TEXT    , module_api TEXT    , icon TEXT    , description TEXT  )   "},
    {"chart_field",
     "CREATE TABLE IF NOT EXISTS chart_field( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " chart_definition_id INTEGER   NOT NULL  , field_name TEXT   NOT NULL  ,"
     " field_type TEXT   NOT NULL  , description TEXT   , icon TEXT   )"},
    {"chart_header",
     "CREATE TABLE IF NOT EXISTS chart_header( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " chart_name TEXT   NOT NULL  , chart_code TEXT   NOT NULL  ,"
     " chart_type TEXT   NOT NULL  , chart_data TEXT   , default_query_code TEXT   ,"
     " path_url TEXT   , path_code TEXT   , description TEXT   , icon TEXT   ,"
     " application_code TEXT   , module_name TEXT   , module_api TEXT   ,"
     " width INTEGER   , height INTEGER   , show_in_dashboard INTEGER   ,"
     " show_in_navigator INTEGER   , sequence INTEGER   , rest_data_key TEXT   ,"
     " type TEXT   , show_in_all_dashboards INTEGER   ,"
     " show_in_all_navigators INTEGER   )"},
    {"dashboard_tab",
     "CREATE TABLE IF NOT EXISTS dashboard_tab( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " tab_name TEXT   NOT NULL  , tab_code TEXT   NOT NULL  , description TEXT   ,"
     " sequence INTEGER   NOT NULL  , content_type TEXT   , tab_content TEXT   ,"
     " icon TEXT   )"},
    {"list_of_value",
     "CREATE TABLE IF NOT EXISTS list_of_value( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " form_field_name TEXT   NOT NULL  , form_field_label TEXT   ,"
     " description TEXT   , db_field_name TEXT   , menu_path_code TEXT   ,"
     " type TEXT   NOT NULL  , lov_type TEXT   NOT NULL  , entity_path TEXT   ,"
     " json_values TEXT   , fetched_at_login INTEGER   )"},
    {"message_box",
     "CREATE TABLE IF NOT EXISTS message_box( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " message_name TEXT   NOT NULL  , message_label TEXT   NOT NULL  ,"
     " message_code TEXT   NOT NULL  , message_type TEXT   NOT NULL  ,"
     " message_data TEXT   , default_query_code TEXT   , path_url TEXT   ,"
     " path_code TEXT   , description TEXT   , icon TEXT   , application_code TEXT   ,"
     " module_code TEXT   , module_api TEXT   , width INTEGER   , height INTEGER   ,"
     " show_in_dashboard INTEGER   , show_in_navigator INTEGER   ,"
     " sequence INTEGER   , multi_line_message INTEGER   , rest_data_key TEXT   ,"
     " type TEXT   , show_in_all_dashboards INTEGER   ,"
     " show_in_all_navigators INTEGER   )"},
    {"module",
     "CREATE TABLE IF NOT EXISTS module( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " module_name TEXT   NOT NULL  , module_code TEXT   NOT NULL  ,"
     " module_type TEXT   NOT NULL  , path TEXT   , description TEXT   , icon TEXT   )"},
    {"module_group",
     "CREATE TABLE IF NOT EXISTS module_group( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " group_name TEXT   NOT NULL  , group_code TEXT   NOT NULL  ,"
     " module_group_type TEXT   NOT NULL  , type TEXT   NOT NULL  ,"
     " description TEXT   , icon TEXT   )"},
    {"module_group_assignment",
     "CREATE TABLE IF NOT EXISTS module_group_assignment( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " module_group_id INTEGER   NOT NULL  , module_code TEXT   NOT NULL  ,"
     " group_code TEXT   )"},
    {"navigation_group",
     "CREATE TABLE IF NOT EXISTS navigation_group( id INTEGER PRIMARY KEY AUTOINCREMENT ,"
     "  group_name TEXT    NOT NULL , group_code TEXT    NOT NULL ,"
     " sequence INTEGER  , description TEXT    , icon TEXT   )   "},
    {"print_template",
     "CREATE TABLE IF NOT EXISTS print_template( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " template_name TEXT   NOT NULL  , template_code TEXT   NOT NULL  ,"
     " description TEXT   , document_name TEXT   , page_header_left TEXT   ,"
     " page_header_right TEXT   , page_footer_left TEXT   , page_footer_right TEXT   ,"
     " content_header_left TEXT   , content_header_right TEXT   ,"
     " content_body TEXT   , content_line TEXT   , content_bottom_left TEXT   ,"
     " content_bottom_right TEXT   , content_footer_left TEXT   ,"
     " content_footer_right TEXT   , body_path_code TEXT   ,"
     " content_path_code TEXT   , logo TEXT   , logo_size INTEGER   ,"
     " barcode_field TEXT   , base_color TEXT   , accent_color TEXT   ,"
     " header_text_color TEXT   , page_text_color TEXT   , content_text_color TEXT   ,"
     " label_text_color TEXT   , header_text_size INTEGER   ,"
     " page_text_size INTEGER   , content_text_size INTEGER   ,"
     " label_text_size INTEGER   )"},
    {"qorvane_application",
     "CREATE TABLE IF NOT EXISTS qorvane_application( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " name TEXT   NOT NULL  , code TEXT   , description TEXT   ,"
     " config_file_path TEXT   , type TEXT   NOT NULL  , status TEXT   ,"
     " is_installed INTEGER   , action_history TEXT   , db_conn_name TEXT   ,"
     " version TEXT   , image_path TEXT   , icon TEXT   , base_path TEXT   ,"
     " db_type TEXT   , application_type TEXT   , search_result_key TEXT   )"},
    {"report_header",
     "CREATE TABLE IF NOT EXISTS report_header( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " report_name TEXT   NOT NULL  , report_code TEXT   NOT NULL  ,"
     " description TEXT   , icon TEXT   , header_entity_type TEXT   ,"
     " header_entity_code TEXT   , module_name TEXT   , application_code TEXT   )"},
    {"report_line",
     "CREATE TABLE IF NOT EXISTS report_line( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " report_header_id INTEGER   NOT NULL  , line_entity_type TEXT   NOT NULL  ,"
     " line_entity_code TEXT   NOT NULL  , description TEXT   , icon TEXT   )"},
    {"report_definition",
     "CREATE TABLE IF NOT EXISTS report_definition( id INTEGER PRIMARY KEY AUTOINCREMENT ,"
     "  report_name TEXT    NOT NULL , report_code TEXT    NOT NULL ,"
     " sequence INTEGER   , icon TEXT    , description TEXT    ,"
     " report_fields TEXT    , report_sources TEXT    , report_clauses TEXT  )   "},
    {"rest_type",
     "CREATE TABLE IF NOT EXISTS rest_type( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " rest_type_name TEXT   NOT NULL  , rest_type_code TEXT   NOT NULL  ,"
     " icon TEXT   , description TEXT   , update_type TEXT   NOT NULL  ,"
     " search_result_key TEXT   , save_result_key TEXT   , search_limit TEXT   ,"
     " search_order_by TEXT   , action_history TEXT   , header_accept TEXT   ,"
     " response_data_type TEXT   , post_data_type TEXT   )"},
    {"saved_search_result",
     "CREATE TABLE IF NOT EXISTS saved_search_result( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " saved_result_name TEXT   NOT NULL  , saved_result_code TEXT   NOT NULL  ,"
     " description TEXT   , icon TEXT   , search_url TEXT   , query_limit INTEGER   ,"
     " query_offset INTEGER   , sequence INTEGER   , default_view_type TEXT   ,"
     " menu_path_id INTEGER   , result_items TEXT   , app_instance_id INTEGER   ,"
     " show_in_notification INTEGER   )"},
    {"tab_header",
     "CREATE TABLE IF NOT EXISTS tab_header( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " tab_name TEXT   NOT NULL  , tab_code TEXT   NOT NULL  ,"
     " content_type TEXT   NOT NULL  , sequence INTEGER   NOT NULL  ,"
     " tab_content TEXT   , description TEXT   , icon TEXT   , instance_code TEXT   ,"
     " application_code TEXT   )"},
    {"tab_line",
     "CREATE TABLE IF NOT EXISTS tab_line( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " tab_header_id INTEGER   NOT NULL  , sequence INTEGER   NOT NULL  ,"
     " description TEXT   , icon TEXT   , line_code TEXT   NOT NULL  ,"
     " line_type TEXT   , display_region TEXT   , chart_code TEXT   ,"
     " message_code TEXT   , group_code TEXT   , report_code TEXT   ,"
     " query_code TEXT   , instance_code TEXT   , application_code TEXT   )"},
    {"user_dashboard",
     "CREATE TABLE IF NOT EXISTS user_dashboard( id INTEGER PRIMARY KEY AUTOINCREMENT  ,"
     " dashboard_name TEXT   NOT NULL  , description TEXT   ,"
     " sequence INTEGER   NOT NULL  , icon TEXT   , application_code TEXT   ,"
     " instance_code TEXT   , show_name_flag INTEGER   ,"
     " show_description_flag INTEGER   , show_search_flag INTEGER   ,"
     " show_default_after_login INTEGER   , tab1 TEXT   , tab2 TEXT   , tab3 TEXT   ,"
     " tab4 TEXT   , tab5 TEXT   , tab6 TEXT   , tab7 TEXT   , tab8 TEXT   )"},
    {"user_favourite",
     "CREATE TABLE IF NOT EXISTS user_favourite( id INTEGER PRIMARY KEY AUTOINCREMENT ,"
     "  link_name TEXT    NOT NULL , path_id INTEGER    NOT NULL ,"
     " description TEXT    , icon TEXT   )   "},
};

}  // namespace

// Returns a view over the constant array without copying it; the array lives as long as the
// program, so the span may be kept. Its length comes from the array, so a new entry reaches
// whoever iterates with no count to adjust. Iteration follows the order of declaration, from
// menu_path to user_favourite. No statement declares a foreign key, so links such as
// menu_form_field.menu_path_id or tab_line.tab_header_id are plain integers: the tables can be
// created in any order, and these definitions make SQLite neither refuse a line without its header
// nor delete lines along with one.
std::span<const TableSchema> allTableSchemas() { return kTableSchemas; }

// Searches the list from the front: "app_default" is the sixth entry, so five names are passed
// over before it matches. An unlisted name gives nullopt, which the caller must test for before
// running the text. The name searched is the first string of an entry, while the table created is
// the one named inside the SQL; nothing compares the two, so a rename has to change both. The
// entry menu_form_field_v is an ordinary table and not a view: it holds its own copy of many
// menu_form_field columns, and these statements do nothing to keep the two in step.
std::optional<std::string_view> createTableSql(std::string_view tableName)
{
    // One past the last entry. It bounds the search and also stands for "not found", so it may be
    // compared with but not dereferenced. Because it is taken from the array itself, it stays
    // right when entries are added or removed.
    const auto* end = std::end(kTableSchemas);
    // Whole names are compared and letter case counts: "menu_path" matches, while "MenuPath",
    // "Menu_Path" and "menu_path?q=..." do not, although SQLite itself ignores case in table
    // names. A caller that holds a class name or an entity path has to reduce it to the bare table
    // name first. find_if stops at the first match. The names in the list are distinct and need to
    // stay so, since a second entry with the same name would still appear in allTableSchemas() but
    // could not be found here. The lambda may hold tableName by reference because the search ends
    // before this function returns.
    const auto* it = std::find_if(std::begin(kTableSchemas), end,
                                  [&](const TableSchema& s) { return s.tableName == tableName; });
    // This test has to come before the dereference below. A name such as "menu_paths" is compared
    // with every entry, matches none and leaves it equal to end, where there is no entry to read.
    if (it == end)
        return std::nullopt;
    // The view refers to constant text and stays valid after the return. Because the text says IF
    // NOT EXISTS, editing it affects just databases that still lack the table; a column added here
    // reaches an existing table only through a separate ALTER TABLE. Column types matter to
    // queries: sequence is TEXT in menu_form_field and menu_form_field_v but INTEGER in the other
    // tables that have it, so sorting by it there puts "10" before "9". NOT NULL columns have no
    // DEFAULT, so an insert into menu_form_field that omits menu_path_id is refused.
    return it->createSql;
}

}  // namespace plexar
