/*
 * Converts between JSON rows and rows of typed values, one value at a time or a whole row in
 * order. The JSON type picks the alternative of the variant, and the way back visits it.
 */
#include "util/row_values.h"

#include <type_traits>

#include "util/json_text.h"

namespace plexar {

RowValue rowValueOf(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return nullptr;
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return value.get<std::int64_t>();
    case Json::value_t::number_unsigned:
        return std::int64_t(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        // The explicit view picks the borrowing alternative; a std::string would put a copy in the
        // row.
        return std::string_view(value.get_ref<const std::string&>());
    default:
        // A list comes back from toJson as text, not as a list: [1,2] becomes the string "[1,2]".
        return jsonText(value);
    }
}

RowValues rowValuesOf(const Json& row)
{
    RowValues values;
    if (!row.is_object())
        return values;
    values.reserve(row.size());
    for (const auto& [column, value] : row.get_ref<const Json::object_t&>())
        values.push_back({column, rowValueOf(value)});
    return values;
}

Json toJson(const RowValue& value)
{
    return std::visit(
        [](const auto& v) -> Json {
            // Copies a borrowed text, so the JSON value does not depend on the text's owner.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string_view>)
                return std::string(v);
            else
                return v;
        },
        value);
}

Json toRowMap(const RowValues& row)
{
    Json map = Json::object();
    map.get_ref<Json::object_t&>().reserve(row.size());
    for (const auto& [column, value] : row)
        appendNewEntry(map, std::string(column), toJson(value));
    return map;
}

const RowValue* findRowValue(const RowValues& row, std::string_view column)
{
    // The first match wins, and the returned pointer leads into the row's own storage, so it lasts
    // only while the row is unchanged.
    for (const auto& entry : row) {
        if (entry.column == column)
            return &entry.value;
    }
    return nullptr;
}

}  // namespace plexar
