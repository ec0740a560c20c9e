#pragma once
// Writing configuration files in the form the configuration readers take: the Base64
// text of the GZIP of one compact UTF-8 JSON object, and the SQL value tuples of the
// tuple-form members. Values are written exactly: a text is quoted with its single
// quotes doubled and nothing else changed, so the reader gives back what was stored.
#include <string>
#include <string_view>

#include "util/gzip.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

Result<std::string> encodeConfigurationFile(const Json& object, GzipLevel level = GzipLevel::Smallest);

// Appends 'text' with its single quotes doubled.
void appendQuotedText(std::string& out, std::string_view text);

// NULL, a number as it stands (a flag as 1 or 0), or a quoted text; a list or an object
// is quoted as its JSON text.
std::string sqlLiteral(const Json& value);

// The tuple of `row` for the member "MenuPath" or "MenuFormField", in the reader's column
// order; a column the row lacks is NULL.
std::string configurationTuple(std::string_view member, const Json& row);

}  // namespace plexar
