/*
 * Small helpers that turn row values into the texts the interface tables and their filters take.
 * The time is passed in by the caller, so rows stamped with the same instant agree on their dates.
 */
#include "backend/oracle_cloud_similar/interface_row_values.h"

#include <chrono>
#include <stdexcept>

#include "session/default_value_tokens.h"
#include "util/percent_encoding.h"
#include "util/value_text.h"

namespace plexar {

bool hasValue(const Json& map, const char* key)
{
    // The key is tested first because a const Json must not be indexed by a key it lacks.
    return map.contains(key) && !map[key].is_null();
}

std::string interfaceTransactionDate(std::chrono::system_clock::time_point now)
{
    return DefaultValueTokens::currentDateTimeValue(now);
}

void stampInterfaceDates(std::chrono::system_clock::time_point now, Json& line)
{
    const std::string date = interfaceTransactionDate(now);
    line["transactionDate"] = date;
    line["lastUpdateDate"] = date;
    line["creationDate"] = date;
}

std::string interfaceIdOfLine(std::chrono::system_clock::time_point now, std::size_t lineNumber)
{
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(now.time_since_epoch()).count();
    return std::to_string(micros) + std::to_string(lineNumber);
}

std::string rowTitle(const Json& line, std::initializer_list<std::string_view> keys)
{
    std::string title;
    // A flag, not a test for an empty title, decides on the separator, so an empty first value
    // keeps its ":".
    bool first = true;
    for (std::string_view key : keys) {
        if (!first)
            title += ":";
        first = false;
        const auto found = line.find(std::string(key));
        title += found == line.end() ? std::string("null") : textForm(*found);
    }
    return title;
}

std::string queryValue(const Json& row, const std::string& key)
{
    const std::string text = row.contains(key) ? textForm(row[key]) : "null";
    // Checked on the raw text, since percent-encoding would hide both characters from this search.
    if (text.find_first_of("';") != std::string::npos)
        throw std::runtime_error("The value of " + key + " cannot be used to look up related records: " + text);
    return percentEncode(text);
}

}  // namespace plexar
