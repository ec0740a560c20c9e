#include "form/report_sql_guard.h"

#include <algorithm>
#include <array>
#include <vector>

#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// Words that have no place in a report query: they change data or schema, run code,
// take locks or write files ("SELECT ... INTO").
constexpr std::array<std::string_view, 31> kRefusedWords = {
    "INSERT", "UPDATE", "DELETE", "MERGE",    "UPSERT",   "ALTER",   "DROP",    "CREATE",
    "TRUNCATE", "RENAME", "GRANT", "REVOKE",  "EXEC",     "EXECUTE", "CALL",    "BEGIN",
    "DECLARE", "COMMIT", "ROLLBACK", "SAVEPOINT", "LOCK",  "INTO",    "COPY",    "LOAD",
    "HANDLER", "PRAGMA", "ATTACH", "DETACH",  "VACUUM",   "SHUTDOWN", "KILL"};

bool isWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           c == '#' || static_cast<unsigned char>(c) >= 0x80;
}

// What the check sees of a statement: its words (upper case) outside comments and quoted
// texts, and whether anything follows a ";". None when a comment or quote is left open.
struct Lexed {
    std::vector<std::string> words;
    bool textAfterSemicolon = false;
};

// The position after the quoted text that starts at `start`; a doubled quote stays inside.
std::optional<std::size_t> endOfQuoted(std::string_view sql, std::size_t start)
{
    const char quote = sql[start];
    for (std::size_t i = start + 1; i < sql.size(); ++i) {
        if (sql[i] != quote)
            continue;
        if (i + 1 < sql.size() && sql[i + 1] == quote) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return std::nullopt;
}

std::optional<Lexed> lex(std::string_view sql)
{
    Lexed lexed;
    bool afterSemicolon = false;
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (const std::size_t blank = whiteSpaceLength(sql, i); blank > 0) {
            i += blank;
        } else if (sql.substr(i, 2) == "--") {
            const std::size_t end = sql.find('\n', i);
            i = end == std::string_view::npos ? sql.size() : end + 1;
        } else if (sql.substr(i, 2) == "/*") {
            const std::size_t end = sql.find("*/", i + 2);
            if (end == std::string_view::npos)
                return std::nullopt;
            i = end + 2;
        } else {
            lexed.textAfterSemicolon = lexed.textAfterSemicolon || afterSemicolon;
            if (c == ';') {
                afterSemicolon = true;
                ++i;
            } else if (c == '\'' || c == '"' || c == '`') {
                const auto end = endOfQuoted(sql, i);
                if (!end)
                    return std::nullopt;
                i = *end;
            } else if (isWordCharacter(c)) {
                const std::size_t start = i;
                while (i < sql.size() && isWordCharacter(sql[i]))
                    ++i;
                lexed.words.push_back(toUpperText(sql.substr(start, i - start)));
            } else {
                ++i;
            }
        }
    }
    return lexed;
}

// No report SQL at all (none, or an empty text) is nothing to refuse.
bool holdsText(const Json& value)
{
    return !value.is_null() && !textForm(value).empty();
}

bool holdsRefusedReportSql(const Json& value)
{
    if (value.is_object()) {
        for (const auto& [key, inner] : value.items()) {
            if (key == "reportSql" && holdsText(inner) && !isSingleSelectStatement(textForm(inner)))
                return true;
            if (holdsRefusedReportSql(inner))
                return true;
        }
    } else if (value.is_array()) {
        return std::ranges::any_of(value, holdsRefusedReportSql);
    }
    return false;
}

}  // namespace

bool isSingleSelectStatement(std::string_view sql)
{
    const auto lexed = lex(sql);
    if (!lexed || lexed->words.empty() || lexed->words.front() != "SELECT" || lexed->textAfterSemicolon)
        return false;
    return std::ranges::none_of(lexed->words, [](const std::string& word) {
        return std::ranges::find(kRefusedWords, word) != kRefusedWords.end();
    });
}

std::optional<std::string> refusedReportSql(const Json& outgoing)
{
    if (!holdsRefusedReportSql(outgoing))
        return std::nullopt;
    return "The report SQL was not sent: only a single SELECT statement may be saved";
}

}  // namespace plexar
