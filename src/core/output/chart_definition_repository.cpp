/*
 * Completes a chart row and writes it to the database. saveEntity passes the row through
 * withDefaults before choosing between update and insert, so both write the same defaults, and it
 * returns the id of the row or the reason it was not saved.
 */
#include "output/chart_definition_repository.h"

#include <algorithm>

#include "definition/chart_definition.h"
#include "store/db_connection.h"
#include "util/common_utils.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

bool isEmptyValue(const Json& row, const char* column)
{
    const auto found = row.find(column);
    return found == row.end() || found->is_null() || (found->is_string() && found->get_ref<const std::string&>().empty());
}

// The text "null" counts only in this exact spelling. An empty text is not a null code, so an
// empty chart_code stays empty.
bool isNullCode(const Json& value)
{
    return value.is_null() || (value.is_string() && value.get_ref<const std::string&>() == "null");
}

}  // namespace

Json ChartDefinitionRepository::withDefaults(Json row)
{
    if (isEmptyValue(row, "chart_type"))
        row["chart_type"] = "HorizontalBar";
    // A row without the chart_code key stays without it; contains is asked first because the []
    // access would add the key. With a null code, the name "Sales by Region" gives
    // "SALES_BY_REGION".
    if (row.contains("chart_code") && isNullCode(row["chart_code"])) {
        std::string code = toUpperText(textForm(row.value("chart_name", Json())));
        std::ranges::replace(code, ' ', '_');
        row["chart_code"] = code;
    }
    return row;
}

Result<std::int64_t> ChartDefinitionRepository::saveEntity(DbConnection& db, Json row, bool isNewEntity)
{
    row = withDefaults(std::move(row));
    const auto id = CommonUtils::getInt(row.value("id", Json()));
    if (!isNewEntity && id && *id > 0) {
        const auto changed = db.updateObject(ChartDefinition::kTableName, row, *id);
        // No result means the update itself failed, while 0 changed rows means the id does not
        // exist. Neither falls through to an insert.
        if (!changed)
            return Error{"The chart definition " + std::to_string(*id) + " could not be updated"};
        if (*changed == 0)
            return Error{"No chart definition " + std::to_string(*id) + " to update"};
        return *id;
    }
    auto inserted = db.insertObject(ChartDefinition::kTableName, row);
    if (!inserted)
        return Error{inserted.error()};
    // The insert has two layers as well: an error with its own message above, and here an empty
    // value when no row was written.
    if (!*inserted)
        return Error{"the chart definition was refused (unknown column or constraint)"};
    return **inserted;
}

}  // namespace plexar
