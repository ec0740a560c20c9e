#include "output/chart_definition_repository.h"

#include <algorithm>

#include "output/chart_definition.h"
#include "store/db_connection.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

bool isEmptyValue(const Json& row, const char* column)
{
    const auto found = row.find(column);
    return found == row.end() || found->is_null() || (found->is_string() && found->get_ref<const std::string&>().empty());
}

bool isNullCode(const Json& value)
{
    return value.is_null() || (value.is_string() && value.get_ref<const std::string&>() == "null");
}

}  // namespace

Json ChartDefinitionRepository::withDefaults(Json row)
{
    if (!isEmptyValue(row, "chart_type"))
        return row;
    if (row.contains("chart_code") && isNullCode(row["chart_code"])) {
        const Json name = row.value("chart_name", Json(""));
        std::string code = toUpperText(name.is_string() ? name.get<std::string>() : std::string());
        std::ranges::replace(code, ' ', '_');
        row["chart_code"] = code;
    }
    // The table requires a type, so a row whose code was filled in gets one too.
    row["chart_type"] = "HorizontalBar";
    return row;
}

Result<std::int64_t> ChartDefinitionRepository::saveEntity(DbConnection& db, Json row)
{
    row = withDefaults(std::move(row));
    auto inserted = db.insertObject(ChartDefinition::kTableName, row);
    if (!inserted)
        return Error{inserted.error()};
    if (!*inserted)
        return Error{"the chart definition was refused (unknown column or constraint)"};
    return **inserted;
}

}  // namespace plexar
