/*
 * Turns a JSON value into the text a user reads and puts typed text back into the same shape.
 * shownMember decides which member, if one, stands for a whole object, and the reading and typing
 * functions follow that choice. valueWords and memberWords call each other to walk nested objects
 * and lists, while addWords joins the pieces they find.
 */
#include "util/object_values.h"

#include <string_view>

#include "util/service_keys.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr std::string_view kReferenceMember = "value";
constexpr std::string_view kWordSeparator = ", ";
constexpr std::string_view kRecordSeparator = "; ";  // between the objects of a list

bool isLowerOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// "Id", "sys_id", "AccountId", "PersonID": a member that names a record, not words.
bool namesAnIdentifier(std::string_view name)
{
    if (name.size() < 2)
        return false;
    const std::string_view tail = name.substr(name.size() - 2);
    if ((tail[0] != 'i' && tail[0] != 'I') || (tail[1] != 'd' && tail[1] != 'D'))
        return false;
    if (name.size() == 2)
        return true;
    const char before = name[name.size() - 3];
    return before == '_' || before == '-' || (tail[0] == 'I' && isLowerOrDigit(before));
}

bool isWebAddress(const Json& value)
{
    if (!value.is_string())
        return false;
    const auto& text = value.get_ref<const std::string&>();
    return text.starts_with("http://") || text.starts_with("https://");
}

void addWords(std::string& words, const std::string& more, std::string_view separator = kWordSeparator)
{
    // An empty piece brings no separator, so null members leave no doubled ", " behind.
    if (more.empty())
        return;
    if (!words.empty())
        words += separator;
    words += more;
}

// The words of the object's members but `skipped`.
std::string memberWords(const Json& object, std::string_view skipped = {})
{
    std::string words;
    for (const auto& [name, member] : object.items()) {
        if (name == skipped || member.is_boolean() || namesAnIdentifier(name) || isWebAddress(member) ||
            isServiceEntry(name, member))
            continue;
        addWords(words, valueWords(member));
    }
    return words;
}

}  // namespace

std::optional<std::string> shownMember(const Json& value)
{
    if (!value.is_object())
        return std::nullopt;
    if (value.contains(kReferenceMember))
        return std::string(kReferenceMember);
    // A member of the service's own ({"@odata.etag": …}) is its bookkeeping, never shown.
    if (value.size() == 1 && !value.begin()->is_structured() && !isServiceKey(value.begin().key()))
        return value.begin().key();
    return std::nullopt;
}

Json shownValue(const Json& value)
{
    const auto member = shownMember(value);
    // The const operator[] of nlohmann needs a key that exists; shownMember only returns names
    // found in the object.
    return member ? value[*member] : value;
}

Json withTypedText(const Json& value, const std::string& text)
{
    // A null never counts as unchanged: even an empty text replaces it, as a string.
    if (!value.is_null() && textForm(shownValue(value)) == text)
        return value;
    const auto member = shownMember(value);
    if (!member)
        return text;
    return Json{{*member, text}};
}

std::string fieldText(const Json& value)
{
    const Json shown = shownValue(value);
    if (shown.is_null())
        return {};
    return shown.is_structured() ? valueWords(shown) : textForm(shown);
}

bool isReadAsWords(const Json& value)
{
    return shownValue(value).is_structured();
}

std::string valueWords(const Json& value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_array()) {
        std::string words;
        // The separator stands before an element and follows that element's own kind: ["a", ["b"],
        // "c"] gives "a; b, c".
        for (const Json& element : value)
            addWords(words, valueWords(element), element.is_structured() ? kRecordSeparator : kWordSeparator);
        return words;
    }
    if (!value.is_object())
        return textForm(value);
    const auto member = shownMember(value);
    if (member && *member == kReferenceMember) {
        std::string carried = memberWords(value, kReferenceMember);
        // The id is read only when the other members yield no words: {"value": "56", "active":
        // true} gives "56".
        return carried.empty() ? valueWords(value[*member]) : carried;
    }
    // A member picked by shownMember bypasses the filters of memberWords, so a lone web address is
    // still shown.
    return member ? valueWords(value[*member]) : memberWords(value);
}

}  // namespace plexar
