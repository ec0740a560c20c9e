/*
 * Lists the columns of a REST dialect with the members that hold them, and builds the record's
 * layout and base functions from that list.
 */
#include "definition/rest_type.h"

#include "definition/record_layout.h"

namespace plexar {
namespace rest_type_layout {

// The base reads and lists columns from these entries, so a new member also needs one here.
constexpr RecordField<RestType> kFields[] = {
    {"id", &RestType::id},
    {"rest_type_name", &RestType::restTypeName},
    {"rest_type_code", &RestType::restTypeCode},
    {"icon", &RestType::icon},
    {"description", &RestType::description},
    {"update_type", &RestType::updateType},
    {"search_result_key", &RestType::searchResultKey},
    {"save_result_key", &RestType::saveResultKey},
    {"search_limit", &RestType::searchLimit},
    {"search_order_by", &RestType::searchOrderBy},
    {"action_history", &RestType::actionHistory},
    {"header_accept", &RestType::headerAccept},
    {"response_data_type", &RestType::responseDataType},
    {"post_data_type", &RestType::postDataType},
};
constexpr std::string_view kRequiredColumns[] = {"id", "rest_type_name", "rest_type_code", "update_type"};

// Unlike the report records, this one names columnNames as its table description; the empty lists
// are the check-box and read-only columns.
constexpr RecordLayout<RestType> kLayout{
    kFields, TableDescription::columnNames, {}, {}, kRequiredColumns};

}  // namespace rest_type_layout

const RecordLayout<RestType> RestType::kLayout = rest_type_layout::kLayout;
template struct TableRecord<RestType>;

}  // namespace plexar
