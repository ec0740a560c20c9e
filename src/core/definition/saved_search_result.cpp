/*
 * Maps a saved search to its columns, and reads and saves it through the shared record bases.
 * Reading first takes the row as the base does, then looks again at the notification flag, which
 * may be stored as text. Both bases are compiled here, the second for turning the record back into
 * row values.
 */
#include "definition/saved_search_result.h"

#include "definition/record_layout.h"
#include "util/common_utils.h"

namespace plexar {
namespace saved_search_result_layout {

constexpr RecordField<SavedSearchResult> kFields[] = {
    {"id", &SavedSearchResult::id},
    {"saved_result_name", &SavedSearchResult::savedResultName},
    {"saved_result_code", &SavedSearchResult::savedResultCode},
    {"description", &SavedSearchResult::description},
    {"icon", &SavedSearchResult::icon},
    {"search_url", &SavedSearchResult::searchUrl},
    {"query_limit", &SavedSearchResult::queryLimit},
    {"query_offset", &SavedSearchResult::queryOffset},
    {"sequence", &SavedSearchResult::sequence},
    {"default_view_type", &SavedSearchResult::defaultViewType},
    {"menu_path_id", &SavedSearchResult::menuPathId},
    {"result_items", &SavedSearchResult::resultItems},
    {"app_instance_id", &SavedSearchResult::appInstanceId},
    {"show_in_notification", &SavedSearchResult::showInNotification},
};
// The flag is a check box on the form but a number in the record, 1 for on.
constexpr std::string_view kCheckBoxColumns[] = {"show_in_notification"};
constexpr std::string_view kRequiredColumns[] = {"id", "saved_result_name", "saved_result_code"};

constexpr RecordLayout<SavedSearchResult> kLayout{
    kFields, TableDescription::tableNameAndColumns, kCheckBoxColumns, {}, kRequiredColumns};

}  // namespace saved_search_result_layout

const RecordLayout<SavedSearchResult> SavedSearchResult::kLayout = saved_search_result_layout::kLayout;
template struct TableRecord<SavedSearchResult>;

SavedSearchResult SavedSearchResult::fromMap(const Json& map)
{
    SavedSearchResult record = TableRecord<SavedSearchResult>::fromMap(map);
    // Runs only when the base reading left the flag absent, so a stored 0 stays 0; both spellings
    // are tried, and if neither is true the flag stays absent.
    if (!record.showInNotification && map.is_object())
        for (const char* key : {"showInNotification", "show_in_notification"})
            if (map.contains(key) && CommonUtils::isTrue(map.at(key))) {
                // Exactly 1, since notifies() tests for that number.
                record.showInNotification = 1;
                break;
            }
    return record;
}
template struct SavedTableRecord<SavedSearchResult>;

}  // namespace plexar
