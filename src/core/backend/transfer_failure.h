#pragma once
// What the user reads when an exchange ended before any answer came: what is wrong and
// what can be done, in the program's words, with the transfer library's own words after
// them in parentheses.
#include <string>
#include <string_view>

namespace plexar {

struct RequestOrigin;

// `code` is the transfer library's result code (a CURLcode), `libraryWords` its own text
// for the failure.
std::string transferFailureMessage(int code, const RequestOrigin& origin, std::string_view libraryWords);

// Whether the text of a failed exchange says that the server could not be found or
// reached, did not answer in time, or that the connection broke off: the network's fault
// rather than the server's.
bool isNetworkFailure(std::string_view error);

}  // namespace plexar
