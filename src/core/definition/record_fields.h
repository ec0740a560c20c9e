#pragma once
// Table-driven row and JSON conversion for records. A record lists its columns
// once, each bound to a member (or, for a column of its own kind, to a function that
// writes it); `readRecordFields` and `recordRowValues` then apply the conventions every
// record follows:
//  - every entry of the map is visited in the map's order and sets the field its key
//    names, the key being the column name or its camelCase form;
//  - "id" takes its integer when the value is numeric, else stays empty;
//  - an integer column takes the camelCase key's value when numeric, else the column
//    name's value when numeric, else stays empty (so flags accept 0/1 as numbers or
//    numeric text, not the words true and false);
//  - a text column takes its value unchanged (null stays null; a number or flag is
//    taken in its text form);
//  - a yes/no column takes CommonUtils::isTrue of its value;
//  - a written column is left to the record, which reads it by hand.
// Rows are written as row values (util/row_values.h), texts borrowed from the record.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "util/common_utils.h"
#include "util/json.h"
#include "util/row_values.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {

template <class R>
struct RecordField {
    using Text = std::optional<std::string> R::*;
    using Integer = std::optional<std::int64_t> R::*;
    using Flag = std::optional<bool> R::*;
    // The value a column of the record's own kind writes; none leaves the column out.
    using Written = std::optional<RowValue> (*)(const R&);

    std::string_view column;  // snake_case column name
    std::variant<Text, Integer, Flag, Written> member;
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

namespace record_fields_detail {

template <class T>
RowValue optionalValue(const std::optional<T>& value)
{
    if (!value)
        return nullptr;
    if constexpr (std::is_same_v<T, std::string>)
        return std::string_view(*value);
    else
        return *value;
}

}  // namespace record_fields_detail

// The written value of a member the record reads by hand but writes as it is.
template <class R, auto member>
std::optional<RowValue> writtenAsIs(const R& record)
{
    return record_fields_detail::optionalValue(record.*member);
}

template <class R>
void readRecordFields(R& record, const Json& map, std::span<const RecordField<R>> fields)
{
    using Field = RecordField<R>;
    if (!map.is_object())
        return;
    const auto& index = record_fields_detail::keyIndex(fields);
    for (const auto& [key, value] : map.items()) {
        const auto found = index.find(key);
        if (found == index.end())
            continue;
        const Field& field = fields[found->second];
        if (const auto* text = std::get_if<typename Field::Text>(&field.member))
            record.*(*text) = value.is_null() ? std::nullopt : std::optional<std::string>(textForm(value));
        else if (const auto* integer = std::get_if<typename Field::Integer>(&field.member))
            record.*(*integer) = integerColumnValue(map, field.column);
        else if (const auto* flag = std::get_if<typename Field::Flag>(&field.member))
            record.*(*flag) = CommonUtils::isTrue(value);
    }
}

// The row values of the listed columns, in the list's order.
template <class R>
RowValues recordRowValues(const R& record, std::span<const RecordField<R>> fields)
{
    using Field = RecordField<R>;
    RowValues row;
    row.reserve(fields.size());
    for (const auto& field : fields) {
        std::visit([&](auto member) {
            if constexpr (std::is_same_v<decltype(member), typename Field::Written>) {
                if (auto value = member(record))
                    row.push_back({field.column, std::move(*value)});
            } else {
                row.push_back({field.column, record_fields_detail::optionalValue(record.*member)});
            }
        }, field.member);
    }
    return row;
}

// The row map: every listed column under its name, in the list's order.
template <class R>
Json writeRecordFields(const R& record, std::span<const RecordField<R>> fields)
{
    return toRowMap(recordRowValues<R>(record, fields));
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

// The row values of a record whose save tells new rows by their id: every listed
// column, with a missing id written as -1.
template <class R>
RowValues newRecordRowValues(const R& record, std::span<const RecordField<R>> fields)
{
    RowValues row = recordRowValues<R>(record, fields);
    const RowValue id = record.id.value_or(-1);
    for (auto& entry : row) {
        if (entry.column == "id") {
            entry.value = id;
            return row;
        }
    }
    row.push_back({"id", id});
    return row;
}

}  // namespace plexar
