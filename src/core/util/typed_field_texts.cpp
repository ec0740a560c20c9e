#include "util/typed_field_texts.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "util/text_basics.h"

namespace plexar {
namespace {

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Takes the digits at the front of `text`; false when there is none.
bool takeDigits(std::string_view& text)
{
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count]))
        ++count;
    text.remove_prefix(count);
    return count > 0;
}

bool isDateKind(InputType kind)
{
    return kind == InputType::date || kind == InputType::dateTime;
}

bool fitsKind(InputType kind, const TypedMoment& typed)
{
    switch (kind) {
    case InputType::time:
        return typed.time && !typed.date;
    case InputType::dateTime:
        return typed.date.has_value();
    default:
        return typed.date && !typed.time;
    }
}

bool isOnTheCalendar(const CivilDate& date)
{
    return date >= kFirstTypedDate && date <= kLastTypedDate;
}

// Whether the moment falls on a day of the calendar as typed and as the field stores it:
// a date and time in UTC (moved by its offset, or by the local zone's rules of its day).
bool isTypedDate(InputType kind, const TypedMoment& typed)
{
    if (!isOnTheCalendar(*typed.date))
        return false;
    if (kind != InputType::dateTime || !typed.time)
        return true;
    const DateAndTime at{*typed.date, *typed.time};
    const DateAndTime utc = typed.offsetMinutes ? utcOfOffset(at, *typed.offsetMinutes) : utcOfLocal(at);
    return isOnTheCalendar(utc.date);
}

std::optional<TypedMoment> readMoment(InputType kind, std::string_view text)
{
    if (auto typed = readTypedMoment(text)) {
        // A day a service keeps as a moment, written with its offset ("2025-04-07T12:00:00Z").
        if (kind == InputType::date && typed->date && typed->time && typed->offsetMinutes)
            return TypedMoment{typed->date, std::nullopt, std::nullopt};
        return typed;
    }
    const auto oData = isDateKind(kind) ? dateOfODataText(trimText(text)) : std::nullopt;
    if (!oData)
        return std::nullopt;
    if (kind == InputType::date)
        return TypedMoment{oData->date, std::nullopt, std::nullopt};
    return TypedMoment{oData->date, oData->time, 0};
}

// Whether the text is a number in JSON's form ("-12", "0.5", "1e3"), nothing around it.
bool isNumberForm(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    if (text.starts_with('0'))
        text.remove_prefix(1);  // a leading zero stands alone
    else if (!takeDigits(text))
        return false;
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        if (!takeDigits(text))
            return false;
    }
    if (text.starts_with('e') || text.starts_with('E')) {
        text.remove_prefix(1);
        if (text.starts_with('+') || text.starts_with('-'))
            text.remove_prefix(1);
        if (!takeDigits(text))
            return false;
    }
    return text.empty();
}

}  // namespace

bool readsTypedText(InputType kind)
{
    return isDateKind(kind) || kind == InputType::time || kind == InputType::number;
}

std::optional<TypedMoment> typedMomentOf(InputType kind, std::string_view text)
{
    auto typed = readMoment(kind, text);
    if (!typed || !fitsKind(kind, *typed) || (typed->date && !isTypedDate(kind, *typed)))
        return std::nullopt;
    return typed;
}

std::optional<std::string_view> numberTextOf(std::string_view text)
{
    text = trimText(text);
    if (!isNumberForm(text))
        return std::nullopt;
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return std::nullopt;  // beyond a double, one way or the other
    const double size = std::abs(value);
    if (size != 0 && (size < kSmallestNumber || size > kLargestNumber))
        return std::nullopt;
    return text;
}

std::optional<std::string> typingHint(InputType kind, std::string_view text)
{
    if (!readsTypedText(kind) || trimText(text).empty())
        return std::nullopt;
    if (kind == InputType::number) {
        if (numberTextOf(text))
            return std::nullopt;
        return isNumberForm(trimText(text)) ? "Type a number from 1e-307 to 1e308 in size, or 0"
                                            : "Type a number, such as 1234.5 or -2";
    }
    if (typedMomentOf(kind, text))
        return std::nullopt;
    const auto read = readMoment(kind, text);
    if (read && fitsKind(kind, *read))
        return "Type a date from " + dateText(kFirstTypedDate) + " to " + dateText(kLastTypedDate);
    switch (kind) {
    case InputType::dateTime:
        return "Type the date as YYYY-MM-DD, or the date and time as YYYY-MM-DD HH:MM";
    case InputType::time:
        return "Type the time as HH:MM";
    default:
        return "Type the date as YYYY-MM-DD";
    }
}

}  // namespace plexar
