/*
 * Maps saved searches to and from their stored rows. One table of column names and member pointers
 * drives the column list, the reading and the writing, so a column added there reaches all three.
 * The constructor fills the inherited table description from the same list, and fromMap starts
 * from such a record.
 */
#include "search/saved_search_result.h"

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

using R = SavedSearchResult;

// The order of the rows is the column order, and the array's count must follow when a row is
// added.
constexpr std::array<RecordField<R>, 14> kFields = {{
    {"id", &R::id},
    {"saved_result_name", &R::savedResultName},
    {"saved_result_code", &R::savedResultCode},
    {"description", &R::description},
    {"icon", &R::icon},
    {"search_url", &R::searchUrl},
    {"query_limit", &R::queryLimit},
    {"query_offset", &R::queryOffset},
    {"sequence", &R::sequence},
    {"default_view_type", &R::defaultViewType},
    {"menu_path_id", &R::menuPathId},
    {"result_items", &R::resultItems},
    {"app_instance_id", &R::appInstanceId},
    {"show_in_notification", &R::showInNotification},
}};

}  // namespace

SavedSearchResult::SavedSearchResult()
{
    entityTableName = std::string(kTableName);
    entityColumnNames = columnNames();
    checkBoxColumnNames = {"show_in_notification"};
    requiredColumnNames = {"id", "saved_result_name", "saved_result_code"};
}

const std::vector<std::string>& SavedSearchResult::columnNames()
{
    static const std::vector<std::string> names = recordColumnNames<R>(kFields);
    return names;
}

SavedSearchResult SavedSearchResult::fromMap(const Json& map)
{
    SavedSearchResult record;
    readRecordFields<R>(record, map, kFields);
    return record;
}

Json SavedSearchResult::toMapFromEntity() const
{
    return writeRecordRow<R>(*this, kFields);
}

}  // namespace plexar
