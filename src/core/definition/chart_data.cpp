/*
 * Reads and writes the JSON text of a chart's twenty label slots and twenty value slots. Both
 * directions build their key names with slotKey, so fromString finds what toJson stored. Reading
 * is lenient: an entry that does not fit leaves its slot unset.
 */
#include "definition/chart_data.h"

#include "util/bounded_json.h"
#include "util/log.h"

namespace plexar {
namespace {

constexpr std::string_view kSetKey = "chart_data";

std::string slotKey(std::string_view prefix, std::size_t index)
{
    return std::string(prefix) + std::to_string(index + 1);
}

// The index of the slot that a key such as "field7" names, if any.
std::optional<std::size_t> slotIndex(const std::string& key, std::string_view prefix)
{
    if (!key.starts_with(prefix))
        return std::nullopt;
    // Comparing whole keys instead of parsing digits turns away "field0", "field07" and "field21",
    // while "field7" gives index 6.
    for (std::size_t i = 0; i < ChartData::kSlotCount; ++i) {
        if (key == slotKey(prefix, i))
            return i;
    }
    return std::nullopt;
}

}  // namespace

ChartData ChartData::fromString(std::string_view text, const Log& log)
{
    ChartData data;
    // An empty text returns before the parse, so it is not logged as bad JSON.
    if (text.empty())
        return data;
    const Json decoded = boundedJsonOrDiscarded(text);
    if (decoded.is_discarded()) {
        log.write("ChartData.fromString error: not JSON: " + std::string(text));
        return data;
    }
    if (!decoded.is_object())
        return data;
    const auto set = decoded.find(kSetKey);
    if (set == decoded.end() || !set->is_object())
        return data;
    for (const auto& [key, value] : set->items()) {
        if (const auto field = slotIndex(key, "field"); field && value.is_string())
            data.fields[*field] = value.get<std::string>();
        else if (const auto number = slotIndex(key, "value"); number && value.is_number_float())
            data.values[*number] = value.get<double>();
    }
    return data;
}

Json ChartData::toJson() const
{
    Json set = Json::object();
    for (std::size_t i = 0; i < kSlotCount; ++i)
        set[slotKey("field", i)] = fields[i] ? Json(*fields[i]) : Json();
    // Values go in as doubles, so 5.0 stays a floating number, the only kind of number fromString
    // accepts.
    for (std::size_t i = 0; i < kSlotCount; ++i)
        set[slotKey("value", i)] = values[i] ? Json(*values[i]) : Json();
    Json stored = Json::object();
    stored[std::string(kSetKey)] = std::move(set);
    return stored;
}

}  // namespace plexar
