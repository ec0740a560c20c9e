/*
 * Turns JSON values into two text forms: encodeConfigurationFile packs a whole object, while
 * configurationTuple builds one SQL tuple by passing each column through sqlLiteral, which leaves
 * quoting to appendQuotedText. No state is kept between calls.
 */
#include "admin/configuration_file_text.h"

#include "configuration/configuration_files.h"
#include "util/base64.h"
#include "util/json_text.h"

namespace plexar {

Result<std::string> encodeConfigurationFile(const Json& object, GzipLevel level)
{
    auto compressed = gzipCompress(jsonText(object), level);
    if (!compressed)
        return Error{compressed.error()};
    return encodeBase64(*compressed);
}

std::string sqlLiteral(const Json& value)
{
    if (value.is_null())
        return "NULL";
    if (value.is_boolean())
        return value.get<bool>() ? "1" : "0";
    if (value.is_number())
        return jsonText(value);
    std::string literal;
    appendQuotedText(literal, value.is_string() ? value.get_ref<const std::string&>() : jsonText(value));
    return literal;
}

void appendQuotedText(std::string& out, std::string_view text)
{
    out += '\'';
    for (std::size_t at = 0;;) {
        const std::size_t quote = text.find('\'', at);
        if (quote == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        // The piece taken includes the quote it stopped at, so adding one more doubles it: it's is
        // written as 'it''s'.
        out.append(text.substr(at, quote + 1 - at));
        out += '\'';
        at = quote + 1;
    }
    out += '\'';
}

std::string configurationTuple(std::string_view member, const Json& row)
{
    std::string text = "(";
    bool first = true;
    for (std::string_view column : ConfigurationFiles::tupleColumns(member)) {
        // A column the row lacks still fills its place, because the reader tells the values apart
        // by position alone.
        const auto found = row.find(std::string(column));
        text += first ? "" : ",";
        text += sqlLiteral(found == row.end() ? Json(nullptr) : *found);
        first = false;
    }
    return text + ")";
}

}  // namespace plexar
