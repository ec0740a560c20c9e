#pragma once
// Report SQL typed into a form goes to the back-end only as one SELECT statement. The check
// is lexical: it reads past comments, white space and quoted texts, and refuses any other
// first word, a second statement, and the words that change data or run code anywhere in
// the text, at any letter case. It cannot see what a called function does: the back-end
// must still run report SQL with read-only rights.
#include <optional>
#include <string>
#include <string_view>

#include "util/json.h"

namespace plexar {

// Whether the text is a single SELECT statement (one ";" may end it).
bool isSingleSelectStatement(std::string_view sql);

// The validation message for outgoing data whose "reportSql" (at any depth) is not a
// single SELECT statement; none when every report SQL it holds may be sent.
std::optional<std::string> refusedReportSql(const Json& outgoing);

}  // namespace plexar
