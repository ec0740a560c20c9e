/*
 * Writes a JSON map as plain text by walking its entries and calling itself for nested maps, and
 * words the note for platforms without attachments.
 */
#include "output/share_text.h"

#include "util/json_text.h"
#include "util/value_text.h"

namespace plexar {
namespace {

void appendNested(std::string& text, const std::string& key, const std::string& nested)
{
    // No line break comes before the key, unlike in appendValue: heading "H" with {"a": {"b":
    // null}} gives "Ha : \n \nb :  ".
    text += key + " : \n " + nested;
}

void appendValue(std::string& text, const std::string& key, const Json& value)
{
    text += "\n" + key + " :  ";
    // A null value still leaves its key in the text, with nothing after it.
    if (!value.is_null())
        text += textForm(value);
}

}  // namespace

std::string mapToTextForPrint(const std::string& heading, const Json& map)
{
    std::string text = heading;
    if (!map.is_object())
        return text;
    for (const auto& [key, value] : map.items()) {
        if (value.is_object()) {
            appendNested(text, key, mapToTextForPrint("", value));
        } else if (value.is_array()) {
            // The key is repeated for each element, so a list of two numbers gives two lines and
            // an empty list gives none.
            for (const Json& element : value) {
                if (element.is_object())
                    appendNested(text, key, mapToTextForPrint("", element));
                else if (element.is_array())
                    appendNested(text, key, jsonText(element));
                else
                    appendValue(text, key, element);
            }
        } else {
            appendValue(text, key, value);
        }
    }
    return text;
}

std::string withoutAttachmentsText(const std::vector<std::filesystem::path>& files, const std::string& text)
{
    // Two files a and b appear as [a, b], no files as [].
    std::string list;
    for (const auto& file : files)
        list += (list.empty() ? "" : ", ") + file.string();
    return "Automatic file attachment is currently unavailable on Windows & Linux.\n"
           "Please attach the files available @ [" + list + "], and delete text till this line. \n\n " + text;
}

}  // namespace plexar
