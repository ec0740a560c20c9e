/*
 * Converts a report's selected fields between stored text and JSON, telling a text that could not
 * be read (no list) from one without fields (empty list).
 */
#include "definition/report_select.h"

#include <string>

#include "util/bounded_json.h"
#include "util/log.h"

namespace plexar {
namespace {

constexpr std::string_view kListKey = "report_fields";

}  // namespace

ReportSelect ReportSelect::fromString(std::string_view text, const Log& log)
{
    ReportSelect select;
    if (text.empty())
        return select;
    const Json decoded = boundedJsonOrDiscarded(text);
    if (decoded.is_discarded()) {
        log.write("ReportSelect.fromString error: not JSON: " + std::string(text));
        return select;
    }
    // From here on the text was JSON, so the list is present: "null" or {"report_fields": 5} gives
    // [].
    select.selectedFields = Json::array();
    if (!decoded.is_object())
        return select;
    if (const auto list = decoded.find(kListKey); list != decoded.end() && list->is_array())
        select.selectedFields = *list;
    return select;
}

Json ReportSelect::toJson() const
{
    Json stored = Json::object();
    stored[std::string(kListKey)] = selectedFields.value_or(Json());
    return stored;
}

}  // namespace plexar
