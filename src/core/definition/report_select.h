#pragma once
// The report fields selected for a report definition, stored as the JSON text
//   {"report_fields": [element, …]}
// where each element is itself the JSON text of one field,
//   {"report_field": {"fieldName": …, "description": …, "reportFieldFunction": …}}.
// Nothing reads the fields yet, so the elements are kept as stored.
#include <optional>
#include <string_view>

#include "util/json.h"

namespace plexar {

class Log;

struct ReportSelect {
    // The stored list's elements; none until a text was read. Empty when the text holds
    // no "report_fields" list.
    std::optional<Json> selectedFields;

    // The selection of a stored text. A missing, empty or non-JSON text (the latter
    // written to `log`) leaves the selection absent.
    static ReportSelect fromString(std::string_view text, const Log& log);
    // {"report_fields": the elements, or null when absent}.
    Json toJson() const;

    bool operator==(const ReportSelect&) const = default;
};

}  // namespace plexar
