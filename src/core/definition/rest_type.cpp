#include "definition/rest_type.h"

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

constexpr std::array<RecordField<RestType>, 14> kFields = {{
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
}};

}  // namespace

RestType::RestType()
{
    entityColumnNames = columnNames();
    requiredColumnNames = {"id", "rest_type_name", "rest_type_code", "update_type"};
}

const std::vector<std::string>& RestType::columnNames()
{
    static const std::vector<std::string> names = recordColumnNames<RestType>(kFields);
    return names;
}

RestType RestType::fromMap(const Json& map)
{
    RestType record;
    readRecordFields<RestType>(record, map, kFields);
    return record;
}

}  // namespace plexar
