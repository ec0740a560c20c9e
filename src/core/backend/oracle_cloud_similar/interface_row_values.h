#pragma once
// What the rows of the interface tables share: their transaction date and interface ids,
// present values, the title of a line, and row values placed in "q=" filters.
#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "util/json.h"

namespace plexar {

// Whether the map holds the key with a value other than null.
bool hasValue(const Json& map, const char* key);
// The value of "QV_CURRENT_DATE_TIME_EBS": the previous local day at "00:00:00".
std::string interfaceTransactionDate(std::chrono::system_clock::time_point now);
// "transactionDate", "lastUpdateDate" and "creationDate" set to the transaction date.
void stampInterfaceDates(std::chrono::system_clock::time_point now, Json& line);
// The time in microseconds followed by the line number (counted from 1).
std::string interfaceIdOfLine(std::chrono::system_clock::time_point now, std::size_t lineNumber);
// The texts of the line's values joined by ":", "null" for a missing value; by default
// "<operationSeqNum>:<inventoryItem>".
std::string rowTitle(const Json& line, std::initializer_list<std::string_view> keys = {"operationSeqNum",
                                                                                       "inventoryItem"});
// The row's value for a "q=" filter, percent-encoded ("null" when missing). A value holding
// "'" or ";" would end the condition early and is refused with an error.
std::string queryValue(const Json& row, const std::string& key);

}  // namespace plexar
