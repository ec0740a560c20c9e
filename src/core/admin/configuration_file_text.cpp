#include "admin/configuration_file_text.h"

#include "shell/configuration_files.h"
#include "util/base64.h"
#include "util/gzip.h"
#include "util/json_text.h"
#include "util/text_replace.h"

namespace plexar {

Result<std::string> encodeConfigurationFile(const Json& object)
{
    auto compressed = gzipCompress(jsonText(object));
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
    std::string text = value.is_string() ? value.get<std::string>() : jsonText(value);
    replaceAll(text, "'", "''");
    return "'" + text + "'";
}

std::string configurationTuple(std::string_view member, const Json& row)
{
    std::string text = "(";
    bool first = true;
    for (std::string_view column : ConfigurationFiles::tupleColumns(member)) {
        const auto found = row.find(std::string(column));
        text += first ? "" : ", ";
        text += sqlLiteral(found == row.end() ? Json(nullptr) : *found);
        first = false;
    }
    return text + ")";
}

}  // namespace plexar
