#pragma once
// One mechanism for every closed set of choices of the program. PLEXAR_ENUM declares an
// `enum class` and records its name and value names, read at compile time from the
// stringised value list. Each value then has two texts: the qualified one
// ("EntityType.oracleCloud") and the stored one, the bare value name ("oracleCloud").
//
// A value whose name is a C++ keyword is declared with a trailing underscore
// (`delete_`); the underscore is not part of its texts ("delete").
#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plexar {

template <class E>
struct EnumTraits;

template <class E>
concept PlexarEnum = requires {
    { EnumTraits<E>::name } -> std::convertible_to<std::string_view>;
    { EnumTraits<E>::valueList } -> std::convertible_to<std::string_view>;
};

namespace enum_detail {

constexpr std::size_t countValues(std::string_view list)
{
    std::size_t count = 1;
    for (char c : list)
        count += c == ',' ? 1 : 0;
    return count;
}

constexpr std::string_view valueName(std::string_view item)
{
    while (!item.empty() && item.front() == ' ')
        item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '_'))
        item.remove_suffix(1);
    return item;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> splitValueNames(std::string_view list)
{
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = list.find(',');
        names[i] = valueName(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return names;
}

}  // namespace enum_detail

// The value names of E in declared order.
template <PlexarEnum E>
inline constexpr auto enumValueNames =
    enum_detail::splitValueNames<enum_detail::countValues(EnumTraits<E>::valueList)>(
        EnumTraits<E>::valueList);

template <PlexarEnum E>
constexpr std::string_view enumName()
{
    return EnumTraits<E>::name;
}

// Every value of E in declared order.
template <PlexarEnum E>
constexpr auto enumValues()
{
    std::array<E, enumValueNames<E>.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<E>(i);
    return values;
}

// The stored form: the bare value name.
template <PlexarEnum E>
constexpr std::string_view toValue(E value)
{
    return enumValueNames<E>[static_cast<std::size_t>(value)];
}

// The qualified form: the enumeration's name, a full stop and the value name.
template <PlexarEnum E>
std::string toText(E value)
{
    std::string text(enumName<E>());
    text += '.';
    text += toValue(value);
    return text;
}

// The value whose bare or qualified form equals the text exactly; none for any other text.
template <PlexarEnum E>
constexpr std::optional<E> enumFromText(std::string_view text)
{
    const std::string_view name = enumName<E>();
    if (text.size() > name.size() && text.starts_with(name) && text[name.size()] == '.')
        text.remove_prefix(name.size() + 1);
    for (E value : enumValues<E>()) {
        if (toValue(value) == text)
            return value;
    }
    return std::nullopt;
}

}  // namespace plexar

// Declares `enum class Name { values... }` and its traits. Use inside namespace plexar.
#define PLEXAR_ENUM(Name, ...)                                          \
    enum class Name { __VA_ARGS__ };                                    \
    template <>                                                         \
    struct EnumTraits<Name> {                                           \
        static constexpr std::string_view name = #Name;                 \
        static constexpr std::string_view valueList = #__VA_ARGS__;     \
    }
