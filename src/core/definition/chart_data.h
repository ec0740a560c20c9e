#pragma once
// A fixed chart data set: twenty labels (field1 … field20) paired with twenty numbers
// (value1 … value20). Stored as the JSON text
//   {"chart_data": {"field1": …, …, "field20": …, "value1": …, …, "value20": …}}
// with labels as strings, values as real numbers and unset slots as null.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "util/json.h"

namespace plexar {

class Log;

struct ChartData {
    static constexpr std::size_t kSlotCount = 20;
    // The title of every data set shown as a tab.
    static constexpr std::string_view kTabName = "Chart Data";

    std::array<std::optional<std::string>, kSlotCount> fields;  // slot n at index n - 1
    std::array<std::optional<double>, kSlotCount> values;

    // The set of a stored text. A missing, empty, non-JSON or misshapen text gives an
    // empty set (non-JSON is written to `log`); a slot holding another kind of value, a
    // JSON integer among the values included, stays unset.
    static ChartData fromString(std::string_view text, const Log& log);
    // The stored shape above, always with all forty slots.
    Json toJson() const;

    bool operator==(const ChartData&) const = default;
};

}  // namespace plexar
