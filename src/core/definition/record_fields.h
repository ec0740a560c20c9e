#pragma once
// Table-driven row and JSON conversion for records. A record lists its columns
// once, each bound to a member; `readRecordFields` and `writeRecordFields` then
// apply the conventions every record follows:
//  - every entry of the map is visited in the map's order and sets the field its key
//    names, the key being the column name or its camelCase form;
//  - "id" takes its integer when the value is numeric, else stays empty;
//  - an integer column takes the camelCase key's value when numeric, else the column
//    name's value when numeric, else stays empty (so flags accept 0/1 as numbers or
//    numeric text, not the words true and false);
//  - a text column takes its value unchanged (null stays null; a number or flag is
//    taken in its text form).
// Records with special columns convert those themselves after the generic pass.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "util/common_utils.h"
#include "util/json.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {

template <class R>
struct RecordField {
    using Text = std::optional<std::string> R::*;
    using Integer = std::optional<std::int64_t> R::*;

    std::string_view column;  // snake_case column name
    std::variant<Text, Integer> member;
};

namespace record_fields_detail {

// Key (column or camelCase form) -> index of the field, built once per field table.
template <class R>
const std::map<std::string, std::size_t, std::less<>>& keyIndex(std::span<const RecordField<R>> fields)
{
    static const auto index = [&] {
        std::map<std::string, std::size_t, std::less<>> keys;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            keys.emplace(std::string(fields[i].column), i);
            if (auto camel = StringExtension::snakeToCamelCase(fields[i].column))
                keys.emplace(*camel, i);
        }
        return keys;
    }();
    return index;
}

inline std::optional<std::int64_t> numericInteger(const Json& value)
{
    return value.is_null() || !CommonUtils::isNumeric(value) ? std::nullopt : CommonUtils::getInt(value);
}

}  // namespace record_fields_detail

// The value of an integer column: the camelCase key's value when numeric, else the column
// name's value when numeric, else none.
inline std::optional<std::int64_t> integerColumnValue(const Json& map, std::string_view column)
{
    const std::string camel = StringExtension::snakeToCamelCase(column).value_or("");
    auto chosen = record_fields_detail::numericInteger(map.contains(camel) ? map[camel] : Json());
    if (!chosen && map.contains(column))
        chosen = record_fields_detail::numericInteger(map[std::string(column)]);
    return chosen;
}

template <class R>
void readRecordFields(R& record, const Json& map, std::span<const RecordField<R>> fields)
{
    if (!map.is_object())
        return;
    const auto& index = record_fields_detail::keyIndex(fields);
    for (const auto& [key, value] : map.items()) {
        const auto found = index.find(key);
        if (found == index.end())
            continue;
        const RecordField<R>& field = fields[found->second];
        if (const auto* text = std::get_if<typename RecordField<R>::Text>(&field.member)) {
            record.*(*text) = value.is_null() ? std::nullopt : std::optional<std::string>(textForm(value));
        } else {
            const auto integer = std::get<typename RecordField<R>::Integer>(field.member);
            record.*integer = integerColumnValue(map, field.column);
        }
    }
}

// The row map: every listed column under its name, in the list's order.
template <class R>
Json writeRecordFields(const R& record, std::span<const RecordField<R>> fields)
{
    Json row = Json::object();
    for (const auto& field : fields) {
        std::visit([&](auto member) {
            const auto& value = record.*member;
            appendNewEntry(row, std::string(field.column), value ? Json(*value) : Json(nullptr));
        }, field.member);
    }
    return row;
}

// The column names of a field table, in its order: a record's column list.
template <class R>
std::vector<std::string> recordColumnNames(std::span<const RecordField<R>> fields)
{
    std::vector<std::string> names;
    names.reserve(fields.size());
    for (const auto& field : fields)
        names.emplace_back(field.column);
    return names;
}

// The row map of a record whose save tells new rows by their id: every listed column,
// with a missing id written as -1.
template <class R>
Json writeRecordRow(const R& record, std::span<const RecordField<R>> fields)
{
    Json row = writeRecordFields<R>(record, fields);
    row["id"] = record.id.value_or(-1);
    return row;
}

}  // namespace plexar
