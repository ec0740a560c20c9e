#include "util/typed_field_texts.h"

#include <cctype>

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

bool isTypedDate(const CivilDate& date)
{
    return date >= kFirstTypedDate && date <= kLastTypedDate;
}

std::optional<TypedMoment> readMoment(InputType kind, std::string_view text)
{
    if (auto typed = readTypedMoment(text))
        return typed;
    const auto oData = isDateKind(kind) ? dateOfODataText(trimText(text)) : std::nullopt;
    if (!oData)
        return std::nullopt;
    if (kind == InputType::date)
        return TypedMoment{oData->date, std::nullopt, std::nullopt};
    return TypedMoment{oData->date, oData->time, 0};
}

}  // namespace

bool readsTypedText(InputType kind)
{
    return isDateKind(kind) || kind == InputType::time || kind == InputType::number;
}

std::optional<TypedMoment> typedMomentOf(InputType kind, std::string_view text)
{
    auto typed = readMoment(kind, text);
    if (!typed || !fitsKind(kind, *typed) || (typed->date && !isTypedDate(*typed->date)))
        return std::nullopt;
    return typed;
}

bool isNumberText(std::string_view text)
{
    text = trimText(text);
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

std::optional<std::string> typingHint(InputType kind, std::string_view text)
{
    if (!readsTypedText(kind) || trimText(text).empty())
        return std::nullopt;
    if (kind == InputType::number)
        return isNumberText(text) ? std::nullopt : std::optional<std::string>("Type a number, such as 1234.5 or -2");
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
